/*
 * Checks how a PLC protocol file becomes a CPLCDefine: root values, serial defaults and timing,
 * register types with their bit parts, and the lookups by name. Tests assemble XML from
 * ProtocolXml and RegAddrXml pieces, write it through the fixture and load it into one shared
 * m_Define. A good load replaces the whole definition, while a refused one leaves it untouched, so
 * several tests first load a baseline with identifier 5 and then look for traces of the second
 * file.
 */
#include "CPLCDefine.h"
#include "LibraryFixture.h"

#include <gtest/gtest.h>

namespace {

// Neither mask has a bit part. The two spellings, "NONE" here and "none" below, exercise the
// comparison that ignores case.
const QByteArray kWordMask = "<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"NONE\"/>";
const QByteArray kBitMask = "<Master Type=\"DEC\" Mode=\"BIT\"/><Slave Type=\"none\"/>";

class CPLCDefineTest : public ::testing::Test
{
protected:
    // Loads a protocol file of the given registers into m_Define.
    int Load(const QByteArray& a_Registers, const QByteArray& a_RootExtra = {})
    {
        // The identifier is fixed at 5, which the refusal tests later expect to find unchanged.
        return m_Define.Load(m_Fixture.Write("p.CFG", ProtocolXml(5, "P", a_Registers, a_RootExtra)));
    }

    LibraryFixture m_Fixture;
    CPLCDefine m_Define;
};

TEST_F(CPLCDefineTest, ReadsEveryRootValue)
{
    const QByteArray root = R"(
        <SupportPLC><PLC>FX2N</PLC><PLC> FX3U </PLC></SupportPLC>
        <StationNumber><Max>31</Max><Min>1</Min><Default>2</Default></StationNumber>
        <Droit Position="slave"/>)";
    // The fixture's SerialPort holds only the defaults; give a full one instead.
    const QByteArray file = R"(<?xml version="1.0"?>
        <X ID="77" PLCName="My PLC">)" + root + R"(
        <SerialPort>
          <PLCResponceTimeout>300</PLCResponceTimeout><ProtocolTimeout1>4</ProtocolTimeout1>
          <ProtocolTimeout2>6</ProtocolTimeout2><PackegMaxWord>64</PackegMaxWord>
          <PackegMaxBit>256</PackegMaxBit><WordsBrokeInterval>5</WordsBrokeInterval>
          <BitsBrokeInterval>16</BitsBrokeInterval><CommunicationInterval>20</CommunicationInterval>
          <DefaultParam><Type>rs485-4</Type><Baud>19200</Baud><ByteSize>7</ByteSize>
            <Parity>2</Parity><StopBits>2</StopBits></DefaultParam>
        </SerialPort></X>)";
    // Loads directly instead of through the helper, because this text is already a whole file and
    // must not be wrapped by ProtocolXml.
    ASSERT_EQ(m_Define.Load(m_Fixture.Write("full.CFG", file)), 1);
    EXPECT_EQ(m_Define.GetId(), 77);
    EXPECT_EQ(m_Define.GetName(), "My PLC");
    // The blanks around FX3U in the file are trimmed.
    EXPECT_EQ(m_Define.GetSupportPlc(), (QStringList{"FX2N", "FX3U"}));
    EXPECT_EQ(m_Define.GetStationMax(), 31);
    EXPECT_EQ(m_Define.GetStationMin(), 1);
    EXPECT_EQ(m_Define.GetStationDefault(), 2);
    // The position is matched ignoring case: "slave" works here, and a later test uses "Slave".
    EXPECT_EQ(m_Define.IsPanelSlave(), 1);
    const SerialDefaults& d = m_Define.GetSerialDefaults();
    // Most of these are list positions, not the values in the file: rs485-4 becomes 2, 19200 baud
    // becomes 4, 7 data bits become 0 and 2 stop bits become 1. Parity 2 stays 2.
    EXPECT_EQ((std::vector<int>{d.m_SerialType, d.m_BaudIndex, d.m_DataBitsIndex, d.m_Parity, d.m_StopBitsIndex}),
              (std::vector<int>{2, 4, 0, 2, 1}));
    const ProtocolTiming& t = m_Define.GetTiming();
    // All eight values differ, so two swapped fields could not go unnoticed.
    EXPECT_EQ((std::vector<int>{t.m_ResponseTimeout, t.m_ProtocolTimeout1, t.m_ProtocolTimeout2, t.m_PacketMaxWord,
                                t.m_PacketMaxBit, t.m_WordsBrokeInterval, t.m_BitsBrokeInterval,
                                t.m_CommunicationInterval}),
              (std::vector<int>{300, 4, 6, 64, 256, 5, 16, 20}));
    // The file has no register elements, and it still loads.
    EXPECT_EQ(m_Define.HasRegisters(), 0);
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());
}

TEST_F(CPLCDefineTest, SlavePartAndSubIndex)
{
    ASSERT_EQ(Load(RegAddrXml(1, "N", "WORD", kBitMask)
                   + RegAddrXml(2, "B", "BIT", "<Master Type=\"HEX\" Mode=\"WORD\"/><Slave Type=\"dec\" Length=\"4\"/>",
                                "BigEndian=\"1\"", 0, 4095)
                   + RegAddrXml(3, "E", "BIT", "<Master Type=\"DEC\" Mode=\"BIT\"/><Slave Type=\"NONE\"/>",
                                "BigEndian=\"2\"")
                   + RegAddrXml(4, "OD", "DWORD", "<Master Type=\"HEX\" Mode=\"DWORD\"/><Slave Type=\"NONE\"/>",
                                "SubIndexType=\"HEX\" SubIndexMin=\"1\" SubIndexMax=\"255\"")),
              1);
    // The first argument picks the group to search: 1 for bit registers, 0 for words and double
    // words together.
    const RegisterType* n = m_Define.FindRegister(0, "N");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->m_HasSlave, 0) << "slave type \"none\" in any case means no bit part";
    EXPECT_EQ(n->m_SlaveMax, 0);
    EXPECT_EQ(n->m_HasSubIndex, 0);
    // The unit follows the master's Mode, not the register's own width: BIT gives 0, WORD gives 2
    // and DWORD gives 3. Register B below is a bit register with a WORD master and so has unit 2.
    EXPECT_EQ(n->m_MasterUnit, 0);

    const RegisterType* b = m_Define.FindRegister(1, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_HasSlave, 1);
    EXPECT_EQ(b->m_SlaveLength, 4);
    EXPECT_EQ(b->m_SlaveMin, 0);
    // Four bits give the range 0 to 2^4 - 1 = 15.
    EXPECT_EQ(b->m_SlaveMax, 15);
    // Radix codes are 1 for decimal and 2 for hexadecimal. The slave's "dec" is accepted in lower
    // case, and the master of this register is HEX.
    EXPECT_EQ(b->m_SlaveDataMode, 1);
    EXPECT_EQ(b->m_MasterDataMode, 2);
    EXPECT_EQ(b->m_MasterUnit, 2);
    EXPECT_EQ(b->m_BigEndian, 1);
    EXPECT_EQ(b->m_MaxAddress, 4095);

    EXPECT_EQ(m_Define.FindRegister(1, "E")->m_BigEndian, 0) << "only exactly 1 sets the big-endian flag";

    const RegisterType* od = m_Define.FindRegister(0, "OD");
    ASSERT_NE(od, nullptr);
    // A double word has address width 2, yet it is looked up in the same group as words.
    EXPECT_EQ(od->m_AddressWidth, 2);
    // The flag is set here by the SubIndex attributes; register N, which has none, has it at 0.
    EXPECT_EQ(od->m_HasSubIndex, 1);
    EXPECT_EQ(od->m_SubIndexDataMode, 2);
    EXPECT_EQ(od->m_SubIndexMin, 1);
    EXPECT_EQ(od->m_SubIndexMax, 255);
    EXPECT_EQ(od->m_MasterUnit, 3);
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());
}

TEST_F(CPLCDefineTest, SlaveLengthGivesADefinedMaskForEveryLength)
{
    // The mask is 2^length - 1, so 3 gives 7 and 31 gives 0x7FFFFFFF. From 32 on all bits are set,
    // which reads as -1 in an int. That case needs its own handling, because shifting a 32-bit
    // value by 32 is undefined in C++. SlaveShift stays within 0..32, and a negative length counts
    // as 0.
    const struct {
        // Kept as text so that a length too large for an int can be written to the file.
        const char* length;
        int max;
        int shift;
    } cases[] = {
        {"0", 0, 0},       {"3", 7, 3},        {"16", 0xFFFF, 16},     {"31", 0x7FFFFFFF, 31},
        {"32", -1, 32},    {"40", -1, 32},     {"99999999999", -1, 32}, {"-3", 0, 0},
    };
    for (const auto& c : cases) {
        // The first literal is wrapped in QByteArray because two plain character pointers cannot
        // be joined with +.
        const QByteArray mask =
            QByteArray("<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"HEX\" Length=\"") + c.length + "\"/>";
        ASSERT_EQ(Load(RegAddrXml(1, "W", "BIT", mask)), 1) << c.length;
        const RegisterType* w = m_Define.FindRegister(1, "W");
        EXPECT_EQ(w->m_SlaveMax, c.max) << c.length;
        EXPECT_EQ(w->SlaveShift(), c.shift) << c.length;
    }
}

TEST_F(CPLCDefineTest, MissingSlaveCountsAsABitPartOfLengthZero)
{
    // Register A has no Slave element and B has one with an empty type. Neither says "none", so
    // both keep a bit part, with length 0 and therefore maximum 0.
    ASSERT_EQ(Load(RegAddrXml(1, "A", "WORD", "<Master Type=\"DEC\" Mode=\"WORD\"/>")
                   + RegAddrXml(2, "B", "WORD", "<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"\"/>")),
              1);
    for (const char* name : {"A", "B"}) {
        const RegisterType* r = m_Define.FindRegister(0, name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_HasSlave, 1) << name;
        EXPECT_EQ(r->m_SlaveLength, 0) << name;
        EXPECT_EQ(r->m_SlaveMax, 0) << name;
        EXPECT_EQ(r->m_SlaveDataMode, 1) << "an unknown radix reads as decimal";
    }
    // One message for each register, with nothing after the colon because the radix text is empty.
    // The load still succeeds.
    EXPECT_EQ(m_Fixture.Messages(), (QStringList{"TransDataMode Error: ", "TransDataMode Error: "}));
}

TEST_F(CPLCDefineTest, NamesListsAndMaps)
{
    // The names are chosen to collide: D is both a word and a double word, and M is a bit register
    // while m is a word. Q has a width the loader does not know.
    ASSERT_EQ(Load(RegAddrXml(1, "M", "BIT", kBitMask) + RegAddrXml(2, "D", "WORD", kWordMask)
                   + RegAddrXml(3, "X", "BIT", kBitMask) + RegAddrXml(4, "D", "DWORD", kWordMask)
                   + RegAddrXml(5, "R", "WORD", kWordMask) + RegAddrXml(6, "Q", "NIBBLE", kWordMask)
                   + RegAddrXml(7, "m", "WORD", kWordMask)),
              1);
    QStringList bits, words;
    m_Define.GetRegisterNames(1, bits);
    m_Define.GetRegisterNames(0, words);
    EXPECT_EQ(bits, (QStringList{"M", "X"}));
    EXPECT_EQ(words, (QStringList{"D", "R", "m", "D"})) << "words in file order, then double words";
    // The argument here is an address width, 1 for words and 2 for double words. In
    // GetRegisterNames and FindRegister a 1 means bit registers, so the two must not be mixed up.
    // The three words are D, R and m.
    EXPECT_EQ(m_Define.GetRegisters(1).size(), 3);
    EXPECT_EQ(m_Define.GetRegisters(2).size(), 1);

    EXPECT_EQ(m_Define.FindRegister(0, "D")->m_AddressWidth, 2) << "the later type of one name wins the map";
    EXPECT_EQ(m_Define.FindRegister(0, "D")->m_Id, 4);
    EXPECT_EQ(m_Define.FindRegister(1, "M")->m_Id, 1);
    EXPECT_EQ(m_Define.FindRegister(0, "M"), nullptr) << "a bit register is not a word register";
    EXPECT_EQ(m_Define.FindRegister(0, "m")->m_Id, 7) << "names compare with case";
    EXPECT_EQ(m_Define.FindRegister(1, "m"), nullptr);
    EXPECT_EQ(m_Define.FindRegister(0, "Q"), nullptr) << "an unknown width joins no list";
    // An unknown width drops that register with a message, but the rest of the file is still
    // loaded.
    EXPECT_EQ(m_Fixture.Messages(), QStringList{"TransAddressWidth Error: NIBBLE"});
    EXPECT_EQ(m_Define.HasRegisters(), 1);
}

TEST_F(CPLCDefineTest, LoadReplacesTheWholeDefinition)
{
    // Sets a register, a supported PLC and a station maximum, none of which the second file
    // mentions. Each must fall back to its empty value instead of surviving from here.
    ASSERT_EQ(Load(RegAddrXml(1, "D", "WORD", kWordMask),
                   "<SupportPLC><PLC>A</PLC></SupportPLC><StationNumber><Max>9</Max></StationNumber>"),
              1);
    ASSERT_EQ(m_Define.Load(m_Fixture.Write("q.CFG", ProtocolXml(6, "Q"))), 1);
    EXPECT_EQ(m_Define.GetId(), 6);
    EXPECT_TRUE(m_Define.GetSupportPlc().isEmpty());
    EXPECT_EQ(m_Define.GetStationMax(), 0);
    EXPECT_EQ(m_Define.FindRegister(0, "D"), nullptr);
    EXPECT_EQ(m_Define.HasRegisters(), 0);

    m_Define.Clear();
    // A cleared definition has identifier 0, which is also within the range a file may use.
    EXPECT_EQ(m_Define.GetId(), 0);
    EXPECT_TRUE(m_Define.GetName().isEmpty());
}

TEST_F(CPLCDefineTest, UnreadableFilesLeaveTheDefinitionUnchanged)
{
    ASSERT_EQ(Load(RegAddrXml(1, "D", "WORD", kWordMask)), 1);
    const QByteArray good = ProtocolXml(9, "Good", RegAddrXml(1, "D", "WORD", kWordMask));
    // The cuts run from an empty file to one lacking just its last three bytes. In the longest,
    // the register has probably been read before the error appears, so the loader must not touch
    // the current definition until the whole file has parsed.
    for (int cut : {0, 10, static_cast<int>(good.size()) / 2, static_cast<int>(good.size()) - 3}) {
        m_Fixture.ClearMessages();
        const QString path = m_Fixture.Write("cut.CFG", good.left(cut));
        EXPECT_EQ(m_Define.Load(path), 0) << cut;
        EXPECT_EQ(m_Fixture.Messages(), QStringList{"Error Load XML: " + path});
        EXPECT_EQ(m_Define.GetId(), 5);
        EXPECT_NE(m_Define.FindRegister(0, "D"), nullptr);
    }
    m_Fixture.ClearMessages();
    // A missing file gives the same message as a damaged one.
    EXPECT_EQ(m_Define.Load(m_Fixture.Path("missing.CFG")), 0);
    EXPECT_EQ(m_Fixture.Messages(), QStringList{"Error Load XML: " + m_Fixture.Path("missing.CFG")});
}

TEST_F(CPLCDefineTest, ValuesTheRecordsCannotHoldAreRefused)
{
    ASSERT_EQ(Load(RegAddrXml(1, "D", "WORD", kWordMask)), 1);
    // The protocol ID and the packet size must fit in 0..65535, while the station, the intervals
    // and a register's ID must fit in 0..255. A number too large for an int is reported as
    // 2147483647. The register message carries no range, and the comparison below is exact, so its
    // text ends at the value.
    const struct {
        QByteArray file;
        const char* what;
    } cases[] = {
        {ProtocolXml(70000, "P"), "ID = 70000 (0..65535)"},
        {ProtocolXml(-1, "P"), "ID = -1 (0..65535)"},
        {ProtocolXml(5, "P", {}, "<StationNumber><Max>300</Max></StationNumber>"),
         "StationNumber/Max = 300 (0..255)"},
        {ProtocolXml(5, "P", {}, "<SerialPort><CommunicationInterval>256</CommunicationInterval></SerialPort>"),
         "CommunicationInterval = 256 (0..255)"},
        {ProtocolXml(5, "P", {}, "<SerialPort><PackegMaxWord>99999999999</PackegMaxWord></SerialPort>"),
         "PackegMaxWord = 2147483647 (0..65535)"},
        {ProtocolXml(5, "P", {}, "<SerialPort><BitsBrokeInterval>-1</BitsBrokeInterval></SerialPort>"),
         "BitsBrokeInterval = -1 (0..255)"},
        {ProtocolXml(5, "P", RegAddrXml(256, "W", "WORD", kWordMask)), "REG_ADDR W ID = 256"},
    };
    for (const auto& c : cases) {
        m_Fixture.ClearMessages();
        const QString path = m_Fixture.Write("range.CFG", c.file);
        EXPECT_EQ(m_Define.Load(path), 0) << c.what;
        ASSERT_FALSE(m_Fixture.Messages().isEmpty());
        // Just the last message is compared, so the loader may report something else before it.
        EXPECT_EQ(m_Fixture.Messages().last(), "Value out of range in " + path + ": " + c.what);
        EXPECT_EQ(m_Define.GetId(), 5);
    }
    // A slave protocol's station is the panel's own, kept in 16 bits.
    m_Fixture.ClearMessages();
    // The same element was refused at 300 in the cases above. With the panel as slave, 1000 passes
    // because the wider limit applies, so the position must be known before the station is
    // checked.
    EXPECT_EQ(m_Define.Load(m_Fixture.Write("slave.CFG",
                                            ProtocolXml(5, "S", {},
                                                        "<Droit Position=\"Slave\"/><StationNumber><Max>1000</Max>"
                                                        "</StationNumber>"))),
              1);
}

} // namespace
