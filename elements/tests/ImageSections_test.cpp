/*
 * Each section compiler is run on a small project or list, and the bytes it appends are compared
 * with fixed values. Sections begin with a count and a table of offsets to their records; these
 * offsets count from the start of the image, so several tests begin with a few filler bytes to
 * tell them from section-relative ones. Event messages go through the compile caches, which are
 * reset before a new image. Recording sinks catch the messages about counts and texts the panel
 * cannot show.
 */
#include "CByteArray.h"
#include "CHMIFrame.h"
#include "CRecordingMessageSink.h"
#include "MessageSink.h"
#include "CompileCaches.h"
#include "ImageSections.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"
#include "CRecordingMessageSink.h"

#include <gtest/gtest.h>

namespace {

// Bit 0 of the flags marks a word event and the comparison code follows from bit 1 up, so code 3
// gives 1 | 6 = 7.
CEventDefineItem WordEvent(quint32 a_Comparison, qint32 a_Value, quint32 a_Range = 0, qint32 a_Upper = 0,
                           qint32 a_Lower = 0)
{
    CEventDefineItem item;
    item.m_Flags = 1 | (a_Comparison << 1);
    item.m_Value = a_Value;
    item.m_Range = a_Range;
    item.m_UpperLimit = a_Upper;
    item.m_LowerLimit = a_Lower;
    item.m_Addr.Init(CAddr::Word, 1);
    item.m_Message = QStringLiteral("E");
    return item;
}

TEST(ImageSections, EventBoundsFollowTheComparison)
{
    struct Case { const char* what; CEventDefineItem item; qint32 upper; qint32 lower; };
    // With a range both limits are taken over. Without one, "==" puts its value in both bounds,
    // "<" and "<=" fill the upper, ">" and ">=" the lower, and the other bound stays 0. A code
    // that stands for no comparison leaves both at 0.
    const Case cases[] = {
        {"<> with range 10 to 20", WordEvent(3, 7, 1, 20, 10), 20, 10},
        {"== without range", WordEvent(2, 7, 0, 20, 10), 7, 7},
        {">= 5", WordEvent(4, 5), 0, 5},
        {"> 5", WordEvent(1, 5), 0, 5},
        {"< 5", WordEvent(0, 5), 5, 0},
        {"<= 5", WordEvent(5, 5), 5, 0},
        {"code 7", WordEvent(7, 5), 0, 0},
    };
    for (const Case& c : cases) {
        CImageTestProject project;
        project.AddFrame(1);
        project.Project().m_EventDefine.m_Items.append(c.item);
        CByteArray image;
        image.SetSize(8);
        ResetCompileCaches();  // a new image: its resources are not written yet
        CompileEvents(project.Project().m_EventDefine, project.Project(), image);
        const QByteArray bytes = image.Bytes();
        // The section starts at 8, and its first 12 bytes hold the count, two 16-bit fields and
        // the offset of the digit glyphs. The table of item offsets comes next. Within an item the
        // bounds are at 4 and 8, the address at 16 and the message text at 28.
        const quint32 item = ImageU32(bytes, 8 + 12);
        EXPECT_EQ(item % 4, 0u) << c.what;
        EXPECT_EQ(qint32(ImageU32(bytes, item + 4)), c.upper) << c.what;
        EXPECT_EQ(qint32(ImageU32(bytes, item + 8)), c.lower) << c.what;
        EXPECT_EQ(ImageU8(bytes, item + 16), 3) << c.what;  // the address record
        const quint32 text = ImageU32(bytes, item + 28);
        EXPECT_EQ(ImageU8(bytes, text), 6) << c.what;
    }
}

TEST(ImageSections, AlarmFrameFallsBackToTheFirstFrame)
{
    CImageTestProject project;
    project.AddFrame(4);
    project.AddFrame(9);
    CEventDefine& events = project.Project().m_EventDefine;
    // Frame 2 is neither of the two frames added, so the compile has to replace it.
    events.m_AlarmFrame = 2;
    events.m_AutoPopup = 0;
    CByteArray image;
    ResetCompileCaches();
    CompileEvents(events, project.Project(), image);
    // No events, no automatic popup, and frame 4, the first in the project, in place of the
    // missing frame 2.
    EXPECT_EQ(image.Bytes().left(8), HexBytes("00000000 0000 0400"));
    EXPECT_EQ(events.m_AlarmFrame, 4u);  // kept in the project
    events.m_AlarmFrame = 9;
    CompileEvents(events, project.Project(), image);
    // An alarm frame that does exist is left as it was.
    EXPECT_EQ(events.m_AlarmFrame, 9u);
}

// Bit 0 of the flags decides between a word and a bit address here, so a_Bit matters only when
// that bit is clear.
CEventDefineItem PanelEvent(quint32 a_Flags, const char* a_Register, quint32 a_Word, quint32 a_Bit = 0)
{
    CEventDefineItem item;
    item.m_Addr.Init(a_Flags & 1 ? CAddr::Word : CAddr::Bit, 1);
    item.m_Addr.m_RegName = QString::fromLatin1(a_Register);
    item.m_Addr.m_WordAddr = a_Word;
    item.m_Addr.m_HasBit = a_Flags & 1 ? 0 : 1;
    item.m_Addr.m_Bit = a_Bit;
    item.m_Flags = a_Flags;
    item.m_Message = QStringLiteral("HI");
    return item;
}

// The whole section in the 8-dot font: the head, the digit glyphs, a bit
// alarm and a word alarm whose shared message is written once.
TEST(ImageSections, EventSectionGoldenBytes)
{
    CImageTestProject project;
    project.AddFrame(1);
    CEventDefine& events = project.Project().m_EventDefine;
    // Size index 0 selects the 8-dot font, which keeps the glyphs short enough to list in full.
    events.m_FontSizeIndex = 0;
    // Word 3, bit 5 is written as 3 * 16 + 5 = 53, the 35000000 in the expected address.
    CEventDefineItem bit = PanelEvent(0x30, "LW.B", 3, 5);  // on at 1, beeps
    bit.m_BuzzerSeconds = 5;
    // Flags 0x05 are the word bit plus comparison code 2 shifted by one. Having no range, the
    // event carries its value 7 in both bounds.
    CEventDefineItem word = PanelEvent(0x05, "LW", 100);     // "==" 7
    word.m_Value = 7;
    events.m_Items = {bit, word};
    CByteArray image;
    ResetCompileCaches();
    CompileEvents(events, project.Project(), image);

    // The offsets can be followed by hand. The head takes 20 bytes, so the digit text is at 0x14
    // and its list at 0x19. That list has 1 + 15 * 4 = 61 bytes, giving the first glyph at 0x56.
    // Fifteen glyphs of 11 bytes end at 0xfb, and one zero byte aligns the first item to 0xfc. Its
    // 32 bytes end at 0x11c, where the message starts; after the message, the second item falls on
    // 0x140 without padding and points back to 0x11c.
    const QByteArray expected = HexBytes(
        "02000000 0100 0100 14000000 fc000000 40010000"
        "06 19000000"
        "0f 56000000 61000000 6c000000 77000000 82000000 8d000000 98000000 a3000000"
        "   ae000000 b9000000 c4000000 cf000000 da000000 e5000000 f0000000"
        "070608 0e11191513110e00"  // 0
        "070608 0406040404040e00"  // 1
        "070608 0e11100804021f00"  // 2
        "070608 1f08040810110e00"  // 3
        "070608 080c0a091f080800"  // 4
        "070608 1f010f1010110e00"  // 5
        "070608 0c02010f11110e00"  // 6
        "070608 1f10080402020200"  // 7
        "070608 0e11110e11110e00"  // 8
        "070608 0e11111e10080600"  // 9
        "070608 0006060006060000"  // :
        "070608 0000000000060600"  // .
        "070608 0000001f00000000"  // -
        "070608 0010080402010000"  // /
        "070608 0000000000000000"  // blank
        "00"
        "30000000 00000000 00000000 0500 0000 0300ff00f9000100 35000000 1c010000"
        "06 21010000"
        "02 2a010000 35010000"
        "070608 1111111f11111100"  // H
        "070608 0e04040404040e00"  // I
        "05000000 07000000 07000000 0000 0000 0300ff00ff220100 64000000 1c010000");
    // Hex text is compared instead of raw bytes so that a failure prints something that can be
    // read against the table.
    EXPECT_EQ(image.Bytes().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

TEST(ImageSections, EventCompileReportsWhatThePanelCannotShow)
{
    struct Case { const char* what; int count; quint32 sizeIndex; QString message; QString reported; };
    // The pairs mark the limits: 255 alarms and 127 characters pass, one more is reported. In the
    // 8-dot font a message is reported when none of its characters can be shown; a partly shown or
    // an empty one is not.
    const Case cases[] = {
        {"255 alarms", 255, 1, QStringLiteral("A"), QString()},
        {"256 alarms", 256, 1, QStringLiteral("A"), QStringLiteral("256 alarms")},
        {"127 characters", 1, 1, QString(127, 'x'), QString()},
        {"128 characters", 1, 1, QString(128, 'x'), QStringLiteral("128 characters")},
        {"8 dots, Chinese only", 1, 0, QStringLiteral("报警"), QStringLiteral("shows no text")},
        {"8 dots, some ASCII", 1, 0, QStringLiteral("A报警"), QString()},
        {"8 dots, empty", 1, 0, QString(), QString()},
    };
    for (const Case& c : cases) {
        CImageTestProject project;
        project.AddFrame(1);
        CEventDefine& events = project.Project().m_EventDefine;
        events.m_FontSizeIndex = c.sizeIndex;
        for (int i = 0; i < c.count; ++i) {
            CEventDefineItem item = PanelEvent(0x01, "LW", quint32(i));
            item.m_Message = c.message;
            events.m_Items.append(item);
        }
        // A new sink for each case keeps the messages of one from being counted in the next. It is
        // declared before the scope that binds it, so it outlives the binding.
        CRecordingMessageSink sink;
        CScopedMessageSink scope(&sink);
        CByteArray image;
        ResetCompileCaches();
        CompileEvents(events, project.Project(), image);
        const QStringList texts = sink.Texts();
        if (c.reported.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty()) << c.what << ": " << texts.join('\n').toStdString();
        } else {
            ASSERT_EQ(texts.size(), 1) << c.what;
            EXPECT_TRUE(texts.first().contains(c.reported)) << c.what << ": " << texts.first().toStdString();
        }
        // A report does not drop anything: all 256 alarms are still counted in the image.
        EXPECT_EQ(ImageU32(image.Bytes(), 0), quint32(c.count)) << c.what;
    }
}

TEST(ImageSections, TransferRecords)
{
    CImageTestProject project;
    CDataTransList& transfers = project.Project().m_DataTransList;
    CDataTransItem timed;
    timed.m_Timed = 1;
    timed.m_Period = 10;
    timed.m_ValidFrame = 0;
    timed.m_Executions = 0;
    timed.m_SourceAddr.Init(CAddr::Word, 1);
    timed.m_DestAddr.Init(CAddr::Word, 1);
    timed.m_Count = 3;
    CDataTransItem triggered;
    triggered.m_TriggerType = 3;
    triggered.m_ValidFrame = 3;
    triggered.m_Executions = 2;
    triggered.m_SourceAddr.Init(CAddr::DoubleWord, 1);
    triggered.m_DestAddr.Init(CAddr::Word, 1);
    triggered.m_Count = 3;
    transfers.m_Items = {timed, triggered};

    CByteArray image;
    // Two filler bytes put the start off a four-byte boundary, so the records can only be aligned
    // by padding. The count and two offsets end at 14, and the first record moves to 16.
    image.SetSize(2);
    CompileDataTransfers(transfers, image);
    const QByteArray bytes = image.Bytes();
    EXPECT_EQ(ImageU32(bytes, 2), 2u);
    const quint32 first = ImageU32(bytes, 6);
    const quint32 second = ImageU32(bytes, 10);
    EXPECT_EQ(first, 16u);  // aligned after the 14 bytes before it
    // A record is 48 bytes: 4 for the flags, three addresses of 12, 4 for the period and 2 each
    // for screen and executions.
    EXPECT_EQ(second, first + 48);
    EXPECT_EQ(ImageU32(bytes, first), 0x01u);
    EXPECT_EQ(ImageU16(bytes, first + 4 + 6), 3);    // word source: the count
    EXPECT_EQ(bytes.mid(first + 40, 8), HexBytes("0a000000 0000 0000"));
    // The flags add up from the fields: trigger type 3 shifted by one gives 0x06, a screen number
    // adds 0x10 and a limit on executions adds 0x20. The timed transfer above has neither of the
    // last two and is just 0x01.
    EXPECT_EQ(ImageU32(bytes, second), 0x36u);
    // The count is given in words and a double word holds two of them, so 3 becomes 2. The
    // destination is a word address and keeps 3.
    EXPECT_EQ(ImageU16(bytes, second + 4 + 6), 2);   // double-word source: half, rounded up
    EXPECT_EQ(ImageU16(bytes, second + 16 + 6), 3);
    EXPECT_EQ(bytes.mid(second + 44, 4), HexBytes("0300 0200"));

    CDataTransList empty;
    CByteArray none;
    CompileDataTransfers(empty, none);
    // An empty list still writes its count, so the section is four zero bytes and not missing.
    EXPECT_EQ(none.Bytes(), HexBytes("00000000"));
}

CAddr PanelAddr(quint32 a_Width, const char* a_Register, quint32 a_Word, quint32 a_Bit = 0)
{
    CAddr addr;
    addr.Init(a_Width, 1);
    addr.m_RegName = QString::fromLatin1(a_Register);
    addr.m_WordAddr = a_Word;
    addr.m_Bit = a_Bit;
    return addr;
}

CDataTransItem Transfer(quint32 a_Timed, quint32 a_Trigger, quint32 a_Period, quint16 a_Frame,
                        quint16 a_Executions, quint16 a_Count, const CAddr& a_Source, const CAddr& a_Dest,
                        const CAddr& a_TriggerAddr)
{
    CDataTransItem item;
    item.m_Timed = a_Timed;
    item.m_TriggerType = a_Trigger;
    item.m_Period = a_Period;
    item.m_ValidFrame = a_Frame;
    item.m_Executions = a_Executions;
    item.m_Count = a_Count;
    item.m_SourceAddr = a_Source;
    item.m_DestAddr = a_Dest;
    item.m_TriggerAddr = a_TriggerAddr;
    return item;
}

// Whole records of a one-transfer list: count, offset, then flags, source,
// destination, trigger (12 bytes each), period, screen and executions.
TEST(ImageSections, TransferRecordBytes)
{
    // A record has room for a trigger address even when the transfer is timed, so the timed cases
    // pass this neutral one and expect it in the bytes.
    const CAddr noTrigger = PanelAddr(CAddr::Bit, "LW.B", 0);
    struct Case { const char* what; CDataTransItem item; const char* bytes; };
    // The flags follow from the fields: the falling edge is 2 << 1 plus 0x20 for limited
    // executions, 0x24, and the last case is 0x01 + 0x10 + 0x20 = 0x31. Bit 3 of word 5 is written
    // as 5 * 16 + 3 = 0x53. The double-word source turns a count of 5 into 3, while its
    // destination keeps 5.
    const Case cases[] = {
        {"timed every 25, unlimited",
         Transfer(1, 0, 25, 0, 0, 4, PanelAddr(CAddr::Word, "LW", 100), PanelAddr(CAddr::Word, "RW", 7),
                  noTrigger),
         "01000000"
         "03 00 ff 00 ff 22 0400 64000000"
         "03 00 ff 00 fe 22 0400 07000000"
         "03 00 ff 00 f9 00 0100 00000000"
         "19000000 0000 0000"},
        {"falling edge of LW.B 5.3, three times, double-word source",
         Transfer(0, 2, 10, 0, 3, 5, PanelAddr(CAddr::DoubleWord, "LW", 10), PanelAddr(CAddr::Word, "RW", 20),
                  PanelAddr(CAddr::Bit, "LW.B", 5, 3)),
         "24000000"
         "03 00 ff 00 ff 42 0300 0a000000"
         "03 00 ff 00 fe 22 0500 14000000"
         "03 00 ff 00 f9 00 0100 53000000"
         "0a000000 0000 0300"},
        {"timed every 50 on screen 7 only, once",
         Transfer(1, 0, 50, 7, 1, 1, PanelAddr(CAddr::Word, "RW", 0), PanelAddr(CAddr::Word, "LW", 300),
                  noTrigger),
         "31000000"
         "03 00 ff 00 fe 22 0100 00000000"
         "03 00 ff 00 ff 22 0100 2c010000"
         "03 00 ff 00 f9 00 0100 00000000"
         "32000000 0700 0100"},
    };
    for (const Case& c : cases) {
        CDataTransList transfers;
        transfers.m_Items = {c.item};
        CRecordingMessageSink sink;
        CScopedMessageSink scope(&sink);
        CByteArray image;
        CompileDataTransfers(transfers, image);
        // The prefix is a count of 1 and the offset 8, directly after the count and the single
        // table entry and already aligned.
        EXPECT_EQ(image.Bytes(), HexBytes("01000000 08000000") + HexBytes(c.bytes)) << c.what;
        EXPECT_TRUE(sink.Texts().isEmpty()) << c.what << ": " << sink.Texts().join('\n').toStdString();
    }
}

TEST(ImageSections, TransferCountsThePanelRefusesAreReported)
{
    for (int count : {255, 256}) {
        CDataTransList transfers;
        // Default items are enough, as the test is about their number alone.
        transfers.m_Items.fill(CDataTransItem(), count);
        CRecordingMessageSink sink;
        CScopedMessageSink bound(&sink);
        CByteArray image;
        CompileDataTransfers(transfers, image);
        EXPECT_EQ(ImageU32(image.Bytes(), 0), quint32(count));  // compiled either way
        // This has to stop the test on failure, because the first message is read by index below.
        ASSERT_EQ(sink.m_Messages.size(), count >= 256 ? 1 : 0) << count;
        if (count >= 256) {
            EXPECT_TRUE(sink.m_Messages[0].m_Text.contains(QStringLiteral("256"))) << count;
        }
    }
}

TEST(ImageSections, TrendChannelsFollowTheirOffsets)
{
    CTrendChannelSet channels;
    // The channels go in with the larger bytes first, so the result shows the order of the set and
    // not that of insertion.
    channels.Insert(QByteArray(24, '\x02'));
    channels.Insert(QByteArray(24, '\x01'));
    CByteArray image;
    image.SetSize(8);
    CompileTrendChannels(channels, image);
    const QByteArray bytes = image.Bytes();
    EXPECT_EQ(ImageU32(bytes, 8), 2u);
    // The section starts at 8 and spends 4 bytes on the count and 8 on two offsets, so the
    // channels lie at 20 and 44 and the image ends at 68.
    EXPECT_EQ(ImageU32(bytes, 12), 20u);
    EXPECT_EQ(ImageU32(bytes, 16), 44u);
    EXPECT_EQ(bytes.mid(20, 24), QByteArray(24, '\x01'));  // set order
    EXPECT_EQ(bytes.mid(44, 24), QByteArray(24, '\x02'));
    EXPECT_EQ(bytes.size(), 68);
}

TEST(ImageSections, ImageWithEventsAndTransfersWalksClean)
{
    CImageTestProject project;
    project.AddFrame(1);
    project.Project().m_EventDefine.m_Items = {WordEvent(3, 1, 1, 5, 2), WordEvent(0, 9)};
    CDataTransItem transfer;
    project.Project().m_DataTransList.m_Items = {transfer, transfer};
    // This goes through the full project compile, so the walker follows the offsets of events and
    // transfers at the places they take up in a complete image.
    const ImageWalk walk = WalkImage(project.Compile());
    EXPECT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
}

} // namespace
