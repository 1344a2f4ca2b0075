// The library installed beside the programs (lib/ under the program folder,
// KM510_APP_DIR in the test environment), as a new user gets it.

#include "AppDir.h"
#include "CAddr.h"
#include "CHardwareConfig.h"
#include "CPLCDefine.h"
#include "CPLCManager.h"
#include "CWX700Project.h"
#include "HardwareLibrary.h"
#include "LibraryFixture.h"
#include "PortPlcDefines.h"
#include "ProjectLibraryState.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so callers find
// the failure through their checks on size or content.
QByteArray ReadFile(const QString& a_Path)
{
    QFile file(a_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString HardwareDir()
{
    return QDir(GetAppDir()).filePath("lib/hardware");
}

// A placeholder firmware or driver: the 16-byte header the package writer
// skips, with the version tag at offset 8 and the payload length at 12.
void ExpectPlaceholder(const QString& a_Path, const char* a_Magic)
{
    const QByteArray bytes = ReadFile(a_Path);
    // The size is checked before anything else because the length below is read from offset 12 and
    // needs all 16 header bytes. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    ASSERT_GE(bytes.size(), 16) << a_Path.toStdString();
    // The magic contains zero bytes, so its length is given as 8. Without it the array would end
    // at the first zero, after "KMDRV" or "KMFW".
    EXPECT_EQ(bytes.left(8), QByteArray(a_Magic, 8)) << a_Path.toStdString();
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 12), static_cast<quint32>(bytes.size() - 16));
}

class DefaultLibraryTest : public ::testing::Test
{
protected:
    // The tests fill global state, and g_CurrentProject may still point to a project that was
    // local to the test body. Both are put back here, even after a failed ASSERT, so that the next
    // test does not start with them.
    void TearDown() override
    {
        ResetProjectLibraryState();
        g_CurrentProject = nullptr;
    }

    LibraryFixture m_Messages;
};

TEST_F(DefaultLibraryTest, EveryProtocolLoadsWithoutAMessage)
{
    const CPLCManager& manager = CPLCManager::Instance();
    QStringList manufacturers;
    manager.FillManufacturerCombo(manufacturers);
    // The comparison covers the order as well as the names, since manufacturers are addressed by
    // index in the loops below.
    EXPECT_EQ(manufacturers, (QStringList{"Modbus", QString::fromUtf8("Mitsubishi 三菱"),
                                          QString::fromUtf8("Siemens 西门子"), "CANopen"}));
    int protocols = 0;
    for (int i = 0; i < manager.GetManufacturers().size(); ++i) {
        for (int j = 0; j < manager.GetManufacturers()[i].m_Models.size(); ++j) {
            ++protocols;
            // A new definition for each file keeps registers of one protocol from hiding that the
            // next one loaded nothing.
            CPLCDefine define;
            EXPECT_EQ(define.Load(manager.ModelFile(i, j)), 1);
            for (int port = 0; port < 4; ++port)
                ExpectPlaceholder(manager.ProtocolBinPath(i, j, port), "KMDRV\0\0\0");
        }
    }
    // Guards the loops themselves: with an empty library they would run no checks at all and the
    // test would pass. Five protocols with four ports each make 20 driver lookups.
    EXPECT_EQ(protocols, 5);
    EXPECT_TRUE(m_Messages.Messages().isEmpty()) << m_Messages.Messages().join("\n").toStdString();
}

TEST_F(DefaultLibraryTest, ProtocolsCarryTheirFamiliesRegisters)
{
    const CPLCManager& manager = CPLCManager::Instance();
    CPLCDefine master, slave, fx, s7, can;
    // The second argument is the protocol id from the library, the same number a port keeps in
    // m_ProtocolId, and not an index into the manufacturers.
    ASSERT_EQ(manager.LoadPortDefinition(master, 1), 1);
    ASSERT_EQ(manager.LoadPortDefinition(slave, 2), 1);
    ASSERT_EQ(manager.LoadPortDefinition(fx, 10), 1);
    ASSERT_EQ(manager.LoadPortDefinition(s7, 20), 1);
    ASSERT_EQ(manager.LoadPortDefinition(can, 30), 1);

    EXPECT_EQ(master.IsPanelSlave(), 0);
    EXPECT_EQ(master.GetStationMax(), 247);
    // This is a position in the parity list, where 0 is none, 1 odd and 2 even.
    EXPECT_EQ(master.GetSerialDefaults().m_Parity, 2) << "Modbus serial lines default to even parity";
    ASSERT_NE(master.FindRegister(0, "4X"), nullptr);
    // The first argument is 1 for 4X.B, X, Y and I, and 0 for the word and double word registers
    // looked up here.
    EXPECT_EQ(master.FindRegister(1, "4X.B")->m_SlaveMax, 15);
    EXPECT_EQ(master.FindRegister(0, "4X32")->m_BigEndian, 1);

    EXPECT_EQ(slave.IsPanelSlave(), 1);
    EXPECT_EQ(slave.HasRegisters(), 0) << "the PLC reads the panel's registers";

    const RegisterType* x = fx.FindRegister(1, "X");
    ASSERT_NE(x, nullptr);
    // Data modes are the positions TransDataMode returns: 0 octal, 1 decimal and 2 hexadecimal. X
    // and Y are octal, D is decimal and the CANopen OD entry is hexadecimal.
    EXPECT_EQ(x->m_MasterDataMode, 0) << "octal inputs";
    // The limit is kept as a plain number, not as its octal digits: 0377 is 255.
    EXPECT_EQ(x->m_MaxAddress, 0377);
    EXPECT_EQ(fx.FindRegister(1, "Y")->m_MasterDataMode, 0);
    EXPECT_EQ(fx.FindRegister(0, "D")->m_MasterDataMode, 1);
    // Width 2 is the position of "DWORD" in TransAddressWidth, so each C32 register holds 32 bits.
    EXPECT_EQ(fx.FindRegister(0, "C32")->m_AddressWidth, 2);
    EXPECT_EQ(fx.GetSerialDefaults().m_DataBitsIndex, 0) << "7 data bits";

    const RegisterType* input = s7.FindRegister(1, "I");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->m_HasSlave, 1);
    EXPECT_EQ(input->m_SlaveMax, 7);
    // Unit 1 is "byte" in TransAddressMode. Together with the bit limit of 7 it gives addresses
    // from I0.0 to I0.7 and then I1.0.
    EXPECT_EQ(input->m_MasterUnit, 1) << "numbered by bytes";
    EXPECT_EQ(s7.FindRegister(0, "VW")->m_BigEndian, 1);

    const RegisterType* od = can.FindRegister(0, "OD");
    ASSERT_NE(od, nullptr);
    EXPECT_EQ(od->m_HasSubIndex, 1);
    EXPECT_EQ(od->m_SubIndexMax, 255);
    EXPECT_EQ(od->m_MasterDataMode, 2);
    EXPECT_TRUE(m_Messages.Messages().isEmpty());
}

TEST_F(DefaultLibraryTest, EveryPanelModelLoadsWithItsFirmware)
{
    QStringList descriptions;
    GetHardwareDescriptions(descriptions);
    // An ASSERT, because the loop below loads index 0 and 1 and would otherwise work on models
    // that are not there.
    ASSERT_EQ(descriptions.size(), 2);
    const struct {
        int width;
        int height;
        QStringList ports;
        bool secondFirmware;
    } expected[] = {
        {192, 64, {"COM0", "COM1", "CAN"}, true},
        {128, 64, {"COM0", "COM1"}, false},
    };
    for (int i = 0; i < 2; ++i) {
        CHardwareConfig model;
        ASSERT_EQ(LoadHardwareByIndex(model, i), 1);
        // Index and id differ by one: the index is a position in the list, while the id is what a
        // project stores in m_ModelId.
        EXPECT_EQ(model.m_Id, i + 1);
        EXPECT_EQ(model.m_ResolutionX, expected[i].width);
        EXPECT_EQ(model.m_ResolutionY, expected[i].height);
        QStringList ports;
        for (const HardwarePort& port : model.m_Ports)
            ports << port.m_DeviceName;
        EXPECT_EQ(ports, expected[i].ports);
        EXPECT_FALSE(model.m_Keys.isEmpty());
        ExpectPlaceholder(QDir(HardwareDir()).filePath(model.m_HwFile), "KMFW\0\0\0\0");
        // The second firmware is optional, and an empty file name means the model has none. Only
        // the 192 x 64 model names one.
        EXPECT_EQ(!model.m_HwFile2.isEmpty(), expected[i].secondFirmware);
        if (!model.m_HwFile2.isEmpty())
            ExpectPlaceholder(QDir(HardwareDir()).filePath(model.m_HwFile2), "KMFW\0\0\0\0");
        // Placeholders offer version 0, so the loader never prefers them to
        // a panel's own firmware.
        const QByteArray firmware = ReadFile(QDir(HardwareDir()).filePath(model.m_HwFile));
        EXPECT_EQ(qFromLittleEndian<quint16>(firmware.constData() + 8), 0);
    }
    EXPECT_TRUE(m_Messages.Messages().isEmpty()) << m_Messages.Messages().join("\n").toStdString();
}

TEST_F(DefaultLibraryTest, ProjectStateComesFromTheLibraryOrIsEmptied)
{
    CWX700Project project;
    project.m_ModelId = 1;
    project.GetPortCom(0)->m_Used = 1;
    project.GetPortCom(0)->m_ProtocolId = 20;
    project.GetPortCom(1)->m_Used = 1;
    project.GetPortCom(1)->m_ProtocolId = 999;
    // The id alone decides what is loaded: m_Used stays unset for this port, yet its slot holds
    // protocol 10 after the call.
    project.GetPortCom(2)->m_ProtocolId = 10; // not used, still in the library
    LoadProjectLibraryState(project.m_ModelId, *project.GetPortCom(0), *project.GetPortCom(1),
                            *project.GetPortCom(2), *project.GetPortCan());
    EXPECT_EQ(g_CurrentHardware.m_ResolutionX, 192);
    EXPECT_EQ(g_PortPlcDefine[0].GetId(), 20);
    EXPECT_EQ(g_PortPlcDefine[1].HasRegisters(), 0);
    EXPECT_EQ(g_PortPlcDefine[2].GetId(), 10);
    // The CAN port has the last slot. It was left as constructed, so its definition is empty, and
    // the message list below shows that this is not reported.
    EXPECT_EQ(g_PortPlcDefine[3].GetName(), "");
    EXPECT_EQ(m_Messages.Messages(), QStringList{"The protocol 999 of port COM1 is not in the protocol library"});

    // A Siemens word numbered by bytes spans two register numbers.
    g_CurrentProject = &project;
    CAddr vw;
    vw.Init(CAddr::Word, 0);
    vw.m_RegName = "VW";
    EXPECT_EQ(vw.m_Port, 0);
    EXPECT_EQ(vw.m_Station, 2u);
    // The count comes from the definition loaded for port 0: a word is two bytes and VW numbers
    // single bytes, so VW0 also covers number 1 and the next word starts at VW2.
    EXPECT_EQ(vw.GetRegisterCount(), 2u);

    // The next project names what the library lacks: nothing of this one stays.
    m_Messages.ClearMessages();
    project.m_ModelId = 77;
    project.GetPortCom(0)->m_ProtocolId = 998;
    LoadProjectLibraryState(project.m_ModelId, *project.GetPortCom(0), *project.GetPortCom(1),
                            *project.GetPortCom(2), *project.GetPortCan());
    EXPECT_EQ(g_CurrentHardware.m_Id, -1);
    EXPECT_EQ(g_PortPlcDefine[0].HasRegisters(), 0);
    // The panel model is reported before the ports, and the ports follow in order. Port 1 still
    // names protocol 999 and is reported again on this load.
    EXPECT_EQ(m_Messages.Messages(), (QStringList{"The panel model 77 is not in the hardware library",
                                                  "The protocol 998 of port COM0 is not in the protocol library",
                                                  "The protocol 999 of port COM1 is not in the protocol library"}));

    // Passing port 2 three times puts protocol 10 into every serial slot, so the checks after the
    // reset are made on slots that really held something.
    LoadProjectLibraryState(1, *project.GetPortCom(2), *project.GetPortCom(2), *project.GetPortCom(2),
                            *project.GetPortCan());
    g_PortChanged[2] = 1;
    ResetProjectLibraryState();
    EXPECT_EQ(g_CurrentHardware.m_Id, -1);
    for (int port = 0; port < 4; ++port) {
        EXPECT_EQ(g_PortPlcDefine[port].GetId(), 0);
        EXPECT_EQ(g_PortChanged[port], 0);
    }
}

// Truncations and over a thousand byte flips of the installed files load
// without a crash or a leak: the reader reports them or reads what is there.
TEST_F(DefaultLibraryTest, DamagedCopiesOfTheLibraryFilesAreSafe)
{
    // This second fixture supplies the folder for the damaged copies and collects the messages of
    // their loads, apart from those of m_Messages.
    LibraryFixture scratch;
    const CPLCManager& manager = CPLCManager::Instance();
    QStringList sources;
    for (const CPLCManager::Manufacturer& m : manager.GetManufacturers())
        for (const CPLCManager::Model& model : m.m_Models)
            sources << model.m_Path;
    const QStringList models = QDir(HardwareDir()).entryList({"*.CFG"}, QDir::Files);
    // The fixed seed gives the same damage on every run with the same files, so a failure can be
    // repeated.
    QRandomGenerator random(4);
    for (const QString& source : sources + models) {
        // The models are bare file names from entryList, while the protocols carry a path that
        // opens directly. This tells the two kinds apart and decides which folder and which loader
        // to use.
        const bool isModel = models.contains(source);
        const QByteArray original = ReadFile(isModel ? QDir(HardwareDir()).filePath(source) : source);
        // An empty original would leave no cuts to try and no byte to overwrite.
        ASSERT_FALSE(original.isEmpty());
        const auto load = [&](const QByteArray& a_Bytes) {
            const QString path = scratch.Write("damaged.CFG", a_Bytes);
            if (isModel) {
                // The object lives for one load only, so whatever a damaged file left half read is
                // destroyed at once and cannot reach the next load.
                CHardwareConfig config;
                config.Load(path);
            } else {
                CPLCDefine define;
                define.Load(path);
            }
        };
        // Every cut before the root's closing ">" leaves a file that is not XML.
        const qsizetype complete = original.lastIndexOf('>') + 1;
        // The cuts run from an empty file in steps of 7 bytes and stay below the full length, so
        // the final ">" is missing from each of them.
        for (qsizetype cut = 0; cut < complete; cut += 7) {
            scratch.ClearMessages();
            load(original.left(cut));
            EXPECT_FALSE(scratch.Messages().isEmpty()) << "a cut file is reported: " << cut;
        }
        for (int flip = 0; flip < 200; ++flip) {
            // Each round starts again from the original, so at most three bytes differ and the
            // damage does not add up. Five protocols and two models make 7 * 200 = 1400 rounds.
            QByteArray damaged = original;
            for (int n = 0; n < 3; ++n)
                damaged[random.bounded(static_cast<int>(damaged.size()))] = static_cast<char>(random.bounded(256));
            // No message is required here: a changed byte may fall in a comment or a value, or be
            // replaced by itself, and the file then still loads.
            load(damaged);
        }
    }
}

} // namespace
