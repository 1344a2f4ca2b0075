/*
 * Checks the protocol catalogue that CPLCManager builds from lib/plc. The constructor reads the
 * index, then the protocol files in the folders it names, and reports problems as messages; the
 * lookups afterwards work on what was kept. A pair of positions, manufacturer and model, links
 * FindById to the file and driver paths, while other calls take the identifier directly. Because
 * scanning happens in the constructor, tests write their files before they create a manager.
 */
#include "CPLCDefine.h"
#include "CPLCManager.h"
#include "LibraryFixture.h"

#include <gtest/gtest.h>

namespace {

// One word register, so a test can tell through FindRegister that a definition was really loaded.
const QByteArray kWordD = RegAddrXml(1, "D", "WORD", "<Master Type=\"DEC\" Mode=\"WORD\"/><Slave Type=\"NONE\"/>");

// Writes the manufacturers in list order, which becomes their position in the catalogue. Values go
// in without XML escaping, so they must not contain characters such as & or quotes.
QByteArray Index(const QList<QPair<QString, QString>>& a_Manufacturers)
{
    QByteArray xml = "<?xml version=\"1.0\"?><PLCIndex>";
    for (const auto& [description, dir] : a_Manufacturers)
        xml += "<manufacturer discription=\"" + description.toUtf8() + "\" dir=\"" + dir.toUtf8() + "\"/>";
    return xml + "</PLCIndex>";
}

class CPLCManagerTest : public ::testing::Test
{
protected:
    LibraryFixture m_Fixture;
};

TEST_F(CPLCManagerTest, CatalogueOrderAndLookups)
{
    // Beta gets position 0 and Alpha position 1, as listed and not sorted by name.
    m_Fixture.Write("lib/plc/index.CFG", Index({{"Beta", "B"}, {"Alpha", "A"}}));
    m_Fixture.Write("lib/plc/A/twelve.CFG", ProtocolXml(12, "Twelve"));
    m_Fixture.Write("lib/plc/A/three.cfg", ProtocolXml(3, "Three"));
    m_Fixture.Write("lib/plc/A/seven.Cfg", ProtocolXml(7, "Seven"));
    m_Fixture.Write("lib/plc/A/notes.txt", "not a protocol");
    m_Fixture.Write("lib/plc/B/P1.CFG", ProtocolXml(40, "P1"));

    const CPLCManager manager(m_Fixture.Dir());
    EXPECT_TRUE(m_Fixture.Messages().isEmpty()) << m_Fixture.Messages().join("\n").toStdString();

    QStringList manufacturers;
    manager.FillManufacturerCombo(manufacturers);
    EXPECT_EQ(manufacturers, (QStringList{"Beta", "Alpha"})) << "index order";

    QStringList names;
    manager.GetModelNames(1, names);
    // Sorted by number: 3, 7, 12. File names would give seven, three, twelve, and identifiers
    // compared as text would put 12 first.
    EXPECT_EQ(names, (QStringList{"Three", "Seven", "Twelve"})) << "by identifier, every letter case of .CFG";

    int i = -1, j = -1;
    // On success the two positions are filled in: manufacturer 1 is Alpha, and model 1 is the
    // second of its sorted list.
    ASSERT_EQ(manager.FindById(7, i, j), 1);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(manager.ModelFile(i, j), m_Fixture.Path("lib/plc/A/seven.Cfg"));
    EXPECT_EQ(manager.FindById(99, i, j), 0);

    ASSERT_EQ(manager.FindById(40, i, j), 1);
    // The path is the protocol file's base name plus _1.bin or _0.bin. Neither driver exists here,
    // so a path is no proof of a file.
    EXPECT_EQ(manager.ProtocolBinPath(i, j, 1), m_Fixture.Path("lib/plc/B/P1_1.bin"));
    EXPECT_EQ(manager.ProtocolBinPath(i, j, 0), m_Fixture.Path("lib/plc/B/P1_0.bin"));
    // Positions outside the catalogue give an empty path instead of an access out of range.
    EXPECT_EQ(manager.ProtocolBinPath(5, 0, 1), "");
    EXPECT_EQ(manager.ModelFile(0, 5), "");
}

TEST_F(CPLCManagerTest, NamesFromTheLibraryMatchIgnoringCase)
{
    // The index, the folder and the driver all differ in letter case from the names asked for.
    // File systems that respect case would not open them directly, so the names must be matched
    // against the folder's contents.
    m_Fixture.Write("lib/plc/INDEX.cfg", Index({{"Vendor", "vendor"}}));
    m_Fixture.Write("lib/plc/Vendor/P1.CFG", ProtocolXml(1, "P1"));
    m_Fixture.Write("lib/plc/Vendor/P1_1.BIN", "driver");
    const CPLCManager manager(m_Fixture.Dir());
    EXPECT_TRUE(m_Fixture.Messages().isEmpty()) << m_Fixture.Messages().join("\n").toStdString();
    int i = -1, j = -1;
    ASSERT_EQ(manager.FindById(1, i, j), 1);
    // The path has the spelling found on disk, .BIN, not the .bin that is built by default.
    EXPECT_EQ(manager.ProtocolBinPath(i, j, 1), m_Fixture.Path("lib/plc/Vendor/P1_1.BIN"));
    EXPECT_EQ(manager.ProtocolBinPath(i, j, 0), m_Fixture.Path("lib/plc/Vendor/P1_0.bin")) << "missing: as named";
}

TEST_F(CPLCManagerTest, EqualIdentifiersInOneFolderKeepFileNameOrder)
{
    m_Fixture.Write("lib/plc/index.CFG", Index({{"A", "A"}}));
    // Written in an order other than the names' order.
    m_Fixture.Write("lib/plc/A/c.CFG", ProtocolXml(2, "c"));
    m_Fixture.Write("lib/plc/A/B.CFG", ProtocolXml(1, "B"));
    m_Fixture.Write("lib/plc/A/a.CFG", ProtocolXml(1, "a"));
    const CPLCManager manager(m_Fixture.Dir());
    QStringList names;
    manager.GetModelNames(0, names);
    // Files are taken in name order ignoring case, so a.CFG is met before B.CFG and keeps
    // identifier 1. A byte comparison would have chosen B.
    EXPECT_EQ(names, (QStringList{"a", "c"})) << "the later file of identifier 1 is left out";
    EXPECT_EQ(m_Fixture.Messages(),
              QStringList{"Duplicate protocol ID 1: " + m_Fixture.Path("lib/plc/A/B.CFG") + " is left out, "
                          + m_Fixture.Path("lib/plc/A/a.CFG") + " is used"});
}

TEST_F(CPLCManagerTest, OneIdentifierNamesOneFileForDefinitionAndDriver)
{
    // Both manufacturers hold a one.CFG with identifier 8, so the definition and the driver could
    // come from different folders if the lookups disagreed. Index order decides, and F wins.
    m_Fixture.Write("lib/plc/index.CFG", Index({{"First", "F"}, {"Second", "S"}}));
    m_Fixture.Write("lib/plc/F/one.CFG", ProtocolXml(8, "From F", kWordD));
    m_Fixture.Write("lib/plc/S/one.CFG", ProtocolXml(8, "From S"));
    const CPLCManager manager(m_Fixture.Dir());
    ASSERT_EQ(m_Fixture.Messages().size(), 1) << "warned once";

    int i = -1, j = -1;
    ASSERT_EQ(manager.FindById(8, i, j), 1);
    CPLCDefine define;
    ASSERT_EQ(manager.LoadPortDefinition(define, 8), 1);
    EXPECT_EQ(define.GetName(), "From F");
    // The driver path leads to the same folder as the definition just loaded.
    EXPECT_EQ(manager.ProtocolBinPath(i, j, 0), m_Fixture.Path("lib/plc/F/one_0.bin"));
    QStringList second;
    manager.GetModelNames(1, second);
    // The second manufacturer remains in the catalogue, but its duplicate model is left out.
    EXPECT_TRUE(second.isEmpty());
}

TEST_F(CPLCManagerTest, LoadPortDefinitionOfAnUnknownIdentifierKeepsTheDefinition)
{
    m_Fixture.Write("lib/plc/index.CFG", Index({{"A", "A"}}));
    m_Fixture.Write("lib/plc/A/p.CFG", ProtocolXml(4, "Four", kWordD));
    const CPLCManager manager(m_Fixture.Dir());
    CPLCDefine define;
    ASSERT_EQ(manager.LoadPortDefinition(define, 4), 1);
    // Identifier 5 is in no file, so the call fails before the caller's definition is touched.
    EXPECT_EQ(manager.LoadPortDefinition(define, 5), 0);
    EXPECT_EQ(define.GetId(), 4);
    EXPECT_NE(define.FindRegister(0, "D"), nullptr);
    EXPECT_EQ(manager.ProtocolFile(4), m_Fixture.Path("lib/plc/A/p.CFG"));
    EXPECT_EQ(manager.ProtocolFile(5), "");
}

TEST_F(CPLCManagerTest, BrokenLibrariesGiveTheirMessagesAndWhatIsUsable)
{
    {
        // Without an index the manager is still usable: one message and an empty catalogue.
        const CPLCManager manager(m_Fixture.Dir());
        EXPECT_TRUE(manager.GetManufacturers().isEmpty());
        EXPECT_EQ(m_Fixture.Messages(), QStringList{"Error Load XML: " + m_Fixture.Path("lib/plc/index.CFG")});
    }
    m_Fixture.ClearMessages();
    {
        // An element other than manufacturer is passed over silently, unlike a missing index.
        m_Fixture.Write("lib/plc/index.CFG", "<PLCIndex><vendor discription=\"X\" dir=\"X\"/></PLCIndex>");
        const CPLCManager manager(m_Fixture.Dir());
        int i = 0, j = 0;
        EXPECT_TRUE(manager.GetManufacturers().isEmpty());
        EXPECT_EQ(manager.FindById(0, i, j), 0);
        EXPECT_TRUE(m_Fixture.Messages().isEmpty());
    }
    {
        // The block above left no messages, so the list starts empty here. The parent folder, the
        // empty name and the nested path are refused with one message apiece; "G" is the one
        // folder that is scanned.
        m_Fixture.Write("lib/plc/index.CFG", Index({{"Up", ".."}, {"Here", ""}, {"Deep", "A/B"}, {"Good", "G"}}));
        m_Fixture.Write("lib/plc/G/ok.CFG", ProtocolXml(1, "ok"));
        m_Fixture.Write("lib/plc/G/cut.CFG", ProtocolXml(2, "cut").left(40));
        m_Fixture.Write("lib/plc/G/wide.CFG", ProtocolXml(65536, "wide"));
        m_Fixture.Write("lib/plc/G/none.CFG", "");
        const CPLCManager manager(m_Fixture.Dir());
        // Refused manufacturers keep their place, so positions still match the index and "Good" is
        // number 3.
        ASSERT_EQ(manager.GetManufacturers().size(), 4);
        QStringList names;
        manager.GetModelNames(3, names);
        EXPECT_EQ(names, QStringList{"ok"});
        const QStringList messages = m_Fixture.Messages();
        // Three folder messages come first, then three for the files in name order: cut, none,
        // wide. The valid ok.CFG adds none.
        ASSERT_EQ(messages.size(), 6) << messages.join("\n").toStdString();
        EXPECT_TRUE(messages[0].startsWith("Invalid manufacturer folder in ")) << messages[0].toStdString();
        EXPECT_EQ(messages[3], "Error Load XML: " + m_Fixture.Path("lib/plc/G/cut.CFG"));
        EXPECT_EQ(messages[4], "Error Load XML: " + m_Fixture.Path("lib/plc/G/none.CFG"));
        EXPECT_EQ(messages[5],
                  "Value out of range in " + m_Fixture.Path("lib/plc/G/wide.CFG") + ": ID = 65536 (0..65535)");
    }
}

} // namespace
