/*
 * Builds character elements in a test project and checks four things: the size of the sample text,
 * the bytes of the compiled record, the register span of the address, and the fields after saving
 * and cloning. The compile test follows offsets from the element through its list and text record
 * to the glyph table. SetCharCount ties the tests together: it sets the width of the sample and
 * also the number of words the address covers.
 */
#include "CAsciiGE.h"
#include "CHMIFrame.h"
#include "DotFont.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"

#include <gtest/gtest.h>

namespace {

// Goes through SetCharCount and does not write the field directly, because the setter also updates
// the address length that the compiled record carries.
CAsciiGE* Ascii(quint32 a_Size, quint32 a_Count, bool a_Reverse = false)
{
    auto* ascii = new CAsciiGE;
    ascii->SetCharCount(a_Count);
    ascii->SetFontSize(a_Size);
    ascii->m_Reverse = a_Reverse;
    return ascii;
}

TEST(AsciiElement, ShowsItsCountOfLettersAInTheSizesHeight)
{
    CImageTestProject project;
    CAsciiGE ascii;
    EXPECT_EQ(ascii.GetType(), 9u);
    EXPECT_EQ(ascii.GetSampleText(), "AAA");
    EXPECT_EQ(ascii.GetHeight(), 16);
    EXPECT_EQ(ascii.GetWidth(), 3 * DotFontWidth(DotFontIndex(16)));
    struct Case {
        quint32 size, count;
        int height;
    } const cases[] = {{0, 5, 8}, {1, 1, 12}, {2, 3, 16}, {77, 2, 16}};  // 77: a damaged file
    // One element runs through the cases in turn, so each must replace both count and size of the
    // one before. An unknown size such as 77 falls back to 16 dots, as size 2 does.
    for (const Case& c : cases) {
        ascii.SetCharCount(c.count);
        ascii.SetFontSize(c.size);
        EXPECT_EQ(ascii.GetHeight(), c.height) << c.size;
        EXPECT_EQ(ascii.GetWidth(), int(c.count) * DotFontWidth(DotFontIndex(c.height))) << c.size;
    }
    ascii.SetFontSize(3);  // the Song face at 24 dots
    EXPECT_EQ(ascii.GetHeight(), 24);
    EXPECT_GT(ascii.GetWidth(), 0);
    // The stored count may be huge, but the sample text stops at 256 characters.
    ascii.SetCharCount(4000000000u);
    EXPECT_EQ(ascii.GetSampleText().size(), 256);
}

TEST(AsciiElement, CompilesItsRecordAndOneGlyphSetPerSize)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CAsciiGE& first = project.Add(frame, Ascii(2, 5, true), 2, 3);
    first.m_Addr.m_WordAddr = 40;
    project.Add(frame, Ascii(2, 300), 2, 30);
    project.Add(frame, Ascii(0, 3), 2, 50);

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& elements = walk.m_Frames.at(0).m_Elements;
    ASSERT_EQ(elements.size(), 3);
    // rectangle 2,3 to 41,18 (5 x 8 dots by 16); one address read cyclically
    // (the panel's word LW 40, 3 words for the 5 characters); the text list;
    // attribute word: reversed, 5
    const quint32 at = elements[0].m_Offset;
    EXPECT_EQ(image.mid(at, 24), HexBytes("02032912 01000100 0300ff00 ff220300 28000000 04000000"));
    EXPECT_EQ(image.mid(at + 28, 4), HexBytes("01100500"));
    // 300 is 0x12C, so 0x2C lands in the third byte. The second byte is 00 here and 10 above,
    // which is the reverse flag.
    EXPECT_EQ(image.mid(elements[1].m_Offset + 28, 4), HexBytes("01002c00"));  // 300: its low byte

    // The lists depend on the size and not on the count: 5 and 300 characters of size 2 share one,
    // while size 0 gets its own.
    EXPECT_EQ(elements[0].m_Lists, elements[1].m_Lists);
    EXPECT_NE(elements[0].m_Lists, elements[2].m_Lists);
    for (const WalkedElement& element : elements) {
        const quint32 list = element.m_Lists.at(0);
        EXPECT_EQ(ImageU8(image, list), 1);
        const quint32 text = ImageU32(image, list + 1);
        EXPECT_EQ(ImageU8(image, text), 6);  // a text record
        EXPECT_EQ(ImageU8(image, ImageU32(image, text + 1)), 95);  // the glyphs of codes 32 to 126
    }
}

// The registers read are those that hold the characters, two a word: from a
// new string on, after every count and after its port changed under it.
TEST(AsciiElement, AddressSpansTheCharacters)
{
    CImageTestProject project;
    CAsciiGE ascii;
    EXPECT_EQ(ascii.m_Addr.m_Length, 2u) << "three characters";
    // Words are half the count rounded up, and a double word address rounds up again to an even
    // number: 5 characters need 3 words, or 4 as double words. The largest count must give
    // 2147483648; adding 1 before halving in 32 bits would wrap to 0.
    struct Case {
        quint32 width, count, words;
    } const cases[] = {
        {CAddr::Word, 5, 3},       {CAddr::Word, 1, 1},       {CAddr::Word, 24, 12},
        {CAddr::DoubleWord, 5, 4}, {CAddr::DoubleWord, 4, 2}, {CAddr::Word, 4294967295u, 2147483648u},
    };
    for (const Case& c : cases) {
        ascii.m_Addr.m_Width = c.width;
        ascii.SetCharCount(c.count);
        EXPECT_EQ(ascii.m_Addr.m_Length, c.words) << c.width << " " << c.count;
    }
    ascii.m_Addr.m_Width = CAddr::Word;
    ascii.SetCharCount(7);
    ascii.m_Addr.m_Port = 0;
    // The flag is global, so it is cleared right after the call to keep it from reaching later
    // tests. Revalidation must move the address to the panel and still span 7 characters, which is
    // 4 words.
    g_PortChanged[0] = 1;
    static_cast<CGraphElement&>(ascii).RevalidateAddresses();
    g_PortChanged[0] = 0;
    EXPECT_TRUE(ascii.m_Addr.IsOnPanel());
    EXPECT_EQ(ascii.m_Addr.m_Length, 4u);
}

TEST(AsciiElement, FieldsSurviveTheProjectFileAndCopies)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CAsciiGE& ascii = project.Add(frame, Ascii(1, 7), 3, 4);
    ascii.m_Addr.m_WordAddr = 12;
    project.Reopen();
    // The element is looked up again in the reopened project, so the checks see what was read from
    // the file and not the object built above.
    const auto* read =
        dynamic_cast<const CAsciiGE*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    ASSERT_TRUE(read);
    std::unique_ptr<CGraphElement> copy(read->Clone());
    for (const auto* a : {read, static_cast<const CAsciiGE*>(copy.get())}) {
        EXPECT_EQ((std::array{a->m_Size, a->m_CharCount, a->m_Addr.m_WordAddr}), (std::array{1u, 7u, 12u}));
        EXPECT_EQ(a->GlyphSet().size(), 95);
    }
}

} // namespace
