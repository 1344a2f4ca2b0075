/*
 * Checks how an address turns into its 12-byte compiled record and into its project-file record,
 * and how it follows the project's ports. The fixture loads small protocol files into the global
 * port definitions, where an address finds its register type by port, width and name. Expected
 * records are written as hex and compared as spaced text. The tests that need a current project
 * point the global at a local one, so the order matters: the project is set before the address is
 * constructed.
 */
#include "CAddr.h"
#include "CArchive.h"
#include "CByteArray.h"
#include "CPLCDefine.h"
#include "CWX700Project.h"
#include "LibraryFixture.h"
#include "PortPlcDefines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Spaces are only for reading, so expectations may be grouped by byte or by field.
QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

// Record bytes as spaced hex text, so failures show them readably.
std::string Bytes(const AddrRecord& a_Record)
{
    CByteArray bytes;
    a_Record.AppendTo(bytes);
    return bytes.Bytes().toHex(' ').toStdString();
}

std::string Spaced(const char* a_Hex)
{
    // Going through bytes evens out spacing and letter case: "03FF" and "03 ff" both come out as
    // "03 ff".
    return Hex(a_Hex).toHex(' ').toStdString();
}

// Sets the fields that depend on the width together: only a bit address gets a bit part, and a
// double word gets length 2. Fields not set here, such as the station, keep what the default
// constructor gave them, so a current project would influence them.
CAddr Address(quint32 a_Width, qint32 a_Port, const QString& a_Name, quint32 a_Word, quint32 a_Bit = 0)
{
    CAddr a;
    a.m_Width = a_Width;
    a.m_Port = a_Port;
    a.m_RegName = a_Name;
    a.m_WordAddr = a_Word;
    a.m_HasBit = a_Width == CAddr::Bit ? 1 : 0;
    a.m_Bit = a_Bit;
    a.m_Length = a_Width == CAddr::DoubleWord ? 2 : 1;
    return a;
}

// Port 1 speaks a protocol with a few register types; port 0 one without any
// (the panel as Modbus slave); ports 2 and 3 have no protocol.
class CAddrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QByteArray registers =
            RegAddrXml(7, "D", "WORD", "<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"NONE\"/>")
            + RegAddrXml(8, "VD", "DWORD", "<Master Type=\"DEC\" Mode=\"BYTE\"/><Slave Type=\"NONE\"/>",
                         "BigEndian=\"1\"")
            + RegAddrXml(9, "C32", "DWORD", "<Master Type=\"DEC\" Mode=\"DWORD\"/><Slave Type=\"NONE\"/>")
            + RegAddrXml(10, "M", "BIT", "<Master Type=\"DEC\" Mode=\"BIT\"/><Slave Type=\"NONE\"/>")
            + RegAddrXml(11, "I", "BIT", "<Master Type=\"DEC\" Mode=\"BYTE\"/><Slave Type=\"OCT\" Length=\"3\"/>")
            + RegAddrXml(12, "W", "BIT", "<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"HEX\" Length=\"32\"/>")
            + RegAddrXml(13, "DW", "WORD", "<Master Type=\"DEC\" Mode=\"DWORD\"/><Slave Type=\"NONE\"/>")
            + RegAddrXml(14, "Q", "WORD", "<Master Type=\"DEC\" Mode=\"NIBBLE\"/><Slave Type=\"NONE\"/>");
        // The default station is 5 here and 9 on port 0, so a test can tell which port's protocol
        // supplied it.
        ASSERT_EQ(g_PortPlcDefine[1].Load(m_Fixture.Write(
                      "plc.CFG", ProtocolXml(3, "PLC", registers,
                                             "<StationNumber><Max>31</Max><Min>0</Min><Default>5</Default>"
                                             "</StationNumber>"))),
                  1);
        ASSERT_EQ(g_PortPlcDefine[0].Load(m_Fixture.Write(
                      "slave.CFG", ProtocolXml(2, "Slave", {},
                                               "<Droit Position=\"Slave\"/><StationNumber><Default>9</Default>"
                                               "</StationNumber>"))),
                  1);
        // Drops whatever loading reported, so that an empty message list in a test speaks for the
        // address code alone.
        m_Fixture.ClearMessages();
    }

    void TearDown() override
    {
        // Definitions, flags and project pointer are shared by the whole process. Some tests point
        // g_CurrentProject at a local variable, so it has to be cleared before the next test
        // constructs an address.
        ClearPortPlcDefines();
        std::fill(std::begin(g_PortChanged), std::end(g_PortChanged), 0);
        g_CurrentProject = nullptr;
    }

    LibraryFixture m_Fixture;
};

TEST_F(CAddrTest, PanelRegisterRecords)
{
    // A panel bit is compiled as one number, word x 16 + bit: 3 x 16 + 5 = 53 = 0x35 and 511 x 16
    // + 15 = 8191 = 0x1FFF. Port -1 shows as FF in the third byte, and the address fills the last
    // four bytes, low byte first.
    const struct {
        CAddr addr;
        const char* bytes;
    } cases[] = {
        {Address(CAddr::Bit, -1, "LW.B", 3, 5), "03 00 FF 00 F9 00 01 00 35 00 00 00"},
        {Address(CAddr::Bit, -1, "RW.B", 511, 15), "03 00 FF 00 F8 00 01 00 FF 1F 00 00"},
        {Address(CAddr::Word, -1, "LW", 100), "03 00 FF 00 FF 22 01 00 64 00 00 00"},
        {Address(CAddr::Word, -1, "RW", 511), "03 00 FF 00 FE 22 01 00 FF 01 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bytes(c.addr.BuildRecord()), Spaced(c.bytes)) << c.addr.m_RegName.toStdString();

    // The panel's registers carry no station and no big-endian flag.
    CAddr bcd = Address(CAddr::Word, -1, "LW", 1);
    bcd.m_Station = 7;
    bcd.m_Code = 1;
    // The 80 in the second byte comes from m_Code; station 7 leaves the fourth byte at 00.
    EXPECT_EQ(Bytes(bcd.BuildRecord()), Spaced("03 80 FF 00 FF 22 01 00 01 00 00 00"));
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());
}

TEST_F(CAddrTest, PlcRegisterRecords)
{
    CAddr bcdWord = Address(CAddr::Word, 1, "D", 1000);
    bcdWord.m_Code = 1;
    bcdWord.m_Station = 2;
    bcdWord.m_Length = 3;

    CAddr dword = Address(CAddr::DoubleWord, 1, "VD", 100);
    dword.m_Station = 300; // kept as its low 8 bits

    // 10 + 2 x 100000 = 200010 = 0x30D4A, stored low byte first as 4A 0D 03 00.
    CAddr indexedWord = Address(CAddr::Word, 1, "D", 10);
    indexedWord.m_HasIndex = 1;
    indexedWord.m_Index = 2;

    // (2 << 3) + 5 = 21, and index 1 adds 800000: 800021 = 0xC3515, stored as 15 35 0C 00.
    CAddr indexedBit = Address(CAddr::Bit, 1, "I", 2, 5);
    indexedBit.m_HasIndex = 1;
    indexedBit.m_Index = 1;

    const struct {
        CAddr addr;
        const char* bytes;
    } cases[] = {
        // flags BCD, port 1, station 2, id 7, type (2 << 4) + 2, count 3, address 1000
        {bcdWord, "03 80 01 02 07 22 03 00 E8 03 00 00"},
        // big-endian, station 300 & 0xFF, id 8, type (1 << 4) + 4, count 2 / 2
        {dword, "03 01 01 2C 08 14 01 00 64 00 00 00"},
        // 10 + 2 x 100000
        {indexedWord, "03 00 01 00 07 22 01 00 4A 0D 03 00"},
        // (2 << 3) + 5 + 1 x 800000; a bit register numbered by bytes has type (1 << 4) + 0
        {indexedBit, "03 00 01 00 0B 10 01 00 15 35 0C 00"},
        // a bit register numbered by bits: no bit part, type 0
        {Address(CAddr::Bit, 1, "M", 40), "03 00 01 00 0A 00 01 00 28 00 00 00"},
    };
    for (const auto& c : cases) {
        CAddr a = c.addr;
        // Address() gives each bit width a bit part, but M numbers single bits, so the flag is
        // taken away again.
        if (a.m_Width == CAddr::Bit && a.m_RegName == "M")
            a.m_HasBit = 0;
        EXPECT_EQ(Bytes(a.BuildRecord()), Spaced(c.bytes)) << a.m_RegName.toStdString();
    }
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());
}

TEST_F(CAddrTest, BitShiftsOfTheFullWidthAreDefined)
{
    // A 32-bit slave part shifts the word address out of the 32-bit field.
    CAddr a = Address(CAddr::Bit, 1, "W", 5, 3);
    // (5 << 32) + 3 leaves 3 in the low 32 bits. A plain 32-bit shift by 32 is undefined in C++; a
    // processor that ignores the high bits of the count would give 5 + 3 = 8.
    EXPECT_EQ(a.BuildRecord().m_Address, 3u);
    // A large index wraps as unsigned 32-bit arithmetic does.
    CAddr b = Address(CAddr::Word, 1, "D", 0);
    b.m_HasIndex = 1;
    b.m_Index = 50000;
    // 50000 x 100000 = 5000000000, which leaves 705032704 after taking off 2^32.
    EXPECT_EQ(b.BuildRecord().m_Address, static_cast<quint32>(50000ull * 100000ull));
}

TEST_F(CAddrTest, UnknownPanelNameIsReportedByBothRoutines)
{
    const CAddr a = Address(CAddr::Word, -1, "XW", 1);
    const AddrRecord r = a.BuildRecord();
    EXPECT_EQ(r.m_RegisterId, 0);
    // A known panel word has type 0x22: the unit 2 in the high four bits and the value part 2 in
    // the low ones. Here only 2 << 4 remains.
    EXPECT_EQ(r.m_RegisterType, 0x20) << "no value part; the unit of a panel word stays";
    // Id and type are looked up separately and each lookup reports for itself, hence two messages,
    // in the order of the lookups.
    EXPECT_EQ(m_Fixture.Messages(),
              (QStringList{"[CAddr::GetRegIdForRegPrm]Not support this register type: XW",
                           "[CAddr::GetRegTypeForRegPrm]Not support this register type: XW"}));
}

TEST_F(CAddrTest, CompileFallsBackToThePanelForUnknownPlcRegisters)
{
    // The fall-back is the panel's first address of the same kind, LW 0 for a word and LW.B 0 for
    // a bit, so number 40 is lost. No message is expected for it.
    const struct {
        CAddr addr;
        const char* bytes;
    } cases[] = {
        {Address(CAddr::Word, 1, "ZZ", 40), "03 00 FF 00 FF 22 01 00 00 00 00 00"},
        {Address(CAddr::Bit, 1, "D", 40, 1), "03 00 FF 00 F9 00 01 00 00 00 00 00"}, // D is no bit register
        {Address(CAddr::Word, 2, "D", 40), "03 00 FF 00 FF 22 01 00 00 00 00 00"},   // port 2 has no protocol
        {Address(CAddr::Word, 7, "D", 40), "03 00 FF 00 FF 22 01 00 00 00 00 00"},   // no such port
        {Address(CAddr::Word, 1, "D", 40), "03 00 01 00 07 22 01 00 28 00 00 00"},   // known: compiled as is
    };
    CByteArray image;
    QByteArray expected;
    for (const auto& c : cases) {
        // Compile may rewrite the address, so it works on a copy. All records go into one image,
        // which also shows that each adds exactly its 12 bytes.
        CAddr a = c.addr;
        a.Compile(image);
        expected += Hex(c.bytes);
    }
    EXPECT_EQ(image.Bytes().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());
}

TEST_F(CAddrTest, DefaultAddressesFollowTheCurrentProject)
{
    EXPECT_EQ(CAddr().m_Port, -1) << "no current project";
    EXPECT_EQ(CAddr().m_RegName, "LW.B");

    CWX700Project project;
    g_CurrentProject = &project;
    const CAddr none;
    EXPECT_EQ(none.m_Port, -1) << "no used port";

    // Two ports are used, COM 1 and CAN; the address is expected to take the first of them.
    project.GetPortCom(1)->m_Used = 1;
    project.GetPortCan()->m_Used = 1;
    CAddr word;
    word.Init(CAddr::DoubleWord, 0);
    EXPECT_EQ(word.m_Port, 1);
    EXPECT_EQ(word.m_Station, 5u) << "the protocol's default station";
    // Port and station follow the project, but the name is still the panel's default LW, with the
    // bit part gone because the width is no longer a bit.
    EXPECT_EQ(word.m_RegName, "LW");
    EXPECT_EQ(word.m_HasBit, 0u);
    EXPECT_EQ(word.m_Length, 2u);

    // With 1 as second argument Init stays on the panel although port 1 is in use, and the station
    // is 0.
    CAddr panel;
    panel.Init(CAddr::Word, 1);
    EXPECT_EQ(panel.m_Port, -1);
    EXPECT_EQ(panel.m_Station, 0u);

    project.GetPortCom(1)->m_Used = 0;
    EXPECT_EQ(CAddr().m_Port, 3) << "the CAN port comes last";
}

TEST_F(CAddrTest, DefaultAddressOnAPortWithoutRegisterTypesCompilesToThePanel)
{
    CWX700Project project;
    project.GetPortCom(0)->m_Used = 1;
    g_CurrentProject = &project;

    CAddr a;
    ASSERT_EQ(a.m_Port, 0);
    EXPECT_EQ(a.m_Station, 9u);
    // Port 0 has a protocol, but its file lists no register types, so LW.B finds none and the
    // calls below have to work with a null definition.
    EXPECT_EQ(a.FindRegDef(), nullptr);
    // Built directly (as the event and transfer comparisons do), the record is
    // defined: no register type means id 0, no unit and no bit shift.
    EXPECT_EQ(Bytes(a.BuildRecord()), Spaced("03 00 00 09 00 00 01 00 00 00 00 00"));
    EXPECT_EQ(a.GetRegisterCount(), 0u);

    CByteArray image;
    a.Compile(image);
    // After Compile the record is a panel one: port FF, station 0 and the id of LW.B, where the
    // direct record above kept port 0 and station 9.
    EXPECT_EQ(image.Bytes().toHex(' ').toStdString(), Spaced("03 00 FF 00 F9 00 01 00 00 00 00 00"));
    EXPECT_EQ(a.m_Port, -1) << "the fall-back stays in the project";

    // A new address is needed because Compile has moved the first one to the panel.
    CAddr word;
    word.Init(CAddr::Word, 0);
    word.m_WordAddr = 12;
    word.m_Bit = 3;
    word.m_HasBit = 1;
    EXPECT_EQ(word.BuildRecord().m_Address, 15u) << "(12 << 0) + 3 without a register type";
    EXPECT_EQ(word.GetRegisterCount(), 1u);
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());
}

TEST_F(CAddrTest, RegisterCountByUnit)
{
    // On a PLC port the count is the value's size in register units: VD needs 32 / 8 = 4, C32
    // needs 32 / 32 = 1. A 16-bit word in the 32-bit DW still takes 1. Bit addresses give 0, and a
    // panel double word gives 1.
    const struct {
        quint32 width;
        qint32 port;
        const char* name;
        quint32 count;
    } cases[] = {
        {CAddr::Word, -1, "LW", 1},         {CAddr::DoubleWord, -1, "LW", 1}, {CAddr::Bit, -1, "LW.B", 0},
        {CAddr::Word, 1, "D", 1},           {CAddr::DoubleWord, 1, "VD", 4},  // byte-numbered: 4 bytes
        {CAddr::DoubleWord, 1, "C32", 1},   {CAddr::Word, 1, "DW", 1},        // a word in a double-word register
        {CAddr::Bit, 1, "M", 0},            {CAddr::Word, 1, "Q", 1},         // unknown unit: one register
    };
    for (const auto& c : cases)
        EXPECT_EQ(Address(c.width, c.port, c.name, 0).GetRegisterCount(), c.count) << c.name << " " << c.width;

    // A word value on a register numbered by bits spans 16 of them.
    CAddr bits = Address(CAddr::Word, 1, "M", 0);
    EXPECT_EQ(bits.FindRegDef(), nullptr) << "M is a bit register only";
    CPLCDefine& define = g_PortPlcDefine[1];
    // This changes the global definition of port 1 in mid-test; TearDown empties it, so later
    // tests do not see KM and KMD.
    ASSERT_EQ(define.Load(m_Fixture.Write("bits.CFG",
                                          ProtocolXml(4, "B",
                                                      RegAddrXml(1, "KM", "WORD",
                                                                 "<Master Type=\"DEC\" Mode=\"BIT\"/>"
                                                                 "<Slave Type=\"NONE\"/>")
                                                          + RegAddrXml(2, "KMD", "DWORD",
                                                                       "<Master Type=\"DEC\" Mode=\"BIT\"/>"
                                                                       "<Slave Type=\"NONE\"/>")))),
              1);
    // One register number stands for one bit here, so the counts equal the value sizes: 16 / 1 and
    // 32 / 1.
    EXPECT_EQ(Address(CAddr::Word, 1, "KM", 0).GetRegisterCount(), 16u);
    EXPECT_EQ(Address(CAddr::DoubleWord, 1, "KMD", 0).GetRegisterCount(), 32u);
}

TEST_F(CAddrTest, SwapAndRevalidatePorts)
{
    for (qint32 port : {-1, 0, 1, 2, 3}) {
        CAddr a = Address(CAddr::Word, port, "D", 4);
        a.SwapPort(0, 1);
        // 0 becomes 1 and 1 becomes 0; -1, 2 and 3 stay as they are.
        EXPECT_EQ(a.m_Port, port == 0 ? 1 : port == 1 ? 0 : port) << port;
        // Swapping a port with itself has to change nothing, also for an address on that very
        // port.
        a.SwapPort(2, 2);
        EXPECT_EQ(a.m_Port, port == 0 ? 1 : port == 1 ? 0 : port) << port;
    }

    // Only port 1 is marked as changed. Its address turns into the default panel address of the
    // same width and loses word 8, while the one on port 2 keeps port and word.
    g_PortChanged[1] = 1;
    CAddr changed = Address(CAddr::DoubleWord, 1, "VD", 8);
    changed.RevalidatePort();
    EXPECT_EQ(changed.m_Port, -1);
    EXPECT_EQ(changed.m_RegName, "LW");
    EXPECT_EQ(changed.m_Length, 2u);
    EXPECT_EQ(changed.m_WordAddr, 0u);
    CAddr kept = Address(CAddr::Word, 2, "D", 8);
    kept.RevalidatePort();
    EXPECT_EQ(kept.m_Port, 2);
    EXPECT_EQ(kept.m_WordAddr, 8u);
}

TEST_F(CAddrTest, ProjectFileRecord)
{
    CAddr a = Address(CAddr::Word, 1, "D", 0x1234);
    a.m_Station = 2;
    a.m_RegName2 = "x";
    a.m_Code = 1;
    a.m_HasIndex = 1;
    a.m_Index = 3;
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { a.Serialize(ar); });
    // The record starts with version 2, width 1, port 1 and station 2. Each name is FF FE FF, a
    // length byte and UTF-16 text. The last eight bytes are the index flag and index 3.
    EXPECT_EQ(bytes.toHex(' ').toStdString(),
              Spaced("02000000 01000000 01000000 02000000 FFFEFF01 4400 FFFEFF01 7800 34120000 00000000 00000000"
                     "01000000 01000000 01000000 03000000"));

    CAddr back;
    LoadArchive(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.BuildRecord(), a.BuildRecord());
    EXPECT_EQ(back.m_RegName2, "x");

    // Version 1 has no index fields.
    QByteArray v1 = bytes.left(bytes.size() - 8);
    // The version is a 32-bit number stored low byte first, so changing the first byte turns 2
    // into 1.
    v1[0] = 1;
    CAddr old;
    // Set beforehand to show that loading a version 1 record clears the index instead of leaving
    // old values.
    old.m_HasIndex = 1;
    old.m_Index = 9;
    LoadArchive(v1, [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_EQ(old.m_HasIndex, 0u);
    EXPECT_EQ(old.m_Index, 0u);
    EXPECT_EQ(old.m_WordAddr, 0x1234u);
    EXPECT_EQ(old.m_Port, 1);
}

TEST_F(CAddrTest, NegativePortRoundTrips)
{
    const CAddr a = Address(CAddr::Bit, -1, "RW.B", 2, 1);
    const QByteArray bytes = StoreArchive([&](CArchive& ar) { CAddr(a).Serialize(ar); });
    // The port follows the 4-byte version and the 4-byte width; -1 is stored with all bits set.
    EXPECT_EQ(bytes.mid(8, 4), Hex("FFFFFFFF"));
    CAddr back;
    // Without a project a new address already has port -1, so another value is needed to show that
    // loading writes the field.
    back.m_Port = 2;
    LoadArchive(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.m_Port, -1);
    EXPECT_EQ(back.m_RegName, "RW.B");
}

} // namespace
