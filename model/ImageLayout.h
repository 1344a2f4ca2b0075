#pragma once

#include <QtGlobal>

// The layout of the download image, as the panel's firmware reads it: every
// section and record writer takes its offsets, sizes, kinds and limits from
// here. All numbers in the image are little-endian (ByteBuffer.h). The flag
// bits of one element kind's attribute word stay with that kind's writer.

// ---------------------------------------------------------------- header
//
//   "Ostrel" 0, reserved byte, u32 version, u32 total size, u32 sum of every
//   byte from the section table on, u32 offset of the section table, then the
//   section table: one u32 offset per section, 0 for a section that is empty.

inline constexpr char kImageMagic[7] = {'O', 's', 't', 'r', 'e', 'l', '\0'};
// The byte after the magic's terminator; no reader looks at it.
inline constexpr quint8 kImageReservedByte = 0;
inline constexpr quint32 kImageVersion = 1;
inline constexpr quint32 kImageSizeField = 12;
inline constexpr quint32 kImageSumField = 16;
inline constexpr quint32 kImageHeaderSize = 24;
inline constexpr quint32 kSectionTableOffset = kImageHeaderSize;

// Sections, each 4-byte aligned, in this order; section 2 holds nothing.
enum ImageSection : quint32 {
    kSectionSystem = 0,
    kSectionPorts = 1,
    kSectionFrames = 3,
    kSectionTrendChannels = 4,
    kSectionEvents = 5,
    kSectionDataTransfers = 6,
};
inline constexpr quint32 kSectionCount = 7;

// ---------------------------------------------------------------- records

// Section 0: the system parameters; byte 48 holds the absolute offset of the
// PLC control block that may follow them.
inline constexpr int kSysParamSectionSize = 56;
inline constexpr qsizetype kControlBlockSlot = 48;

// Section 1: one record per used serial port.
inline constexpr int kPortRecordSize = 36;

// The compiled register address of every register-bound element, event,
// transfer and control block: its first byte is its size in 4-byte units,
// its u16 register count lies at byte 6.
inline constexpr int kAddrRecordSize = 12;
inline constexpr quint8 kAddrRecordUnits = kAddrRecordSize / 4;
inline constexpr int kAddrCountField = 6;
inline constexpr quint8 kAddrFlagBigEndian = 0x01;
inline constexpr quint8 kAddrFlagBcd = 0x80;
inline constexpr quint8 kAddrPanelPort = 0xFF;

// Section 3: a frame's head is four 4-byte units; its focus list of element
// positions ends with this value.
inline constexpr quint32 kFrameHeaderUnits = 4;
inline constexpr quint16 kFocusListEnd = 0xFFFF;

// Section 4: the sampling channels' keys.
inline constexpr quint32 kTrendChannelKeySize = 24;

// Section 6: the flags word of a data transfer.
inline constexpr quint32 kTransferTimed = 0x01;
inline constexpr quint32 kTransferInFrame = 0x10;
inline constexpr quint32 kTransferCounted = 0x20;
// The panel loads no data transfers at all from a section of this many or more.
inline constexpr quint32 kMaxLoadedTransfers = 256;

// Element records begin with a head (ElementRecordHead.h). Address mode bits:
// the element's first variable exists (and is read cyclically), or only its
// second one (written by key actions).
inline constexpr quint16 kAddrModeNone = 0;
inline constexpr quint16 kAddrModeCyclic = 1;
inline constexpr quint16 kAddrModeWriteOnly = 2;
// The panel reads at most two addresses per element.
inline constexpr int kMaxElementAddresses = 2;
// The list mask: which lists the element points to, one offset each in bit
// order.
inline constexpr quint32 kBitmapListBit = 1u << 0;
inline constexpr quint32 kTextListBit = 1u << 2;
// The attribute word after the head: its size in 4-byte units comes first.
inline constexpr quint8 kAttributeWordUnits = 1;

// Resource records (ImageResources.h) begin with their kind.
inline constexpr quint8 kBitmapRecordKind = 1;
inline constexpr quint8 kTextRecordKind = 6;
inline constexpr quint8 kGlyphRecordKind = 7;
// A glyph's width and height are single bytes.
inline constexpr int kMaxGlyphSide = 255;
// A text's glyph list counts its characters in one byte, which the panel
// reads up to 127; longer texts are cut to their first 127 characters.
inline constexpr int kMaxTextLength = 127;
// The panel loads no events section of this many alarms or more.
inline constexpr int kMaxAlarmCount = 256;

// An OffsetList: u8 count n, then n u32 offsets; slot i lies at
// OffsetListSlot(list, i).
constexpr quint32 OffsetListSlot(quint32 a_List, int a_Index) { return a_List + 1 + 4 * quint32(a_Index); }
