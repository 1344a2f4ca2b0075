// A package made by the designer's package writer goes through KM510Loader
// into the panel emulator; the writer's bytes agree with the fixture writer
// the loader's own tests use.
#include "CDownloadPackageWriter.h"
#include "EndToEndRun.h"
#include "PackageBuilder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The same sources packed twice: bytes is what the designer's writer left on disk, expected is
// what BuildPackage returns.
struct DesignerPackage {
    QString path;
    QByteArray bytes;
    QByteArray expected;
};

// Writes the source files, has the designer's writer pack them, and builds
// the package the fixture writer makes of the same files.
DesignerPackage MakePackage(CEndToEnd& a_Run, bool a_SecondFirmware)
{
    FixtureSources fixture;
    // The image's 3001 bytes are no multiple of four, so a difference in padding between the two
    // writers would show.
    fixture.m_Image = Pattern(3001, 9);
    // The second driver stays unset, which is why the panel receives no type 4 part in the tests
    // below.
    fixture.m_Driver0 = DriverFile(Pattern(333, 0x30));
    fixture.m_Firmware1 = FirmwareFile(5, Pattern(901, 0x70));
    if (a_SecondFirmware)
        fixture.m_Firmware2 = FirmwareFile(7, Pattern(402, 0x90));

    // The designer's writer takes file paths where the fixture takes bytes, so each part is first
    // written to the test's folder.
    PackageSources sources;
    sources.m_ImagePath = a_Run.Path(QStringLiteral("project.bin~"));
    sources.m_DriverPaths[0] = a_Run.Path(QStringLiteral("driver_0.bin"));
    sources.m_FirmwarePaths[0] = a_Run.Path(QStringLiteral("gui1.bin"));
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(WriteFile(sources.m_ImagePath, fixture.m_Image));
    EXPECT_TRUE(WriteFile(sources.m_DriverPaths[0], *fixture.m_Driver0));
    EXPECT_TRUE(WriteFile(sources.m_FirmwarePaths[0], fixture.m_Firmware1));
    // Without a second firmware its path stays at its default, matching the unset m_Firmware2.
    if (a_SecondFirmware) {
        sources.m_FirmwarePaths[1] = a_Run.Path(QStringLiteral("gui2.bin"));
        EXPECT_TRUE(WriteFile(sources.m_FirmwarePaths[1], *fixture.m_Firmware2));
    }

    DesignerPackage package;
    package.path = a_Run.Path(QStringLiteral("project.zk"));
    // The writer must return 1. The file is then read back, so the comparison covers what reached
    // the disk.
    EXPECT_EQ(CDownloadPackageWriter::WriteDownloadPackage(package.path, sources), 1);
    QFile file(package.path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    package.bytes = file.readAll();
    package.expected = BuildPackage(fixture);
    return package;
}

} // namespace

TEST(LoaderDesignerPackageEndToEnd, TheDesignersPackageMatchesTheFixtureWriterByteForByte)
{
    for (const bool secondFirmware : {true, false}) {
        CEndToEnd run;
        const DesignerPackage package = MakePackage(run, secondFirmware);
        // Compared as spaced hex so that a failure prints readable bytes.
        EXPECT_EQ(package.bytes.toHex(' '), package.expected.toHex(' ')) << "second firmware " << secondFirmware;
    }
}

TEST(LoaderDesignerPackageEndToEnd, TheLoaderSendsTheDesignersPackageIntoThePanel)
{
    const struct {
        const char* name;
        QStringList panel;
        // Offset of the firmware entry the panel's model selects: 60 for model 1, 80 for model 2.
        int firmwareField;
    } cases[] = {
        {"model 1, forced", {"--version", "5"}, 60},
        {"model 2, older firmware", {"--model", "2", "--version", "1"}, 80},
    };
    for (const auto& c : cases) {
        CEndToEnd run;
        const DesignerPackage package = MakePackage(run, true);
        ASSERT_TRUE(run.StartEmulator(c.panel));
        // Model 1 already has version 5, equal to the package's, so its firmware is sent only
        // because of force.
        EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", package.path}, QStringLiteral("force,download")), 0) << c.name;
        EXPECT_EQ(run.MessageIds(), QList<int>{23}) << c.name;
        const Received received = run.StopEmulator();
        // Must hold before data is indexed: types and data grow together, so three types mean
        // three parts.
        ASSERT_EQ(received.types, (QList<int>{1, 2, 3})) << c.name;
        EXPECT_EQ(received.data[0], PartOf(package.bytes, c.firmwareField)) << c.name;
        EXPECT_EQ(received.data[1], PartOf(package.bytes, 20)) << c.name;
        EXPECT_EQ(received.data[2], PartOf(package.bytes, 108)) << c.name;
    }
}
