/*
 * Checks dynamic texts, elements that show one of up to 256 display texts depending on a value
 * read from an address. Most tests put an element into a test project, compile it and decode the
 * image again: the element record leads to a text list, that to text records, and those to glyphs,
 * which are matched against the 8-dot font tables. Other tests serialize elements through an
 * archive, including records in older layouts, or draw them on a canvas and look at pixel colours.
 * Messages raised during a compile are caught by a sink that must be in place before the compile
 * starts.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CDynamicText.h"
#include "CHMIFrame.h"
#include "CStaticText.h"
#include "DotFont.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"
#include "CRecordingMessageSink.h"
#include "MessageSink.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// State numbers count from 1. The mode says how the value text is read: the cases use 1 for
// decimal, 2 for hexadecimal and 3 for signed values.
struct State {
    int number;
    const char* value;
    const char* text;
    quint32 mode = 1;
};

// A dynamic text in the 8-dot font with the given states.
CDynamicText* DotDynamicText(std::initializer_list<State> a_States)
{
    // Returned as a raw pointer: tests either pass it to project.Add or hold it in a unique_ptr.
    auto* text = new CDynamicText;
    text->m_Size = 0;
    for (const State& s : a_States) {
        CTextItem& item = text->GetState(s.number);
        item.SetDataMode(s.mode);
        item.SetValueText(QString::fromLatin1(s.value));
        item.SetDisplayText(QString::fromLatin1(s.text));
    }
    // Must come last, because the width follows from the font size and the longest display text.
    // With "minus" in the 6-dot wide cells the element becomes 30 dots wide.
    text->RecalcSize();
    return text;
}

// The character of the 8-dot font whose rows a glyph record holds; '?' for
// none.
char DotChar(const QByteArray& a_Image, quint32 a_Glyph)
{
    // A glyph record starts with a type byte, the width and the height, so the eight rows begin at
    // offset 3.
    const QByteArray rows = a_Image.mid(a_Glyph + 3, 8);
    const int font = DotFontIndex(8);
    for (int code = 32; code < 127; ++code) {
        const unsigned char* table = DotFontTable(font) + (code - 32) * 8;
        bool same = true;
        // Turns each table row round before comparing, since the image keeps the leftmost dot in
        // bit 0. The first row of 'A' is 0x20 in the table, bit 5, which moves to bit 7 - 5 = 2
        // and gives 0x04. The loop stops at the first row that differs.
        for (int row = 0; row < 8 && same; ++row) {
            unsigned char reversed = 0;  // the tables keep the leftmost dot in bit 7
            for (int bit = 0; bit < 8; ++bit)
                reversed |= ((table[row] >> bit) & 1) << (7 - bit);
            same = quint8(rows[row]) == reversed;
        }
        if (same)
            return char(code);
    }
    return '?';
}

// The 8-dot text a TextRecord spells; empty for offset 0.
QString DotText(const QByteArray& a_Image, quint32 a_Record)
{
    // A value without a display text has offset 0 in the text list instead of a record, so nothing
    // may be read at that position.
    if (!a_Record)
        return QString();
    EXPECT_EQ(ImageU8(a_Image, a_Record), 6);
    const quint32 glyphs = ImageU32(a_Image, a_Record + 1);
    QString text;
    // The glyph list is a count byte followed by 4-byte offsets, so entry i lies at glyphs + 1 + 4
    // * i. Text lists have the same form.
    for (quint32 i = 0; i < ImageU8(a_Image, glyphs); ++i)
        text += QLatin1Char(DotChar(a_Image, ImageU32(a_Image, glyphs + 1 + 4 * i)));
    return text;
}

// The texts of a text list, in list order.
QStringList ListTexts(const QByteArray& a_Image, quint32 a_List)
{
    QStringList texts;
    for (quint32 i = 0; i < ImageU8(a_Image, a_List); ++i)
        texts.append(DotText(a_Image, ImageU32(a_Image, a_List + 1 + 4 * i)));
    return texts;
}

// States are compiled into a list sorted by value. In the second case, 10, hexadecimal 1F = 31 and
// 65537 are ordered as 32-bit numbers, so 65537 comes last although its written low 16 bits are
// just 1. When states share a value, the one with the lowest number supplies the text.
TEST(DynamicText, CompiledRecords)
{
    // The head covers the first 20 bytes of the record and the tail starts at byte 28. In the
    // second attribute byte, 0x20 means centred, 0x40 right-aligned and 0x10 reversed, so centred
    // and reversed together give 0x30.
    struct Case {
        const char* what;
        std::initializer_list<State> states;
        quint32 align;
        quint32 reverse;
        const char* head;       // rectangle, address count and mode, the address
        const char* tail;       // attribute word, value count, values
        QStringList texts;
    };
    // Every element sits at (10, 2) on the panel's word LW 0.
    const Case cases[] = {
        {"a shared value: the lowest state wins; order by signed value",
         {{1, "5", "five"}, {2, "-1", "minus", 3}, {3, "5", "again"}}, 0, 0,
         "0a022709 01000100 0300ff00ff220100 00000000", "01000000 0200 ffff 0500", {"minus", "five"}},
        {"states without a value are left out; values in their radix, 32-bit order, 16 bits written",
         {{1, "", "shown"}, {2, "10", "X"}, {4, "1F", "Y", 2}, {6, "65537", "Z"}}, 0, 0,
         "0a022709 01000100 0300ff00ff220100 00000000", "01000000 0300 0a00 1f00 0100", {"X", "Y", "Z"}},
        {"a value without a text has no text record",
         {{1, "3", ""}, {2, "4", "AB"}}, 0, 0,
         "0a021509 01000100 0300ff00ff220100 00000000", "01000000 0200 0300 0400", {"", "AB"}},
        {"right alignment", {{1, "0", "R"}}, CDynamicText::AlignRight, 0,
         "0a020f09 01000100 0300ff00ff220100 00000000", "01400000 0100 0000", {"R"}},
        {"centre alignment, reversed", {{1, "0", "C"}}, CDynamicText::AlignCentre, 1,
         "0a020f09 01000100 0300ff00ff220100 00000000", "01300000 0100 0000", {"C"}},
        {"right alignment, reversed", {{1, "0", "R"}}, CDynamicText::AlignRight, 1,
         "0a020f09 01000100 0300ff00ff220100 00000000", "01500000 0100 0000", {"R"}},
        {"an unknown alignment code counts as left", {{1, "0", "L"}}, 7, 0,
         "0a020f09 01000100 0300ff00ff220100 00000000", "01000000 0100 0000", {"L"}},
    };
    for (const Case& c : cases) {
        CImageTestProject project;
        CHMIFrame& frame = project.AddFrame(1);
        // The rectangle in the head follows from this position and the element's size. At x 10, a
        // text of 30 dots ends at 10 + 30 - 1 = 39 = 0x27, and y 2 with 8 dots ends at 9. States
        // without a value still count for the width: "shown" makes the second case's element 30
        // dots wide.
        CDynamicText& text = project.Add(frame, DotDynamicText(c.states), 10, 2);
        text.SetAlign(c.align);
        text.SetReverse(c.reverse);
        const QByteArray image = project.Compile();
        const ImageWalk walk = WalkImage(image);
        ASSERT_TRUE(walk.Ok()) << c.what << ": " << walk.m_Errors.join('\n').toStdString();
        const WalkedElement& element = walk.m_Frames.at(0).m_Elements.at(0);
        EXPECT_EQ(element.m_Type, 3) << c.what;
        const quint32 at = element.m_Offset;
        const QByteArray head = HexBytes(c.head);
        const QByteArray tail = HexBytes(c.tail);
        EXPECT_EQ(image.mid(at, 20).toHex(), head.toHex()) << c.what;
        EXPECT_EQ(image.mid(at + 20, 4), HexBytes("04000000")) << c.what;  // the text list only
        // Bytes 24 to 27 are skipped on purpose. They hold the text list's offset, which depends
        // on the element's place in the image and is checked through the walk below.
        EXPECT_EQ(image.mid(at + 28, tail.size()).toHex(), tail.toHex()) << c.what;
        // the text list follows the values directly
        const quint32 list = element.m_Lists.at(0);
        EXPECT_EQ(list, at + 28 + quint32(tail.size())) << c.what;
        EXPECT_EQ(ListTexts(image, list), c.texts) << c.what;
    }
}

TEST(DynamicText, AlignmentCodesOfTheProjectAndOfTheImage)
{
    // project code -> image bits 5-6 (0 left, 1 centre, 2 right) and where a
    // 12-dot text starts in a 30-dot element
    struct Case { quint32 align; quint8 bits; int x; };
    const Case cases[] = {
        {CDynamicText::AlignLeft, 0x00, 0},
        {CDynamicText::AlignRight, 0x40, 18},
        {CDynamicText::AlignCentre, 0x20, 9},
        {3, 0x00, 0},
    };
    // Right alignment starts at 30 - 12 = 18, centred at half of that, 9. Codes 1 and 2 have
    // swapped meanings between project and image: the project uses 1 for right and 2 for centre,
    // the image the reverse, so the code cannot be copied unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(CDynamicText::CompiledAlignBits(c.align), c.bits) << c.align;
        EXPECT_EQ(CDynamicText::AlignedX(c.align, 30, 12), c.x) << c.align;
    }
    // These numbers are stored in project files, so changing one would alter the alignment of
    // texts already saved.
    EXPECT_EQ(CDynamicText::AlignLeft, 0u);
    EXPECT_EQ(CDynamicText::AlignRight, 1u);
    EXPECT_EQ(CDynamicText::AlignCentre, 2u);
}

// Equal texts compile to one record that static and dynamic texts refer to alike. The lists that
// hold the offsets belong to their element, even when two elements have identical states.
TEST(DynamicText, TextsAreSharedButTheListIsNot)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    auto* onText = new CStaticText;
    onText->m_Size = 0;
    onText->SetText(QStringLiteral("ON"));
    project.Add(frame, onText, 0, 0);
    project.Add(frame, DotDynamicText({{1, "0", "OFF"}, {2, "1", "ON"}}), 0, 10);
    project.Add(frame, DotDynamicText({{1, "0", "OFF"}, {2, "1", "ON"}}), 0, 20);
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& elements = walk.m_Frames.at(0).m_Elements;
    const quint32 staticOn = ImageU32(image, elements[0].m_Lists.at(0) + 1);
    const quint32 first = elements[1].m_Lists.at(0);
    const quint32 second = elements[2].m_Lists.at(0);
    EXPECT_NE(first, second);
    // Entry 0 of a list is at offset 1 and entry 1 at offset 5. Sorted by value, "OFF" (0) comes
    // first and "ON" (1) second.
    EXPECT_EQ(ImageU32(image, first + 5), staticOn);  // "ON", the static text's record
    EXPECT_EQ(ImageU32(image, second + 5), staticOn);
    EXPECT_EQ(ImageU32(image, first + 1), ImageU32(image, second + 1));  // one "OFF"
}

TEST(DynamicText, ThePanelHolds255StatesAndTheCompileSaysWhichIsLeftOut)
{
    struct Case { int states; int distinct; };
    const Case cases[] = {{255, 255}, {256, 255}};
    for (const Case& c : cases) {
        CImageTestProject project;
        CHMIFrame& frame = project.AddFrame(1);
        auto* text = new CDynamicText;
        text->m_Size = 0;
        for (int n = 1; n <= c.states; ++n) {
            // State n gets the value 1000 - n, so the highest state number has the lowest value.
            // This tells a cut by state number from a cut after sorting: keeping state 256 would
            // put 744 first, while keeping states 1 to 255 gives 745.
            text->GetState(n).SetValueText(QString::number(1000 - n));  // value order opposite to state order
            text->GetState(n).SetDisplayText(QString::number(n));
        }
        project.Add(frame, text, 0, 0);
        CRecordingMessageSink sink;
        // Has to be set up before Compile, which is where the message about the left-out state is
        // raised.
        CScopedMessageSink scope(&sink);
        const QByteArray image = project.Compile();
        ASSERT_FALSE(image.isEmpty()) << c.states;
        const ImageWalk walk = WalkImage(image);
        ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
        const WalkedElement& element = walk.m_Frames.at(0).m_Elements.at(0);
        const quint32 tail = element.m_Offset + 28;
        ASSERT_EQ(ImageU16(image, tail + 4), c.distinct) << c.states;
        // The text list counts its entries in a single byte, which is where the limit of 255 comes
        // from. The value count at tail + 4 has 16 bits but must agree with it.
        EXPECT_EQ(ImageU8(image, element.m_Lists.at(0)), c.distinct) << c.states;
        // the first states are kept: the lowest value is state 255's
        EXPECT_EQ(ImageU16(image, tail + 6), 1000 - 255) << c.states;
        EXPECT_EQ(DotText(image, ImageU32(image, element.m_Lists.at(0) + 1)), QStringLiteral("255"));
        if (c.states == 256) {
            // One message is expected for the whole element, containing "DT" and the number of the
            // state that was left out. The image is still produced, as the checks above show.
            ASSERT_EQ(sink.m_Messages.size(), 1);
            EXPECT_TRUE(sink.Texts().at(0).contains(QStringLiteral("DT"))) << sink.Texts().at(0).toStdString();
            EXPECT_TRUE(sink.Texts().at(0).contains(QStringLiteral("state 256"))) << sink.Texts().at(0).toStdString();
        } else {
            EXPECT_TRUE(sink.m_Messages.isEmpty());
        }
    }
}

// The limit applies to distinct values, not to filled states. All 256 states are used here, but
// their values are only 0 and 1, so nothing is dropped and no message may appear.
TEST(DynamicText, ManyStatesOfFewValuesNeedNoMessage)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    auto* text = new CDynamicText;
    text->m_Size = 0;
    for (int n = 1; n <= CDynamicText::kStateCount; ++n) {
        text->GetState(n).SetValueText(QString::number(n % 2));
        text->GetState(n).SetDisplayText(QString::number(n));
    }
    project.Add(frame, text, 0, 0);
    CRecordingMessageSink sink;
    CScopedMessageSink scope(&sink);
    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const WalkedElement& element = walk.m_Frames.at(0).m_Elements.at(0);
    EXPECT_EQ(image.mid(element.m_Offset + 28, 10), HexBytes("01000000 0200 0000 0100"));
    // Value 0 first occurs in state 2 and value 1 in state 1, so the list sorted by value reads
    // "2", "1".
    EXPECT_EQ(ListTexts(image, element.m_Lists.at(0)), (QStringList{"2", "1"}));
    EXPECT_TRUE(sink.m_Messages.isEmpty());
}

// Compares the stored fields one by one, with all states included, so that a state read back into
// the wrong slot is noticed. Of the address, only the word address and the width are compared.
void ExpectSameText(const CDynamicText& a_Read, const CDynamicText& a_Written)
{
    EXPECT_EQ(a_Read.GetFontSize(), a_Written.GetFontSize());
    EXPECT_EQ(a_Read.m_Reserved, a_Written.m_Reserved);
    EXPECT_EQ(a_Read.GetFontName(), a_Written.GetFontName());
    EXPECT_EQ(a_Read.GetUseBuiltinFont(), a_Written.GetUseBuiltinFont());
    EXPECT_EQ(a_Read.GetAlign(), a_Written.GetAlign());
    EXPECT_EQ(a_Read.IsReverse(), a_Written.IsReverse());
    EXPECT_EQ(a_Read.m_Addr.m_WordAddr, a_Written.m_Addr.m_WordAddr);
    EXPECT_EQ(a_Read.m_Addr.m_Width, a_Written.m_Addr.m_Width);
    for (int n = 1; n <= CDynamicText::kStateCount; ++n) {
        EXPECT_EQ(a_Read.GetState(n).GetValueText(), a_Written.GetState(n).GetValueText()) << n;
        EXPECT_EQ(a_Read.GetState(n).GetDisplayText(), a_Written.GetState(n).GetDisplayText()) << n;
        EXPECT_EQ(a_Read.GetState(n).GetDataMode(), a_Written.GetState(n).GetDataMode()) << n;
    }
}

TEST(DynamicText, ProjectFileAndClonesKeepEverything)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    auto* written = new CDynamicText;
    written->m_Size = 1;
    written->m_Reserved = 9;
    written->m_FontName = QStringLiteral("DejaVu Sans");
    written->m_UseBuiltin = 1;
    written->SetAlign(CDynamicText::AlignCentre);
    written->SetReverse(1);
    written->m_Addr.m_WordAddr = 7;
    // These states lie at the edges of the groups in which states are filed: 15 ends the first
    // group, 16 starts the next, and 256 stands alone at the end. An error in the group arithmetic
    // would move one of them.
    for (int n : {1, 15, 16, 17, 200, 255, 256}) {
        written->GetState(n).SetDataMode(n % 4);
        written->GetState(n).SetValueText(QString::number(n));
        written->GetState(n).SetDisplayText(QStringLiteral("S%1").arg(n));
    }
    project.Add(frame, written, 5, 6);
    std::unique_ptr<CGraphElement> clone(written->Clone());
    const auto* cloned = dynamic_cast<const CDynamicText*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    ExpectSameText(*cloned, *written);

    // The expected values are copied before Reopen replaces the project's contents. After that
    // call the test no longer uses the written pointer and compares against this copy.
    const std::unique_ptr<CDynamicText> expected(static_cast<CDynamicText*>(written->Clone()));
    project.Reopen();
    const auto* read =
        dynamic_cast<CDynamicText*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    ASSERT_NE(read, nullptr);
    ExpectSameText(*read, *expected);
    EXPECT_EQ(read->GetLeft(), 5);
    EXPECT_EQ(read->GetName(), QStringLiteral("DT0"));
}

// Writes the part that comes before an element's own fields in the archive. Records put together
// by hand need it, because CDynamicText::Serialize reads the base element first.
void WriteBase(CArchive& ar)
{
    CGraphElement base;
    base.SetType(ElementDynamicText);
    base.Serialize(ar);
}

TEST(DynamicText, StatesAreFiledInGroupsOfSixteenFromTheTopDown)
{
    CImageTestProject project;
    CDynamicText text;
    for (int n = 1; n <= CDynamicText::kStateCount; ++n)
        text.GetState(n).SetDisplayText(QString::number(n));
    QStringList order;
    // Reads the stored record field by field without CDynamicText, so the check does not depend on
    // its own loading code. The order is base element, six header fields, 256 text items and
    // finally the address.
    LoadArchive(StoreArchive([&](CArchive& ar) { text.Serialize(ar); }), [&](CArchive& ar) {
        CGraphElement base;
        base.Serialize(ar);
        DWORD version = 0, size = 0, reserved = 0, align = 0, builtin = 0;
        QString font;
        ar >> version >> size >> reserved >> font >> align >> builtin;
        EXPECT_EQ(version, 3u);
        for (int i = 0; i < CDynamicText::kStateCount; ++i) {
            CTextItem item;
            item.Serialize(ar);
            order.append(item.GetDisplayText());
        }
        CAddr addr;
        addr.Serialize(ar);
    });
    ASSERT_EQ(order.size(), CDynamicText::kStateCount);
    // The first group holds only states 15 down to 1, the next ones 16 states each, such as 31
    // down to 16. After 255 down to 240, state 256 ends the list on its own: 15 + 15 * 16 + 1 =
    // 256.
    EXPECT_EQ(order.mid(0, 3), (QStringList{"15", "14", "13"}));
    EXPECT_EQ(order.at(14), QStringLiteral("1"));
    EXPECT_EQ(order.mid(15, 2), (QStringList{"31", "30"}));
    EXPECT_EQ(order.at(30), QStringLiteral("16"));
    EXPECT_EQ(order.mid(order.size() - 3), (QStringList{"241", "240", "256"}));
}

TEST(DynamicText, OlderRecordsReadWithTheirDefaults)
{
    struct Case { DWORD version; quint32 align; quint32 builtin; };
    const Case cases[] = {{1, 0, 0}, {2, 2, 0}, {3, 2, 1}};
    const QString song = QStringLiteral("\u5b8b\u4f53");
    for (const Case& c : cases) {
        CImageTestProject project;
        const QByteArray bytes = StoreArchive([&](CArchive& ar) {
            WriteBase(ar);
            // Layout common to all versions: version, size index, reserved word and font name. The
            // alignment was added in version 2 and the built-in font flag in version 3; the 256
            // items and the address follow in each.
            ar << c.version << DWORD(1) << DWORD(4) << song;
            if (c.version >= 2)
                ar << DWORD(2);
            if (c.version >= 3)
                ar << DWORD(1);
            for (int i = 0; i < CDynamicText::kStateCount; ++i) {
                CTextItem item;
                item.SetValueText(i == 0 ? QStringLiteral("3") : QString());  // filed first: state 15
                item.SetDisplayText(i == 0 ? QStringLiteral("three") : QString());
                item.Serialize(ar);
            }
            CAddr addr;
            addr.Init(CAddr::Word, 1);
            addr.m_WordAddr = 12;
            addr.Serialize(ar);
            ar << DWORD(0x5A5A5A5A);  // what follows the record stays unread
        });
        CDynamicText old;
        // Both fields start with values that differ from the defaults. A version 1 record contains
        // neither, so loading has to set them to 0 and not merely leave them alone.
        old.m_Align = 1;
        old.m_UseBuiltin = 1;
        DWORD next = 0;
        LoadArchive(bytes, [&](CArchive& ar) {
            old.Serialize(ar);
            ar >> next;
        });
        // The marker arrives intact only if loading consumed exactly the fields of that version.
        // One word too many or too few would shift this read.
        EXPECT_EQ(next, 0x5A5A5A5Au) << c.version;
        EXPECT_EQ(old.GetAlign(), c.align) << c.version;
        EXPECT_EQ(old.GetUseBuiltinFont(), c.builtin) << c.version;
        EXPECT_EQ(old.GetFontSize(), 1u) << c.version;
        EXPECT_EQ(old.m_Reserved, 4u) << c.version;
        EXPECT_EQ(old.GetFontName(), song) << c.version;
        EXPECT_EQ(old.GetState(15).GetDisplayText(), QStringLiteral("three")) << c.version;
        EXPECT_EQ(old.GetState(15).GetValueText(), QStringLiteral("3")) << c.version;
        EXPECT_EQ(old.m_Addr.m_WordAddr, 12u) << c.version;
    }
}

TEST(DynamicText, DamagedSizeIndexCountsAsTheDefault)
{
    // Size indexes beyond the known sizes. The stored number survives saving and loading
    // unchanged, while everything that uses it works as if the text were 16 dots high.
    for (DWORD size : {DWORD(5), DWORD(9), DWORD(0xFFFFFFFF)}) {
        CImageTestProject project;
        CHMIFrame& frame = project.AddFrame(1);
        auto* text = new CDynamicText;
        text->GetState(1).SetValueText(QStringLiteral("1"));
        text->GetState(1).SetDisplayText(QStringLiteral("AB"));
        text->m_Size = size;
        project.Add(frame, text, 0, 0);
        project.Reopen();
        auto* read = dynamic_cast<CDynamicText*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetFontSize(), size);
        EXPECT_EQ(read->GetPixelHeight(), 16) << size;
        EXPECT_FALSE(read->UsesBuiltinFont()) << size;
        read->RecalcSize();
        EXPECT_EQ(read->GetHeight(), 16) << size;
        // The canvas is not compared. Drawing only has to get through with such an index, without
        // looking up a size that does not exist.
        QImage canvas(200, 64, QImage::Format_RGB32);
        QPainter painter(&canvas);
        read->Draw(painter);
        painter.end();
        const ImageWalk walk = WalkImage(project.Compile());
        EXPECT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    }
}

QImage Drawn(CDynamicText& a_Text)
{
    // The designer draws each dot as two pixels, so the canvas has room for 80 x 20 dots. White is
    // neither the ink nor the background colour of the element, so untouched pixels stay
    // distinguishable.
    QImage canvas(160, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    a_Text.Draw(painter);
    return canvas;
}

// The first and last canvas columns (in pixels) that hold a colour.
QPair<int, int> ColumnsOf(const QImage& a_Canvas, QRgb a_Colour)
{
    int first = -1, last = -1;
    for (int x = 0; x < a_Canvas.width(); ++x)
        for (int y = 0; y < a_Canvas.height(); ++y)
            if (a_Canvas.pixel(x, y) == a_Colour) {
                // Columns are visited from left to right, so the first hit fixes the left end and
                // every later one moves the right end. If the colour does not occur, both stay -1.
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

TEST(DynamicText, DesignerShowsTheFirstTextAlignedByItsOwnWidth)
{
    CImageTestProject project;
    // state 1 holds no text; state 2's "II" is shown in an element as wide as
    // state 3's six characters (36 dots, 72 pixels)
    std::unique_ptr<CDynamicText> text(DotDynamicText({{2, "1", "II"}, {3, "2", "IIIIII"}}));
    // State 1 now has a value but still no text, so the designer has to pass over it and show
    // state 2.
    text->GetState(1).SetValueText(QStringLiteral("0"));
    EXPECT_EQ(text->GetShownText(), QStringLiteral("II"));
    EXPECT_EQ(text->GetWidth(), 36);
    const QRgb ink = qRgb(0x20, 0x20, 0x20);
    const QRgb lcd = qRgb(0x54, 0xBC, 0x0D);
    const QImage leftAligned = Drawn(*text);
    EXPECT_EQ(ColumnsOf(leftAligned, lcd), qMakePair(0, 71));
    const QPair<int, int> left = ColumnsOf(leftAligned, ink);
    ASSERT_GE(left.first, 0);
    ASSERT_LT(left.second, 24);  // within the two 12-pixel cells
    struct Case { quint32 align; int shift; };
    // The shown text takes 2 * 6 = 12 of 36 dots, leaving 24 free. Right alignment moves it by 24
    // dots, 48 pixels, and centring by half of that.
    const Case cases[] = {{CDynamicText::AlignRight, 48}, {CDynamicText::AlignCentre, 24}};
    for (const Case& c : cases) {
        text->SetAlign(c.align);
        EXPECT_EQ(ColumnsOf(Drawn(*text), ink), qMakePair(left.first + c.shift, left.second + c.shift)) << c.align;
    }

    // Reversed, the shown text's cells turn ink with light dots, as the
    // panel inverts a text; the rest of the element stays background.
    text->SetAlign(CDynamicText::AlignRight);
    const QImage plain = Drawn(*text);
    text->SetReverse(1);
    const QImage reversed = Drawn(*text);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 72; ++x) {
            const bool inText = x >= 48;
            // The text's two cells cover the last 24 of 72 pixels, from x 48 on. Inside them ink
            // and background change places; to the left of them the background must stay as it
            // was.
            const QRgb expected = inText ? (plain.pixel(x, y) == ink ? lcd : ink) : lcd;
            ASSERT_EQ(reversed.pixel(x, y), expected) << x << " " << y;
        }
}

TEST(DynamicText, AddressFollowsPortSwapsAndChangedPorts)
{
    CImageTestProject project;
    CDynamicText text;
    text.m_Addr.m_Port = 0;
    text.m_Addr.m_WordAddr = 9;
    // The calls go through the base type, as code does that handles elements without knowing their
    // concrete class.
    CGraphElement& element = text;
    element.SwapPorts(0, 2);
    EXPECT_EQ(text.m_Addr.m_Port, 2);
    // Swapping the same pair again must restore the port, so the exchange works in both
    // directions.
    element.SwapPorts(0, 2);
    EXPECT_EQ(text.m_Addr.m_Port, 0);
    g_PortChanged[0] = 1;
    element.RevalidateAddresses();
    // g_PortChanged is global and outlives the test. It is cleared straight after use so that
    // later tests do not see port 0 as changed.
    g_PortChanged[0] = 0;
    EXPECT_TRUE(text.m_Addr.IsOnPanel());
    EXPECT_EQ(text.m_Addr.m_Width, quint32(CAddr::Word));  // back to the panel's word 0
    EXPECT_EQ(text.m_Addr.m_WordAddr, 0u);
}

TEST(DynamicText, PanelOperationsOnStates)
{
    CImageTestProject project;
    std::unique_ptr<CDynamicText> text(DotDynamicText({{1, "0", "off"}, {2, "1", "on"}, {3, "2", "two"},
                                                       {4, "7", "seven"}}));
    text->GetState(5).SetDisplayText(QStringLiteral("\u4e2d"));  // a text without a value
    // State 5 has a text but no value, so the search for double-byte characters must look at texts
    // whether or not a value belongs to them.
    EXPECT_TRUE(text->HasDoubleByteText());
    EXPECT_EQ(text->GetMaxStateValue(), 7);
    QString fits(32, QLatin1Char('x'));  // 192 dots: 32 cells of the 8-dot font
    EXPECT_FALSE(text->TruncateToScreenWidth(fits));
    QString tooWide = fits + QStringLiteral("yz");
    // Shortens the string in place and returns whether anything was cut. The limit is the 192-dot
    // screen width, so in 6-dot cells 32 characters stay and "yz" goes.
    EXPECT_TRUE(text->TruncateToScreenWidth(tooWide));
    EXPECT_EQ(tooWide, fits);
    // The argument is a value, not a state number. State 2 stays because its value is 1, while
    // states 3 and 4 with the values 2 and 7 lose both value and text.
    text->ClearStatesAbove(1);
    EXPECT_EQ(text->GetMaxStateValue(), 1);
    EXPECT_EQ(text->GetState(2).GetDisplayText(), QStringLiteral("on"));
    for (int n : {3, 4}) {
        EXPECT_TRUE(text->GetState(n).GetValueText().isEmpty()) << n;
        EXPECT_TRUE(text->GetState(n).GetDisplayText().isEmpty()) << n;
    }
    text->FilterTextsForBuiltinFont();
    EXPECT_TRUE(text->GetState(5).GetDisplayText().isEmpty());
    EXPECT_FALSE(text->HasDoubleByteText());

    CDynamicText empty;
    // With no values at all the maximum is -1, which keeps an empty element apart from one whose
    // highest value is 0.
    EXPECT_EQ(empty.GetMaxStateValue(), -1);
    EXPECT_TRUE(empty.GetShownText().isEmpty());
    EXPECT_EQ(empty.GetName(), QString());
    EXPECT_EQ(empty.m_Addr.m_Width, quint32(CAddr::Word));
}

// The image counts a text list in one byte: 255 distinct values at most.
TEST(DynamicText, RoomForAValueCountsDistinctValues)
{
    CImageTestProject project;
    CDynamicText text;
    // Fills states 1 to 255 with the values 0 to 254, which uses up all distinct values the image
    // can hold. State 256 stays empty.
    for (int number = 1; number <= CDynamicText::kMaxCompiledStates; ++number)
        text.GetState(number).SetValueText(QString::number(number - 1));
    struct Case {
        int number;
        qint64 value;
        bool room;
    };
    // The state being changed does not count with its old value. State 1 may take 300 since its 0
    // disappears, leaving 255 distinct values; state 256 has nothing to give up, so it may only
    // repeat a value in use, such as state 8's 7.
    const Case cases[] = {
        {256, 300, false},  // a 256th distinct value
        {256, 7, true},     // a value another state has
        {1, 300, true},     // state 1 gives up its own value 0
        {2, 0x100000000LL + 5, true},  // the image's 32 bits: the value 5 again
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.HasRoomForValue(c.number, c.value), c.room) << c.number << " " << c.value;
}

} // namespace
