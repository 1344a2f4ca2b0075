#pragma once

class CByteArray;
class CDataTransList;
class CEventDefine;
class CTrendChannelSet;
class CWX700Project;

// Writers of the image sections whose model classes hold only data: the
// trend sampling channels (section 4), the events and alarms (section 5) and
// the data transfers (section 6). Each appends its section at the image's end.

// u32 count, the channels' absolute offsets, then the 24-byte channel keys in
// set order.
void CompileTrendChannels(const CTrendChannelSet& a_Channels, CByteArray& a_Image);

// The head (count, pop-up flag, alarm frame, digit glyphs, one offset per
// item), the digit glyphs' text, then each item's 32-byte record, 4-byte
// aligned, followed by its message text. An alarm frame that no frame of the
// project has becomes the first frame's number (0 without frames), in the
// project too.
void CompileEvents(CEventDefine& a_Events, const CWX700Project& a_Project, CByteArray& a_Image);

// u32 count, one offset per item, then each item's 48-byte record, 4-byte
// aligned. Addresses on a PLC port whose protocol lacks their register fall
// back to the panel's own register, in the project too.
void CompileDataTransfers(CDataTransList& a_Transfers, CByteArray& a_Image);
