/*
 * Checks how the system parameters become section 0 of the panel image and how they are stored in
 * the project archive. The section has a fixed size and may point to a control block behind it,
 * which holds a short header and one compiled address per control bit set. Compile, Section and
 * ControlBlock build an image and cut it into these two parts. Tests that need a real PLC register
 * use the fixture, which loads a protocol into the global table for port 0 and clears it
 * afterwards. The archive tests cover the current record and the older version 1 layout.
 */
#include "CArchive.h"
#include "CByteArray.h"
#include "CPLCDefine.h"
#include "CSysParam.h"
#include "LibraryFixture.h"
#include "PortPlcDefines.h"

#include <gtest/gtest.h>

namespace {

// Section 0 of a new project: flags 1, start frame 1, screen-saver frame 0,
// time 3, level byte 1, mask 255, eight passwords 7391, no control block,
// password frame 1, reserved 0.
const QByteArray kDefaultSection = QByteArray::fromHex(
    "01000000" "0100" "0000" "0300" "01" "00" "ff00" "0000"
    "df1c0000df1c0000df1c0000df1c0000df1c0000df1c0000df1c0000df1c0000"
    "00000000" "0100" "0000");

// The fields up to the passwords take 16 bytes, the eight passwords 32, and the block offset,
// password frame and reserved word 8.
constexpr int kSectionSize = 56;

// Images begin with other sections; offsets are absolute.
constexpr qsizetype kSectionStart = 24;

CByteArray Compile(const CSysParam& a_Param)
{
    CByteArray image;
    // The section is compiled behind existing bytes because an offset counted from the section's
    // own start would otherwise look the same as an absolute one.
    image.SetSize(kSectionStart);
    a_Param.Compile(image);
    return image;
}

QByteArray Section(const CByteArray& a_Image)
{
    return a_Image.Bytes().mid(kSectionStart, kSectionSize);
}

QByteArray ControlBlock(const CByteArray& a_Image)
{
    return a_Image.Bytes().mid(kSectionStart + kSectionSize);
}

// Port 0 speaks a protocol whose "D" registers are words.
class CSysParamPlc : public testing::Test
{
protected:
    void SetUp() override
    {
        const QByteArray registers = RegAddrXml(7, "D", "WORD", "<Master Type=\"DEC\" Mode=\"WORD\"/>");
        ASSERT_EQ(g_PortPlcDefine[0].Load(m_Fixture.Write("p.CFG", ProtocolXml(5, "P", registers))), 1);
        m_Param.m_ControlAddr.m_Port = 0;
        m_Param.m_ControlAddr.m_Station = 1;
        m_Param.m_ControlAddr.m_Width = CAddr::Word;
        m_Param.m_ControlAddr.m_HasBit = 0;
        m_Param.m_ControlAddr.m_RegName = QStringLiteral("D");
        m_Param.m_ControlAddr.m_WordAddr = 100;
    }
    void TearDown() override { ClearPortPlcDefines(); }

    LibraryFixture m_Fixture;
    CSysParam m_Param;
};

const QByteArray kRegister100 = QByteArray::fromHex("03000001072201006400" "0000");
const QByteArray kRegister101 = QByteArray::fromHex("03000001072201006500" "0000");

} // namespace

TEST(CSysParam, NewProjectCompilesTheDefaultSection)
{
    const CByteArray image = Compile(CSysParam());
    EXPECT_EQ(image.GetSize(), kSectionStart + kSectionSize);
    EXPECT_EQ(Section(image).toHex(), kDefaultSection.toHex());
}

TEST(CSysParam, FieldsLandAtTheirOffsets)
{
    CSysParam param;
    param.m_Flags = 0x4D;
    param.m_StartFrame = 0x0102;
    param.m_SaverFrame = 0x0304;
    param.m_SaverTime = 60;
    param.m_WakeLevel = 7;
    param.m_PasswordMask = 0x81;
    param.m_Passwords[7] = 999999999;
    param.m_PasswordFrame = 0x0506;
    const QByteArray section = Section(Compile(param));
    // The wake level is written one higher, so 7 becomes 08. The zero byte after it brings the
    // mask to offset 12.
    EXPECT_EQ(section.mid(0, 12).toHex(), QByteArray("4d000000" "0201" "0403" "3c00" "08" "00"));
    EXPECT_EQ(section.mid(12, 2).toHex(), QByteArray("8100"));
    // The last password starts at 16 + 7 * 4 = 44.
    EXPECT_EQ(section.mid(44, 4).toHex(), QByteArray("ffc99a3b"));
    EXPECT_EQ(section.mid(52, 4).toHex(), QByteArray("0605" "0000"));
}

TEST_F(CSysParamPlc, BothControlBitsGiveTwoConsecutiveRegisters)
{
    m_Param.m_PlcControl = 3;
    const CByteArray image = Compile(m_Param);
    // 24 + 56 = 80, the absolute position just behind the section, where the control block begins.
    const quint32 block = kSectionStart + kSectionSize;
    EXPECT_EQ(Section(image).mid(48, 4), QByteArray::fromRawData(reinterpret_cast<const char*>(&block), 4));
    EXPECT_EQ(ControlBlock(image).toHex(), (QByteArray::fromHex("02000300") + kRegister100 + kRegister101).toHex());
}

TEST_F(CSysParamPlc, OneControlBitGivesTheControlAddressItself)
{
    // The registers depend on how many bits are set, not on which: control 2 alone also gets
    // register 100, not 101.
    for (quint32 control : {1u, 2u}) {
        SCOPED_TRACE(control);
        m_Param.m_PlcControl = control;
        const QByteArray head = QByteArray::fromHex("0100") + char(control) + char(0);
        EXPECT_EQ(ControlBlock(Compile(m_Param)).toHex(), (head + kRegister100).toHex());
    }
}

// A register the protocol does not hold compiles as the panel's LW 0, and
// the next as LW 1, while the project keeps its address.
TEST_F(CSysParamPlc, FallBackDoesNotChangeTheProjectsAddress)
{
    m_Param.m_ControlAddr.m_RegName = QStringLiteral("Q");
    m_Param.m_PlcControl = 3;
    EXPECT_EQ(ControlBlock(Compile(m_Param)).toHex(),
              QByteArray("02000300" "0300ff00ff220100" "00000000" "0300ff00ff220100" "01000000"));
    EXPECT_EQ(m_Param.m_ControlAddr.m_RegName, QStringLiteral("Q"));
    EXPECT_EQ(m_Param.m_ControlAddr.m_Port, 0);
}

TEST(CSysParam, RecordKeepsTheSaverTimeBeforeTheSaverFrame)
{
    CSysParam param;
    param.m_SaverTime = 0x1111;
    param.m_SaverFrame = 0x2222;
    param.m_PasswordFrame = 9;
    param.m_PlcControl = 2;
    param.m_ControlAddr.m_WordAddr = 77;
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { param.Serialize(ar); });
    // The project holds the wake level as it is, 00 here, where the compiled default section has
    // 01.
    EXPECT_EQ(bytes.left(15).toHex(), QByteArray("02000000" "01000000" "0100" "1111" "2222" "00"));

    CSysParam read;
    LoadArchive(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_SaverTime, 0x1111);
    EXPECT_EQ(read.m_SaverFrame, 0x2222);
    EXPECT_EQ(read.m_PasswordFrame, 9);
    EXPECT_EQ(read.m_PlcControl, 2u);
    EXPECT_EQ(read.m_ControlAddr.m_WordAddr, 77u);
}

TEST(CSysParam, VersionOneRecordReadsWithPasswordFrameOne)
{
    CSysParam param;
    param.m_PasswordFrame = 9;
    QByteArray bytes = StoreArchive([&](CArchive& ar) { param.Serialize(ar); });
    // Version 1 has no password frame: drop its two bytes after the PLC control word.
    bytes[0] = 1;
    // The sum is 53: everything from the version through the control word, with the passwords as
    // the 32.
    const qsizetype passwordFrame = 4 + 4 + 2 + 2 + 2 + 1 + 2 + 32 + 4;
    bytes.remove(passwordFrame, 2);
    CSysParam read;
    // Starting from a value other than 1 shows that the reader sets the frame itself for an old
    // record.
    read.m_PasswordFrame = 5;
    LoadArchive(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_PasswordFrame, 1);
    // The address lies behind the removed bytes, so its name reads correctly only if the reader
    // does not expect a password frame there.
    EXPECT_EQ(read.m_ControlAddr.m_RegName, param.m_ControlAddr.m_RegName);
}
