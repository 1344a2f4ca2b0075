/*
 * Tests how CollectPackageSources fills PackageSources with the paths of the image, the firmware
 * and the serial drivers. Each test has its own temporary application folder and installs a
 * recording sink before it builds the protocol manager. Manager and collector get the same folder,
 * so lib/plc and lib/hardware are both looked up below it. The collected firmware and driver files
 * need not exist for a collection to succeed.
 */
#include "CHardwareConfig.h"
#include "CPLCManager.h"
#include "CRecordingMessageSink.h"
#include "CWX700Project.h"
#include "PackageSources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Firmware names come from a model file: only plain names inside
// lib/hardware are taken.
TEST(PackageSourcesTest, FirmwareNamesMustBePlainFileNames)
{
    // This folder stays empty, so an accepted name gives a path spelled as in the model file.
    QTemporaryDir appDir;
    CRecordingMessageSink sink;
    CScopedMessageSink scope(&sink);
    const CPLCManager protocols(appDir.path());
    CWX700Project project;
    project.SetFilePaths(QStringLiteral("/work/Line1.HPX"));

    struct Case { const char* m_First; const char* m_Second; bool m_Accepted; };
    // An empty second name means there is no second file, while an empty first name is refused.
    // The backslash path must be refused even on platforms where a backslash is an ordinary
    // character in a file name.
    const Case cases[] = {
        {"KM510_HW1.bin", "", true},
        {"KM510_HW1.bin", "KM510_HW2.bin", true},
        {"../../etc/passwd", "", false},
        {"sub/KM510_HW1.bin", "", false},
        {"C:\\fw\\KM510_HW1.bin", "", false},
        {"KM510_HW1.bin", "..", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_First + std::string(" / ") + c.m_Second);
        // The sink keeps earlier messages; without this, a refusal that reported nothing would
        // pass on the message of the case before.
        sink.m_Messages.clear();
        CHardwareConfig hardware;
        hardware.m_HwFile = QString::fromUtf8(c.m_First);
        hardware.m_HwFile2 = QString::fromUtf8(c.m_Second);
        PackageSources sources;
        EXPECT_EQ(CollectPackageSources(project, hardware, protocols, appDir.path(), sources), c.m_Accepted);
        EXPECT_EQ(sink.m_Messages.isEmpty(), c.m_Accepted);
        if (c.m_Accepted) {
            // The image path is the project's path with .HPX replaced by .bin~.
            EXPECT_EQ(sources.m_ImagePath, QStringLiteral("/work/Line1.bin~"));
            EXPECT_EQ(sources.m_FirmwarePaths[0], appDir.path() + "/lib/hardware/" + c.m_First);
            EXPECT_EQ(sources.m_FirmwarePaths[1].isEmpty(), *c.m_Second == '\0');
        }
    }
}

// Model files come from a system whose file names ignore letter case: the
// firmware they name is found whatever case it has on disk.
TEST(PackageSourcesTest, FirmwareNamesMatchIgnoringCase)
{
    QTemporaryDir appDir;
    CRecordingMessageSink sink;
    CScopedMessageSink scope(&sink);
    const QString folder = appDir.filePath(QStringLiteral("lib/hardware"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The names differ in case from those asked for below, one lower on disk and one mostly upper.
    // Opening for writing is enough to create them.
    for (const char* name : {"km510_hw1.bin", "KM510_Hw2.BIN"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const CPLCManager protocols(appDir.path());
    CWX700Project project;
    CHardwareConfig hardware;
    hardware.m_HwFile = QStringLiteral("KM510_HW1.bin");
    hardware.m_HwFile2 = QStringLiteral("km510_hw2.bin");
    PackageSources sources;
    ASSERT_TRUE(CollectPackageSources(project, hardware, protocols, appDir.path(), sources));
    // The result must carry the spelling on disk, since the model's spelling would not open on a
    // case-sensitive file system.
    EXPECT_EQ(sources.m_FirmwarePaths[0], folder + QStringLiteral("/km510_hw1.bin"));
    EXPECT_EQ(sources.m_FirmwarePaths[1], folder + QStringLiteral("/KM510_Hw2.BIN"));
}

// A failed ASSERT leaves only this function; the calling test goes on.
void WriteFile(const QString& a_Path, const QByteArray& a_Bytes)
{
    // QFile creates the file but not its folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(a_Path).absolutePath()));
    QFile file(a_Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(a_Bytes);
}

QByteArray Protocol(int a_Id)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLCProtocol ID=\"" + QByteArray::number(a_Id)
        + "\" PLCName=\"P" + QByteArray::number(a_Id) + "\"><SerialPort><DefaultParam><Type>RS232</Type>"
          "<Baud>9600</Baud><ByteSize>8</ByteSize><Parity>0</Parity><StopBits>1</StopBits></DefaultParam>"
          "</SerialPort><REG_ADDRs/></PLCProtocol>\n";
}

// Entry i carries the driver of serial port i for the protocol that port is
// set to; the third serial port has no entry, used or not.
TEST(PackageSourcesTest, EachOfTheFirstTwoPortsGivesItsOwnDriver)
{
    QTemporaryDir appDir;
    CRecordingMessageSink sink;
    CScopedMessageSink scope(&sink);
    WriteFile(appDir.filePath("lib/plc/index.CFG"),
              "<?xml version=\"1.0\"?><PLCIndex><manufacturer discription=\"V\" dir=\"V\"/></PLCIndex>");
    // The IDs match the 10 * (i + 1) given to port i below, so a driver's name tells which port
    // chose it.
    for (int id : {10, 20, 30})
        WriteFile(appDir.filePath(QStringLiteral("lib/plc/V/p%1.CFG").arg(id)), Protocol(id));
    const CPLCManager protocols(appDir.path());
    // The protocol files are written before the manager is built, and a message here would mean
    // that it objected to them.
    ASSERT_TRUE(sink.m_Messages.isEmpty()) << sink.Texts().join('\n').toStdString();
    CHardwareConfig hardware;
    // Some name is needed, because an empty first firmware name is refused.
    hardware.m_HwFile = QStringLiteral("fw.bin");
    const QString folder = appDir.filePath(QStringLiteral("lib/plc/V/"));

    struct Case { bool m_Used[3]; QString m_Drivers[2]; };
    // A driver's name joins the protocol file's base name and the port index: p20.CFG on port 1
    // gives p20_1.bin, also when port 0 is unused.
    const Case cases[] = {
        {{true, true, true}, {folder + "p10_0.bin", folder + "p20_1.bin"}},
        {{false, true, true}, {QString(), folder + "p20_1.bin"}},
        {{true, false, true}, {folder + "p10_0.bin", QString()}},
        {{false, false, true}, {QString(), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<bool>(c.m_Used, c.m_Used + 3)));
        CWX700Project project;
        for (int i = 0; i < 3; ++i) {
            project.m_PortCom[i].m_Used = c.m_Used[i] ? 1 : 0;
            // Unused ports get a known protocol too, so an empty driver path can only come from
            // m_Used.
            project.m_PortCom[i].m_ProtocolId = quint32(10 * (i + 1));
        }
        PackageSources sources;
        ASSERT_TRUE(CollectPackageSources(project, hardware, protocols, appDir.path(), sources));
        EXPECT_EQ(sources.m_DriverPaths[0], c.m_Drivers[0]);
        EXPECT_EQ(sources.m_DriverPaths[1], c.m_Drivers[1]);
    }
}

TEST(PackageSourcesTest, UnusedPortsAndUnknownProtocolsGiveNoDriver)
{
    QTemporaryDir appDir;
    CRecordingMessageSink sink;
    CScopedMessageSink scope(&sink);
    const CPLCManager protocols(appDir.path());
    CWX700Project project;
    project.m_PortCom[0].m_Used = 1;
    // This folder holds no protocol files, so 999 is unknown; the collection still succeeds and
    // leaves the path empty.
    project.m_PortCom[0].m_ProtocolId = 999;
    CHardwareConfig hardware;
    hardware.m_HwFile = QStringLiteral("fw.bin");
    PackageSources sources;
    ASSERT_TRUE(CollectPackageSources(project, hardware, protocols, appDir.path(), sources));
    EXPECT_TRUE(sources.m_DriverPaths[0].isEmpty());
    EXPECT_TRUE(sources.m_DriverPaths[1].isEmpty());
}

} // namespace
