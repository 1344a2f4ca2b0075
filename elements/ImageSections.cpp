/*
 * Appends three sections to the panel image: trend channel keys, alarm events with their texts,
 * and data transfers. A section starts with its count and holds a run of offset slots in list
 * order. Events and transfers reserve the slots as zeros and patch them one by one as the items
 * are written, while trend channels compute their offsets ahead. Limits that are exceeded lead to
 * a message and do not stop the writing. CheckAlarmFrame goes further and replaces a frame number
 * that the project does not have.
 */
#include "ImageSections.h"

#include "ByteBuffer.h"
#include "CDataTransList.h"
#include "CEventDefine.h"
#include "CTrendChannelSet.h"
#include "CWX700Project.h"
#include "ImageLayout.h"
#include "ImageResources.h"
#include "MessageSink.h"
#include "TextUtils.h"

namespace {

quint32 ImageEnd(const CByteArray& a_Image)
{
    return quint32(a_Image.GetSize());
}

// u32 count and count reserved offset slots; gives the first slot.
quint32 AppendOffsetTable(CByteArray& a_Image, quint32 a_Count)
{
    AppendU32LE(a_Image, a_Count);
    const quint32 first = ImageEnd(a_Image);
    AppendZeros(a_Image, 4 * qsizetype(a_Count));
    return first;
}

// ---------------------------------------------------------------- events

const QString kDigitGlyphs = QStringLiteral("0123456789:.-/ ");

// The values are the codes held in m_Flags, which goes into the image unchanged, so they cannot be
// renumbered here alone.
enum Comparison : quint32 { Less = 0, Greater = 1, Equal = 2, NotEqual = 3, GreaterEqual = 4, LessEqual = 5 };

quint32 ComparisonOf(const CEventDefineItem& a_Item)
{
    // The code sits in bits 1 to 3: flags 0x0A give (10 >> 1) & 7 = 5, LessEqual. Codes 6 and 7
    // have no name and make both bounds 0.
    return (a_Item.m_Flags >> 1) & 0x7;
}

// A bound the comparison does not use is 0: Less with value 50 gives upper 50 and lower 0. Equal
// and NotEqual use both bounds, the two limits of a range or, without a range, m_Value twice.
qint32 UpperBound(const CEventDefineItem& a_Item)
{
    switch (ComparisonOf(a_Item)) {
    case Less:
    case LessEqual: return a_Item.m_Value;
    case Equal:
    case NotEqual: return a_Item.m_Range ? a_Item.m_UpperLimit : a_Item.m_Value;
    default: return 0;
    }
}

qint32 LowerBound(const CEventDefineItem& a_Item)
{
    switch (ComparisonOf(a_Item)) {
    case Greater:
    case GreaterEqual: return a_Item.m_Value;
    case Equal:
    case NotEqual: return a_Item.m_Range ? a_Item.m_LowerLimit : a_Item.m_Value;
    default: return 0;
    }
}

void CheckAlarmFrame(CEventDefine& a_Events, const CWX700Project& a_Project)
{
    // The lookup sees just the low 16 bits, so 0x10005 would pass as frame 5; the second test
    // rejects it.
    if (a_Project.FindFrame(quint16(a_Events.m_AlarmFrame)) && a_Events.m_AlarmFrame <= 0xFFFF)
        return;
    // Falls back to the first frame, or to 0 in a project without frames; the change stays in
    // a_Events.
    const CFrameList& frames = a_Project.GetFrameList();
    a_Events.m_AlarmFrame = frames.IsEmpty() ? 0 : frames.GetHead()->GetID();
}

quint32 CompileEventText(CByteArray& a_Image, const CEventDefine& a_Events, const QString& a_Text)
{
    return CompileFontText(a_Image, a_Text, a_Events.m_FontName, a_Events.GetPixelSize(),
                           kFontKindWindows);
}

// Tells the user about a message the panel cannot show as written: longer
// than a text record holds, or (in the 8-dot font) with nothing it can draw.
void CheckEventMessage(const CEventDefine& a_Events, const CEventDefineItem& a_Item, int a_Number)
{
    const QString& message = a_Item.m_Message;
    if (message.size() > kMaxTextLength)
        ShowMessage(QStringLiteral("[CEventDefine::Compile]Alarm %1: the message has %2 characters; "
                                   "only the first %3 are shown")
                        .arg(a_Number).arg(message.size()).arg(kMaxTextLength));
    const bool builtin = CGraphElement::IsBuiltinFontSize(a_Events.GetPixelSize(),
                                                          kFontKindWindows);
    if (builtin && !message.isEmpty() && KeepVisibleAscii(message).isEmpty())
        ShowMessage(QStringLiteral("[CEventDefine::Compile]Alarm %1: the 8-dot font has no character of "
                                   "the message; it shows no text")
                        .arg(a_Number));
}

void CheckAlarmCount(const CEventDefine& a_Events)
{
    if (a_Events.m_Items.size() >= kMaxAlarmCount)
        ShowMessage(QStringLiteral("[CEventDefine::Compile]%1 alarms: the panel watches no alarm when "
                                   "there are more than %2")
                        .arg(a_Events.m_Items.size()).arg(kMaxAlarmCount - 1));
}

void CompileEventItem(CByteArray& a_Image, const CEventDefine& a_Events, CEventDefineItem& a_Item)
{
    AppendU32LE(a_Image, a_Item.m_Flags);
    AppendU32LE(a_Image, quint32(UpperBound(a_Item)));
    AppendU32LE(a_Image, quint32(LowerBound(a_Item)));
    AppendU16LE(a_Image, quint16(a_Item.m_BuzzerSeconds));
    AppendU16LE(a_Image, 0);
    a_Item.m_Addr.Compile(a_Image);
    const quint32 textSlot = ImageEnd(a_Image);
    AppendU32LE(a_Image, 0);
    PatchOffset(a_Image, textSlot, CompileEventText(a_Image, a_Events, a_Item.m_Message));
}

// ---------------------------------------------------------------- transfers

quint32 TransferFlags(const CDataTransItem& a_Item)
{
    quint32 flags = a_Item.m_Timed ? kTransferTimed : 0;
    // Types 1 to 3 go into bits 1 and 2 (type 3 gives 6); another value leaves both unset.
    if (a_Item.m_TriggerType >= 1 && a_Item.m_TriggerType <= 3)
        flags |= a_Item.m_TriggerType << 1;
    if (a_Item.m_ValidFrame != 0)
        flags |= kTransferInFrame;
    if (a_Item.m_Executions != 0)
        flags |= kTransferCounted;
    return flags;
}

// The address record with its count field replaced by the transfer count
// (halved, rounded up, for double words). Compiling the address first lets a
// register the port's protocol lacks fall back to the panel's own.
void AppendTransferAddress(CByteArray& a_Image, CAddr& a_Addr, quint16 a_Count)
{
    // A buffer of its own, so that kAddrCountField counts from the start of the record and not of
    // the image.
    CByteArray record;
    a_Addr.Compile(record);
    // A count of 5 becomes 3 for double words; the sum is an int, so 65535 does not wrap.
    const quint16 count = a_Addr.m_Width == CAddr::DoubleWord ? quint16((a_Count + 1) / 2) : a_Count;
    PatchU16LE(record, kAddrCountField, count);
    a_Image.Append(record);
}

void CompileTransferItem(CByteArray& a_Image, CDataTransItem& a_Item)
{
    AppendU32LE(a_Image, TransferFlags(a_Item));
    AppendTransferAddress(a_Image, a_Item.m_SourceAddr, a_Item.m_Count);
    AppendTransferAddress(a_Image, a_Item.m_DestAddr, a_Item.m_Count);
    a_Item.m_TriggerAddr.Compile(a_Image);
    AppendU32LE(a_Image, a_Item.m_Period);
    AppendU16LE(a_Image, a_Item.m_ValidFrame);
    AppendU16LE(a_Image, a_Item.m_Executions);
}

} // namespace

void CompileTrendChannels(const CTrendChannelSet& a_Channels, CByteArray& a_Image)
{
    const quint32 count = a_Channels.GetCount();
    AppendU32LE(a_Image, count);
    AlignImageTo4(a_Image);
    // Keys have a fixed size, so their offsets are known before they are written: a table at 100
    // with 3 channels puts the first key at 112. A key of another length would shift the keys
    // behind it away from their offsets.
    quint32 offset = ImageEnd(a_Image) + 4 * count;
    for (quint32 i = 0; i < count; ++i, offset += kTrendChannelKeySize)
        AppendU32LE(a_Image, offset);
    for (const QByteArray& key : a_Channels.Channels())
        AppendBytes(a_Image, key);
}

void CompileEvents(CEventDefine& a_Events, const CWX700Project& a_Project, CByteArray& a_Image)
{
    // Has to run before the frame number is written below, as it may replace it.
    CheckAlarmFrame(a_Events, a_Project);
    CheckAlarmCount(a_Events);
    AppendU32LE(a_Image, quint32(a_Events.m_Items.size()));
    AppendU16LE(a_Image, a_Events.m_AutoPopup ? 1 : 0);
    AppendU16LE(a_Image, quint16(a_Events.m_AlarmFrame));
    const quint32 digitsSlot = ImageEnd(a_Image);
    AppendU32LE(a_Image, 0);
    quint32 slot = ImageEnd(a_Image);
    AppendZeros(a_Image, 4 * a_Events.m_Items.size());
    // Appended after the item slots, so their run stays unbroken; messages with digits then reuse
    // these glyphs through the record cache.
    PatchOffset(a_Image, digitsSlot, CompileEventText(a_Image, a_Events, kDigitGlyphs));
    int number = 0;
    for (CEventDefineItem& item : a_Events.m_Items) {
        CheckEventMessage(a_Events, item, ++number);
        // A text record can end at any byte, so the image is padded first and the offset taken
        // afterwards; the other order would point at the padding.
        AlignImageTo4(a_Image);
        PatchOffset(a_Image, slot, ImageEnd(a_Image));
        slot += 4;
        CompileEventItem(a_Image, a_Events, item);
    }
}

void CompileDataTransfers(CDataTransList& a_Transfers, CByteArray& a_Image)
{
    const quint32 count = quint32(a_Transfers.m_Items.size());
    // The message is the sole effect: the items are still written and the count is not reduced.
    if (count >= kMaxLoadedTransfers) {
        ShowMessage(QStringLiteral("[CDataTransList::Compile]%1 data transfers: the panel runs none of them "
                                   "from %2 on")
                        .arg(count).arg(kMaxLoadedTransfers));
    }
    quint32 slot = AppendOffsetTable(a_Image, count);
    for (CDataTransItem& item : a_Transfers.m_Items) {
        AlignImageTo4(a_Image);
        PatchOffset(a_Image, slot, ImageEnd(a_Image));
        slot += 4;
        CompileTransferItem(a_Image, item);
    }
}
