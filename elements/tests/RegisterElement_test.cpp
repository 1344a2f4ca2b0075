/*
 * Covers the register element, which shows a number from a controller address: its sample text and
 * size, its focus and grade rules, its compiled record and its project file format. Registers are
 * configured through setters and public fields, then placed in a CImageTestProject, which compiles
 * them or saves and reopens them. Compiled bytes are located by WalkImage and compared with golden
 * bytes at fixed offsets inside each element. File versions 1 to 3 are written by hand, field by
 * field, to prove that older projects still load.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CRegisterGE.h"
#include "DotFont.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a heap element for project.Add, which returns it as a reference; the tests do not delete
// it. RecalcSize comes last so that the size belongs to the finished format.
CRegisterGE* Register(quint32 a_Type, quint8 a_Digits, quint8 a_Decimals)
{
    auto* reg = new CRegisterGE;
    reg->SetDataType(a_Type);
    reg->SetShowBits(a_Digits);
    reg->SetFloatBits(a_Decimals);
    reg->RecalcSize();
    return reg;
}

QByteArray FloatBytes(float a_Value)
{
    QByteArray bytes(4, 0);
    // Copies the bit pattern without converting the value: 1.0f becomes 00 00 80 3f.
    std::memcpy(bytes.data(), &a_Value, 4);  // the hosts we build on are little-endian
    return bytes;
}

TEST(RegisterElement, SampleTextFollowsTheFormat)
{
    struct Case { quint32 type; quint8 digits; quint8 decimals; quint32 fill; quint8 width; const char* text; };
    const Case cases[] = {
        {0, 4, 0, 0, 0, "-1234"},     {1, 3, 2, 0, 0, "123.45"},  {1, 3, 2, 1, 0, "000.00"},
        {1, 0, 2, 0, 0, "0.12"},      {3, 2, 1, 0, 1, "-12.3"},   {2, 3, 0, 0, 0, "FFF"},
        {5, 4, 0, 0, 0, "*****"},     {5, 4, 0, 0, 1, "**********"}, {1, 11, 0, 0, 1, "12345678901"},
    };
    // The digits count up from 1 and go on with 0 after 9, so 11 digits read 12345678901. Types 0
    // and 3 add a minus sign, zero fill replaces the digits by 0, and no integer digits still
    // leave a 0 before the point. Type 5 ignores the digit count: five stars for one word, ten for
    // two.
    for (const Case& c : cases) {
        CRegisterGE reg;
        reg.SetDataType(c.type);
        reg.SetShowBits(c.digits);
        reg.SetFloatBits(c.decimals);
        reg.SetFillZero(c.fill);
        reg.m_DataWidth = c.width;
        EXPECT_EQ(reg.BuildSampleText(), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(RegisterElement, SizeIsTheSampleInTheDotFont)
{
    CImageTestProject project;
    // The default sample has five characters, hence the factor 5 in the widths below.
    CRegisterGE reg;  // -1234 at 16 dots
    EXPECT_EQ(reg.GetHeight(), 16);
    EXPECT_EQ(reg.GetWidth(), 5 * DotFontWidth(DotFontIndex(16)));
    reg.SetFontSize(77);  // a damaged file: the default size stands in
    EXPECT_EQ(reg.GetHeight(), 16);
    // Size index 0 is the 8-dot font. The width is read straight after the setter, with no
    // RecalcSize call in between.
    reg.SetFontSize(0);
    EXPECT_EQ(reg.GetWidth(), 5 * DotFontWidth(DotFontIndex(8)));
}

TEST(RegisterElement, FocusOnlyWithInput)
{
    CRegisterGE reg;
    // 0xFFFF stands for no focus; allowing input turns it into 1 until another number is set.
    EXPECT_EQ(reg.GetFocusNumber(), 0xFFFFu);
    reg.SetInputAllowed(1);
    EXPECT_EQ(reg.GetFocusNumber(), 1u);
    reg.SetFocusNumber(3);
    EXPECT_EQ(reg.GetFocusNumber(), 3u);
}

TEST(RegisterElement, PasswordTypeAsksNoGrade)
{
    CRegisterGE reg;
    reg.SetGrade(4);
    // The type is set after the grade, so a grade given earlier does not survive the change to a
    // password.
    reg.SetDataType(CRegisterGE::TypePassword);
    EXPECT_EQ(reg.GetGrade(), 0);
}

TEST(RegisterElement, CompiledRecords)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    // signed, 3 digits and 1 decimal, right-aligned
    CRegisterGE& signedReg = project.Add(frame, Register(0, 3, 1), 0, 0);
    // Gives the first element a word address of its own; the others keep the address they were
    // created with.
    signedReg.m_Addr.Init(CAddr::Word, 1);
    signedReg.m_Addr.m_WordAddr = 5;
    signedReg.SetGrade(2);
    // one-word password
    project.Add(frame, Register(5, 4, 0), 0, 16);
    // integer limits 100.7 / -5.9, centred, input and leading zeros
    CRegisterGE& limited = project.Add(frame, Register(0, 4, 0), 0, 32);
    limited.m_LimitsOn = 1;
    limited.m_InputUpper = 100.7;
    limited.m_InputLower = -5.9;
    limited.SetAlign(CRegisterGE::AlignCentre);
    limited.SetInputAllowed(1);
    limited.SetFillZero(1);
    // the same limits on a single float
    CRegisterGE& single = project.Add(frame, Register(3, 3, 1), 60, 0);
    single.m_DataWidth = CRegisterGE::WidthTwoWords;
    single.m_LimitsOn = 1;
    single.m_InputUpper = 100.7;
    single.m_InputLower = -5.9;
    // unsigned two words with limits and scaling, left-aligned, keep level
    CRegisterGE& scaled = project.Add(frame, Register(1, 10, 0), 60, 16);
    scaled.m_DataWidth = CRegisterGE::WidthTwoWords;
    scaled.m_LimitsOn = scaled.m_ScalingOn = 1;
    scaled.m_InputUpper = 4294967295.0;
    scaled.m_InputLower = 0;
    scaled.m_ScaleUpper = 100;
    scaled.m_ScaleLower = 5000000000.0;  // above the type: held at its largest value
    scaled.SetAlign(CRegisterGE::AlignLeft);
    scaled.m_KeepLevel = 1;
    scaled.SetReverse(1);

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    // The golden offsets are counted from the element positions found by the walk, so they mean
    // nothing if the walk reports errors.
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& regs = walk.m_Frames.at(0).m_Elements;
    ASSERT_EQ(regs.size(), 5);

    // The offset counts from the start of the element. In the integer record the limits 100.7 and
    // -5.9 appear as 64000000 = 100 and fbffffff = -5, whereas the float record keeps the
    // fractions.
    struct Golden { int element; int offset; QByteArray bytes; };
    const Golden golden[] = {
        // head: one address read cyclically, the text list
        {0, 4, HexBytes("01000100")},
        {0, 20, HexBytes("04000000")},
        // width 6 (3 + 1 + point + sign), 1 decimal, right, grade 2
        {0, 28, HexBytes("01001016 01080000")},
        // password: type 1 and bit 13, width 4, grade 0
        {1, 28, HexBytes("01211004 01000000")},
        // limits cut toward zero; centre; input; leading zeros
        {2, 28, HexBytes("03400b05 64000000 fbffffff 01000000")},
        {3, 28, HexBytes("03031616") + FloatBytes(100.7f) + FloatBytes(-5.9f) + HexBytes("01000000")},
        {4, 28, HexBytes("0591260a ffffffff 00000000 64000000 ffffffff 01000000")},
    };
    // Only as many bytes as the golden entry holds are compared, and as hex text, so that a
    // mismatch prints readably.
    for (const Golden& g : golden)
        EXPECT_EQ(image.mid(regs[g.element].m_Offset + g.offset, g.bytes.size()).toHex(' ').toStdString(),
                  g.bytes.toHex(' ').toStdString())
            << "element " << g.element;

    // the signed family shares one character set; unsigned and password another
    EXPECT_EQ(regs[0].m_Lists, regs[2].m_Lists);
    EXPECT_EQ(regs[0].m_Lists, regs[3].m_Lists);
    EXPECT_EQ(regs[1].m_Lists, regs[4].m_Lists);
    EXPECT_NE(regs[0].m_Lists, regs[1].m_Lists);
    // Follows two offsets: the one after the list's first byte leads to the text, and the one
    // after the text's first byte leads to the character set. That set starts with its count:
    // three signs and ten digits make 13.
    const quint32 text = ImageU32(image, regs[0].m_Lists.at(0) + 1);
    EXPECT_EQ(ImageU8(image, ImageU32(image, text + 1)), 13);  // "*-.0123456789"
}

// Alignment and keep level are passed separately because files of versions 1 and 2 lack one or
// both, and the values read then differ from those written. The limits are compared exactly, which
// holds because doubles pass through the archive unrounded.
void ExpectSameRegister(const CRegisterGE& a_Read, const CRegisterGE& a_Written, quint32 a_Align, quint32 a_Keep)
{
    EXPECT_EQ(a_Read.m_DataType, a_Written.m_DataType);
    EXPECT_EQ(a_Read.m_Digits, a_Written.m_Digits);
    EXPECT_EQ(a_Read.m_Decimals, a_Written.m_Decimals);
    EXPECT_EQ(a_Read.m_DataWidth, a_Written.m_DataWidth);
    EXPECT_EQ(a_Read.m_FillZero, a_Written.m_FillZero);
    EXPECT_EQ(a_Read.m_Size, a_Written.m_Size);
    EXPECT_EQ(a_Read.m_InputAllowed, a_Written.m_InputAllowed);
    EXPECT_EQ(a_Read.m_Grade, a_Written.m_Grade);
    EXPECT_EQ(a_Read.m_LimitsOn, a_Written.m_LimitsOn);
    EXPECT_EQ(a_Read.m_InputUpper, a_Written.m_InputUpper);
    EXPECT_EQ(a_Read.m_InputLower, a_Written.m_InputLower);
    EXPECT_EQ(a_Read.m_ScalingOn, a_Written.m_ScalingOn);
    EXPECT_EQ(a_Read.m_ScaleUpper, a_Written.m_ScaleUpper);
    EXPECT_EQ(a_Read.m_ScaleLower, a_Written.m_ScaleLower);
    EXPECT_EQ(a_Read.m_Align, a_Align);
    EXPECT_EQ(a_Read.m_KeepLevel, a_Keep);
    EXPECT_EQ(a_Read.m_Addr.m_WordAddr, a_Written.m_Addr.m_WordAddr);
}

TEST(RegisterElement, ProjectFileKeepsEveryFieldAndReadsOlderVersions)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    CRegisterGE& written = project.Add(frame, Register(4, 5, 3), 3, 4);
    written.m_DataWidth = 2;
    written.SetFillZero(1);
    written.SetFontSize(1);
    written.SetInputAllowed(1);
    written.SetGrade(7);
    written.m_LimitsOn = written.m_ScalingOn = 1;
    written.m_InputUpper = 999.99;
    written.m_InputLower = -0.25;
    // Too large for a float, so the check would catch a scale value stored in single precision.
    written.m_ScaleUpper = 1e300;
    written.m_ScaleLower = -3.5;
    written.SetAlign(CRegisterGE::AlignCentre);
    written.m_KeepLevel = 1;
    written.m_Addr.m_WordAddr = 9;
    // The test owns this copy and compares with it after Reopen, without relying on the project
    // still holding the original element. The check below shows first that Clone itself loses
    // nothing.
    const std::unique_ptr<CRegisterGE> expected(static_cast<CRegisterGE*>(written.Clone()));
    ExpectSameRegister(*expected, written, 2, 1);

    project.Reopen();
    const auto* read =
        dynamic_cast<CRegisterGE*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    // The cast yields null if an element of another class came back, and the test must stop before
    // using it.
    ASSERT_NE(read, nullptr);
    ExpectSameRegister(*read, *expected, 2, 1);
    EXPECT_EQ(read->GetName(), QStringLiteral("REG0"));

    struct Case { DWORD version; quint32 align; quint32 keep; };
    // Version 1 has neither trailing field and reads as alignment 1 and keep level 0; version 2
    // adds the alignment, version 3 also the keep level.
    for (const Case& c : {Case{1, 1, 0}, Case{2, 2, 0}, Case{3, 2, 1}}) {
        const QByteArray bytes = StoreArchive([&](CArchive& ar) {
            CGraphElement base;
            base.SetType(ElementRegister);
            base.Serialize(ar);
            CRegisterGE& e = *expected;
            // The order of these fields is the file format. Each must also have the width the
            // reader expects, or the values after it shift.
            ar << c.version << e.m_DataType << e.m_Digits << e.m_Decimals << e.m_DataWidth << e.m_FillZero << e.m_Size
               << e.m_InputAllowed << e.m_Grade << e.m_LimitsOn << e.m_InputUpper << e.m_InputLower << e.m_ScalingOn
               << e.m_ScaleUpper << e.m_ScaleLower;
            if (c.version >= 2)
                ar << DWORD(2);
            if (c.version >= 3)
                ar << DWORD(1);
            e.m_Addr.Serialize(ar);
            // A marker behind the element: if Serialize reads one field too many or too few for
            // the version, the next DWORD is no longer this value.
            ar << DWORD(0x5A5A5A5A);
        });
        CRegisterGE old;
        // Start values that differ from what versions 1 and 2 must yield, so a match proves that
        // reading set the defaults and did not just leave the fields alone.
        old.SetAlign(0);
        old.m_KeepLevel = 1;
        DWORD next = 0;
        LoadArchive(bytes, [&](CArchive& ar) {
            old.Serialize(ar);
            ar >> next;
        });
        EXPECT_EQ(next, 0x5A5A5A5Au) << c.version;
        ExpectSameRegister(old, *expected, c.align, c.keep);
    }
}

} // namespace
