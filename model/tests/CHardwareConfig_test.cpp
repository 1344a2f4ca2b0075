/*
 * Checks how a hardware model is read from XML and how the library functions find models in a
 * folder. Tests write small files through a LibraryFixture, load them, then compare the fields and
 * the messages the fixture collected. The first fixture works on a private CHardwareConfig, so
 * repeated loads in one test show what carries over from the previous one. The second works on the
 * program-wide library and current model, which outlive a test, so the application folder is
 * redirected and those globals are emptied around the test body.
 */
#include "CHardwareConfig.h"
#include "HardwareLibrary.h"
#include "AppDir.h"
#include "LibraryFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a complete model file in which the identifier also appears in the name and description:
// ModelXml(4) gives "N4" and "Model 4". a_Screen replaces both resolution attributes, so a test
// can leave one out; a_Body goes after the screen element. The attribute spelling "discription" is
// the one the loader reads into m_Description, so keep it.
QByteArray ModelXml(int a_Id, const QByteArray& a_Body = {}, const QByteArray& a_Screen = "resolution_x=\"128\" resolution_y=\"64\"")
{
    return "<?xml version=\"1.0\"?><M version=\"3\" id=\"" + QByteArray::number(a_Id) + "\" name=\"N"
        + QByteArray::number(a_Id) + "\" discription=\"Model " + QByteArray::number(a_Id) + "\"><screen size=\"3.5\" "
        + a_Screen + " palette=\"1\"/>" + a_Body + "</M>";
}

class CHardwareConfigTest : public ::testing::Test
{
protected:
    // Returns the loader's own result, 1 for loaded and 0 for refused. Calls share m_Config, so a
    // second call tests replacement.
    int Load(const QByteArray& a_Xml) { return m_Config.Load(m_Fixture.Write("m.CFG", a_Xml)); }

    LibraryFixture m_Fixture;
    CHardwareConfig m_Config;
};

TEST_F(CHardwareConfigTest, ReadsTheModel)
{
    ASSERT_EQ(Load(ModelXml(4, R"(<hardware key="20" touch="TRUE" encoder="yes"/>
        <HWFile> fw1.bin </HWFile><HWFile_2>fw2.bin</HWFile_2>
        <keys><key id="1" text="F1"/><key id="0" text="none"/><key id="30" text="KEY"/></keys>)")),
              1);
    EXPECT_EQ(m_Config.m_Version, 3);
    EXPECT_EQ(m_Config.m_Id, 4);
    EXPECT_EQ(m_Config.m_Name, "N4");
    EXPECT_EQ(m_Config.m_Description, "Model 4");
    EXPECT_EQ(m_Config.m_ScreenSize, "3.5");
    EXPECT_EQ(m_Config.m_ResolutionX, 128);
    EXPECT_EQ(m_Config.m_ResolutionY, 64);
    EXPECT_EQ(m_Config.m_Palette, 1);
    // The count comes from the key attribute of the hardware element, not from the key list, which
    // has three entries here.
    EXPECT_EQ(m_Config.m_KeyCount, 20);
    EXPECT_EQ(m_Config.m_Touch, 1);
    EXPECT_EQ(m_Config.m_Encoder, 0) << "only \"true\" in any case sets a flag";
    // The blanks around the name in the file are trimmed.
    EXPECT_EQ(m_Config.m_HwFile, "fw1.bin");
    EXPECT_EQ(m_Config.m_HwFile2, "fw2.bin");
    // Keys with id 0 and with an id above the key count of 20 are kept too.
    ASSERT_EQ(m_Config.m_Keys.size(), 3);
    EXPECT_EQ(m_Config.m_Keys[1].m_Code, 0);
    EXPECT_EQ(m_Config.m_Keys[2].m_Name, "KEY");

    // This model has no hardware, file or key elements, so anything left from model 4 would show.
    ASSERT_EQ(Load(ModelXml(5)), 1);
    EXPECT_TRUE(m_Config.m_Keys.isEmpty()) << "the lists are refilled, not appended to";
    EXPECT_EQ(m_Config.m_HwFile2, "");
    EXPECT_EQ(m_Config.m_Touch, 0);
}

TEST_F(CHardwareConfigTest, PortsAreFilteredAndSorted)
{
    // Five of the ten ports survive. COM4 and Neg have numbers outside 0..3, "Big S" fails because
    // the type compares with case, "No flag" has no enabled serial flag, and usb is not an
    // accepted type. Flag values do ignore case: "enable" is enough for COM2.
    ASSERT_EQ(Load(ModelXml(1, R"(
        <port id="2" type="serial" devicename="COM2" rs232="enable"/>
        <port id="4" type="serial" devicename="COM4" rs232="Enable"/>
        <port id="1" type="Serial" devicename="Big S" rs232="Enable"/>
        <port id="0" type="serial" devicename="COM0" rs485-2="Enable" rs485-4="ENABLE"/>
        <port id="1" type="serial" devicename="No flag" rs232="Disable" can="Enable"/>
        <port id="3" type="can" devicename="CAN" can="Enable" rs232="Enable"/>
        <port id="1" type="serial" devicename="COM1" rs485-4="Enable"/>
        <port id="-1" type="can" devicename="Neg" can="Enable"/>
        <port id="2" type="usb" devicename="USB"/>
        <port id="1" type="serial" devicename="COM1b" rs232="Enable"/>)")),
              1);
    QStringList names;
    for (const HardwarePort& port : m_Config.m_Ports)
        names << port.m_DeviceName;
    // Ports are ordered by number, and equal numbers keep file order, so COM1 comes before COM1b.
    EXPECT_EQ(names, (QStringList{"COM0", "COM1", "COM1b", "COM2", "CAN"}));
    const HardwarePort& com0 = m_Config.m_Ports[0];
    EXPECT_EQ((std::vector<int>{com0.m_Rs232, com0.m_Rs485_2, com0.m_Rs485_4, com0.m_Can}),
              (std::vector<int>{0, 1, 1, 0}));
    const HardwarePort& can = m_Config.m_Ports[4];
    EXPECT_EQ((std::vector<int>{can.m_Rs232, can.m_Rs485_2, can.m_Rs485_4, can.m_Can}),
              (std::vector<int>{0, 0, 0, 1})) << "a type reads only its own flags";

    // Two ports have number 1 and the first one is returned. The argument is a port number, not a
    // list position: position 4 holds CAN, yet 4 finds nothing.
    EXPECT_EQ(m_Config.GetPortDeviceName(1), "COM1");
    EXPECT_EQ(m_Config.GetPortDeviceName(4), "");
    // The result is the port number 3, although CAN stands at position 4 of the list.
    EXPECT_EQ(m_Config.FindPortByDeviceName("CAN"), 3);
    EXPECT_EQ(m_Config.FindPortByDeviceName("can"), -1);
    EXPECT_EQ(m_Config.FindPortByDeviceName("COM4"), -1);
}

TEST_F(CHardwareConfigTest, RefusedFilesLeaveTheModelUnchanged)
{
    // Model 7 is the baseline. The refused files below carry id 8, so a partly applied load would
    // change m_Id.
    ASSERT_EQ(Load(ModelXml(7)), 1);
    // The first file is cut inside the root tag. A missing resolution_y reads as 0 and fails the
    // lower limit, and 99999999999 is held at the largest int instead of wrapping into the range.
    // For keys, 63 is the last accepted id, and the message names the key by its text.
    const struct {
        QByteArray xml;
        QString message;
    } cases[] = {
        {ModelXml(8).left(30), "Error Load XML: %1"},
        {"", "Error Load XML: %1"},
        {ModelXml(8, {}, "resolution_x=\"257\" resolution_y=\"64\""),
         "Value out of range in %1: screen/resolution_x = 257 (1..256)"},
        {ModelXml(8, {}, "resolution_x=\"192\""), "Value out of range in %1: screen/resolution_y = 0 (1..256)"},
        {ModelXml(8, {}, "resolution_x=\"99999999999\" resolution_y=\"64\""),
         "Value out of range in %1: screen/resolution_x = 2147483647 (1..256)"},
        {ModelXml(8, "<keys><key id=\"63\" text=\"A\"/><key id=\"64\" text=\"B\"/></keys>"),
         "Value out of range in %1: keys/key B id = 64 (0..63)"},
    };
    for (const auto& c : cases) {
        m_Fixture.ClearMessages();
        const QString path = m_Fixture.Write("bad.CFG", c.xml);
        EXPECT_EQ(m_Config.Load(path), 0) << c.message.toStdString();
        // Comparing the whole list also proves that a refusal gives exactly one message.
        EXPECT_EQ(m_Fixture.Messages(), QStringList{c.message.arg(path)});
        EXPECT_EQ(m_Config.m_Id, 7);
    }
    // The upper limit of 256 is inclusive in both directions.
    CHardwareConfig largest;
    EXPECT_EQ(largest.Load(m_Fixture.Write("big.CFG", ModelXml(9, {}, "resolution_x=\"256\" resolution_y=\"256\""))), 1);
}

TEST_F(CHardwareConfigTest, NewModelIsEmpty)
{
    const CHardwareConfig empty;
    // An identifier of -1 stands for no model, and a failed LoadCurrentHardware leaves the same
    // value.
    EXPECT_EQ(empty.m_Id, -1);
    EXPECT_EQ(empty.m_ResolutionX, 0);
    EXPECT_TRUE(empty.m_Ports.isEmpty());
    EXPECT_TRUE(empty.m_Name.isEmpty());
}

// The program-wide library, over a folder of its own.
class HardwareLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetAppDirOverride(m_Fixture.Dir());
        // A filled library is not scanned again, so entries from an earlier test would hide this
        // test's files.
        g_HardwareLibrary.clear();
    }
    void TearDown() override
    {
        g_HardwareLibrary.clear();
        // LoadCurrentHardware writes to this global, so it is reset here to keep one test's model
        // out of the next.
        g_CurrentHardware = CHardwareConfig();
        SetAppDirOverride({});
    }

    LibraryFixture m_Fixture;
};

TEST_F(HardwareLibraryTest, EntriesByIdentifierThenFileName)
{
    // Expected order is z, a, B: identifier 2 first, then the two files of identifier 5 by name
    // ignoring case. A plain byte comparison would put B before a. The .RVX file is skipped by its
    // extension, and broken.CFG gives a message but no entry.
    m_Fixture.Write("lib/hardware/z.CFG", ModelXml(2));
    m_Fixture.Write("lib/hardware/B.cfg", ModelXml(5, {}, "resolution_x=\"192\" resolution_y=\"64\""));
    m_Fixture.Write("lib/hardware/a.CFG", ModelXml(5));
    m_Fixture.Write("lib/hardware/broken.CFG", "<M");
    m_Fixture.Write("lib/hardware/a.RVX", "template");

    QStringList descriptions;
    GetHardwareDescriptions(descriptions);
    EXPECT_EQ(descriptions, (QStringList{"Model 2", "Model 5", "Model 5"}));
    EXPECT_EQ(m_Fixture.Messages(), QStringList{"Error Load XML: " + m_Fixture.Path("lib/hardware/broken.CFG")});

    CHardwareConfig config;
    ASSERT_EQ(LoadHardwareById(config, 5), 1);
    EXPECT_EQ(config.m_ResolutionX, 128) << "the first file in name order wins";
    // Position 2 is B.cfg, the second file of identifier 5, recognised by its width of 192.
    ASSERT_EQ(LoadHardwareByIndex(config, 2), 1);
    EXPECT_EQ(config.m_ResolutionX, 192);
    // A failed lookup returns 0 and leaves the caller's model as it was.
    EXPECT_EQ(LoadHardwareById(config, 3), 0);
    EXPECT_EQ(config.m_ResolutionX, 192);
    EXPECT_EQ(LoadHardwareByIndex(config, 3), 0);

    m_Fixture.Write("lib/hardware/late.CFG", ModelXml(1));
    // Descriptions are appended to the list passed in: three from the first call and three more
    // now. Had late.CFG been seen, there would be seven.
    GetHardwareDescriptions(descriptions);
    EXPECT_EQ(descriptions.size(), 6) << "files added later are not seen";
}

TEST_F(HardwareLibraryTest, AnEmptyFolderIsScannedAgain)
{
    QStringList descriptions;
    GetHardwareDescriptions(descriptions);
    EXPECT_TRUE(descriptions.isEmpty());
    m_Fixture.Write("lib/hardware/m.CFG", ModelXml(1));
    // An empty result does not count as a finished scan, so the new file is found without clearing
    // the library.
    GetHardwareDescriptions(descriptions);
    EXPECT_EQ(descriptions, QStringList{"Model 1"});
}

TEST_F(HardwareLibraryTest, CurrentModelNotInTheLibraryIsEmptiedAndReported)
{
    m_Fixture.Write("lib/hardware/m.CFG", ModelXml(1));
    ASSERT_EQ(LoadCurrentHardware(1), 1);
    EXPECT_EQ(g_CurrentHardware.m_Id, 1);
    EXPECT_TRUE(m_Fixture.Messages().isEmpty());

    // Unlike LoadHardwareById, which keeps the caller's model on failure, this call empties the
    // current one and reports the missing identifier.
    EXPECT_EQ(LoadCurrentHardware(9), 0);
    EXPECT_EQ(g_CurrentHardware.m_Id, -1) << "the previous project's model is not kept";
    EXPECT_EQ(g_CurrentHardware.m_ResolutionX, 0);
    EXPECT_EQ(m_Fixture.Messages(), QStringList{"The panel model 9 is not in the hardware library"});
}

} // namespace
