/*
 * Checks the two byte forms of a port's settings, the record compiled into the panel image and the
 * record stored in the project archive, along with swapping and the register test. UsedPort
 * supplies the settings, and Compiled or StoreArchive turns them into bytes that are compared as
 * spaced hex. The compiled form converts list positions to real values and narrows some members to
 * 16 bits, while the archive keeps full words, so a round trip is checked in both forms.
 * HasRegisters also depends on the global g_PortPlcDefine table, which its test fills and then
 * clears.
 */
#include "CArchive.h"
#include "CByteArray.h"
#include "CPLCDefine.h"
#include "CPortCan.h"
#include "CPortCom.h"
#include "LibraryFixture.h"
#include "PortPlcDefines.h"

#include <gtest/gtest.h>

namespace {

std::string Spaced(const QByteArray& a_Bytes)
{
    return a_Bytes.toHex(' ').toStdString();
}

// Parsing the expected text and printing it again makes its grouping and letter case irrelevant:
// "01000000 1E000000" and "01 00 00 00 1e 00 00 00" compare equal.
std::string Spaced(const char* a_Hex)
{
    return Spaced(QByteArray::fromHex(QByteArray(a_Hex).replace(' ', "")));
}

// A used port with a distinct value in every member.
CPortCom UsedPort(quint32 a_Number)
{
    CPortCom p;
    p.m_Used = 1;
    p.m_PortNumber = a_Number;
    // This id and the station 0x10007 are wider than 16 bits, so the compiled record shows what is
    // dropped: 0x12345 leaves 45 23 and 0x10007 leaves 07 00.
    p.m_ProtocolId = 0x12345;
    p.m_SerialType = 1;     // RS485 two-wire
    p.m_BaudIndex = 3;      // 9600
    p.m_DataBitsIndex = 1;  // 8
    p.m_ParityIndex = 2;    // even
    p.m_StopBitsIndex = 0;  // 1
    p.m_PanelIsSlave = 1;
    p.m_PanelStation = 0x10007;
    p.m_CommTimeout = 300;
    p.m_ProtocolTimeout1 = 5;
    p.m_ProtocolTimeout2 = 6;
    p.m_WordPacketSize = 64;
    p.m_BitPacketSize = 256;
    p.m_WordPacketGap = 4;
    p.m_BitPacketGap = 16;
    p.m_CommInterval = 10;
    p.m_MessageTime = 3;
    p.m_Retries = 10;
    p.m_KeepRetrying = 1;
    return p;
}

QByteArray Compiled(const CPortCom& a_Port)
{
    CByteArray image;
    a_Port.Compile(image);
    return image.Bytes();
}

TEST(CPortComTest, UsedPortRecord)
{
    LibraryFixture fixture;
    const QByteArray record = Compiled(UsedPort(1));
    EXPECT_EQ(Spaced(record.left(9)), Spaced("01 02 08 45 80 25 00 00 01"));
    // The timeout 300 is 2C 01 00 00 at offset 12. The last byte is the inverse of m_KeepRetrying:
    // 1 gives 00 here, and 0 gives 01 for the second port below.
    EXPECT_EQ(Spaced(record), Spaced("01 02 08 45 80 25 00 00 01 01 45 23 2C 01 00 00 05 00 00 00 06 00 00 00"
                                     "07 00 40 00 00 01 04 10 0A 03 0A 00"));

    CPortCom cut = UsedPort(0);
    cut.m_KeepRetrying = 0;
    cut.m_SerialType = 2;
    cut.m_BaudIndex = 8;
    cut.m_DataBitsIndex = 0;
    cut.m_ParityIndex = 1;
    cut.m_StopBitsIndex = 1;
    cut.m_PanelIsSlave = 0;
    const QByteArray second = Compiled(cut);
    // Serial type 2 is written as 1, parity position 1 as 4F, the letter O, and baud position 8 as
    // 6C DC 02 00, which is 187500.
    EXPECT_EQ(Spaced(second.left(10)), Spaced("00 01 07 4F 6C DC 02 00 02 00"));
    EXPECT_EQ(second.at(35), 1) << "cut off after the retries";
    EXPECT_TRUE(fixture.Messages().isEmpty());
}

TEST(CPortComTest, UnusedPortCompilesNothingAndWritesTwoWords)
{
    CPortCom unused = UsedPort(2);
    unused.m_Used = 0;
    EXPECT_TRUE(Compiled(unused).isEmpty());

    const QByteArray bytes = StoreArchive([&](CArchive& ar) { unused.Serialize(ar); });
    EXPECT_EQ(Spaced(bytes), Spaced("01 00 00 00 00 00 00 00"));

    // Reading an unused port keeps every other member.
    CPortCom target = UsedPort(2);
    target.m_ProtocolId = 77;
    LoadArchive(bytes, [&](CArchive& ar) { target.Serialize(ar); });
    EXPECT_EQ(target.m_Used, 0u);
    EXPECT_EQ(target.m_ProtocolId, 77u);
    EXPECT_EQ(target.m_BaudIndex, 3u);
}

TEST(CPortComTest, UsedPortRoundTripsEveryMember)
{
    const CPortCom port = UsedPort(1);
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { CPortCom(port).Serialize(ar); });
    // One version word and 21 members of four bytes each; storing another member changes this
    // size.
    ASSERT_EQ(bytes.size(), 4 * 22);
    EXPECT_EQ(Spaced(bytes.left(16)), Spaced("01 00 00 00 01 00 00 00 01 00 00 00 45 23 01 00"))
        << "version, used, then the port number first";
    CPortCom back;
    LoadArchive(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(Spaced(Compiled(back)), Spaced(Compiled(port)));
    // Compile drops the upper half of these two members, so equal compiled records alone would not
    // show that the archive kept them whole.
    EXPECT_EQ(back.m_ProtocolId, 0x12345u);
    EXPECT_EQ(back.m_PanelStation, 0x10007u);
}

TEST(CPortComTest, SwapSettingsKeepsThePortNumbers)
{
    CPortCom a = UsedPort(0);
    CPortCom b;
    b.m_PortNumber = 1;
    a.SwapSettings(b);
    EXPECT_EQ(a.m_PortNumber, 0u);
    EXPECT_EQ(a.m_Used, 0u);
    EXPECT_TRUE(Compiled(a).isEmpty());
    EXPECT_EQ(b.m_PortNumber, 1u);
    EXPECT_EQ(Compiled(b).at(0), 1);
    EXPECT_EQ(b.m_ProtocolId, 0x12345u);
    b.SwapSettings(a);
    EXPECT_EQ(Compiled(a).at(0), 0);
    EXPECT_EQ(a.m_Retries, 10u);
}

TEST(CPortComTest, HasRegistersNeedsAUsedPortWithRegisterTypes)
{
    LibraryFixture fixture;
    ASSERT_EQ(g_PortPlcDefine[1].Load(fixture.Write(
                  "p.CFG", ProtocolXml(1, "P",
                                       RegAddrXml(1, "D", "WORD",
                                                  "<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"NONE\"/>")))),
              1);
    CPortCom port = UsedPort(1);
    EXPECT_EQ(port.HasRegisters(), 1);
    port.m_Used = 0;
    EXPECT_EQ(port.HasRegisters(), 0);
    CPortCom other = UsedPort(0);
    EXPECT_EQ(other.HasRegisters(), 0) << "port 0 has an empty definition";
    CPortCom outside = UsedPort(5);
    EXPECT_EQ(outside.HasRegisters(), 0);
    // The table is global and outlives the test, so the definition is removed here; the same
    // settings then answer 0.
    ClearPortPlcDefines();
    EXPECT_EQ(UsedPort(1).HasRegisters(), 0);
}

TEST(CPortCanTest, ProjectFileRecord)
{
    CPortCan can;
    EXPECT_EQ(can.m_PortNumber, 3u);
    EXPECT_EQ(Spaced(StoreArchive([&](CArchive& ar) { can.Serialize(ar); })), Spaced("01000000 00000000"));
    can.m_Used = 1;
    can.m_ProtocolId = 30;
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { can.Serialize(ar); });
    EXPECT_EQ(Spaced(bytes), Spaced("01000000 01000000 03000000 1E000000"));
    CPortCan back;
    LoadArchive(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.m_Used, 1u);
    EXPECT_EQ(back.m_ProtocolId, 30u);
    CByteArray image;
    back.Compile(image);
    EXPECT_TRUE(image.IsEmpty());
}

} // namespace
