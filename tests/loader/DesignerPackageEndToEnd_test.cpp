// A package made by the designer's package writer goes through KM510Loader
// into the panel emulator; the writer's bytes agree with the fixture writer
// the loader's own tests use.
#include "CDownloadPackageWriter.h"
#include "EndToEndRun.h"
#include "PackageBuilder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct DesignerPackage {
    QString path;
    QByteArray bytes;
    QByteArray expected;
};

// Which sources a package is made of: the driver of each port, and whether
// the panel model names a firmware for device model 2.
struct Shape {
    const char* name;
    bool driver0;
    bool driver1;
    bool secondFirmware;
};

// Writes the source files, has the designer's writer pack them, and builds
// the package the fixture writer makes of the same files.
DesignerPackage MakePackage(CEndToEnd& a_Run, const Shape& a_Shape)
{
    FixtureSources fixture;
    fixture.m_Image = Pattern(3001, 9);
    if (a_Shape.driver0)
        fixture.m_Driver0 = DriverFile(Pattern(333, 0x30));
    if (a_Shape.driver1)
        fixture.m_Driver1 = DriverFile(Pattern(45, 0x50));
    fixture.m_Firmware1 = FirmwareFile(5, Pattern(901, 0x70));
    if (a_Shape.secondFirmware)
        fixture.m_Firmware2 = FirmwareFile(7, Pattern(402, 0x90));

    PackageSources sources;
    sources.m_ImagePath = a_Run.Path(QStringLiteral("project.bin~"));
    sources.m_FirmwarePaths[0] = a_Run.Path(QStringLiteral("gui1.bin"));
    EXPECT_TRUE(WriteFile(sources.m_ImagePath, fixture.m_Image));
    EXPECT_TRUE(WriteFile(sources.m_FirmwarePaths[0], fixture.m_Firmware1));
    const std::optional<QByteArray>* drivers[2] = {&fixture.m_Driver0, &fixture.m_Driver1};
    for (int i = 0; i < 2; ++i) {
        if (!drivers[i]->has_value())
            continue;
        sources.m_DriverPaths[i] = a_Run.Path(QStringLiteral("driver_%1.bin").arg(i));
        EXPECT_TRUE(WriteFile(sources.m_DriverPaths[i], **drivers[i]));
    }
    if (a_Shape.secondFirmware) {
        sources.m_FirmwarePaths[1] = a_Run.Path(QStringLiteral("gui2.bin"));
        EXPECT_TRUE(WriteFile(sources.m_FirmwarePaths[1], *fixture.m_Firmware2));
    }

    DesignerPackage package;
    package.path = a_Run.Path(QStringLiteral("project.zk"));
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
    const Shape shapes[] = {
        {"no ports used", false, false, true},
        {"two ports used", true, true, true},
        {"firmware 1 only", true, false, false},
        {"both firmwares, second port only", false, true, true},
    };
    for (const Shape& shape : shapes) {
        CEndToEnd run;
        const DesignerPackage package = MakePackage(run, shape);
        EXPECT_EQ(package.bytes.toHex(' '), package.expected.toHex(' ')) << shape.name;
    }
}

TEST(LoaderDesignerPackageEndToEnd, TheLoaderSendsTheDesignersPackageIntoThePanel)
{
    const struct {
        const char* name;
        QStringList panel;
        int firmwareField;
    } cases[] = {
        {"model 1, forced", {"--version", "5"}, 60},
        {"model 2, older firmware", {"--model", "2", "--version", "1"}, 80},
    };
    for (const auto& c : cases) {
        CEndToEnd run;
        const DesignerPackage package = MakePackage(run, {"first port used", true, false, true});
        ASSERT_TRUE(run.StartEmulator(c.panel));
        EXPECT_EQ(run.Run("KM510Loader", {"-D", "-f", package.path}, QStringLiteral("force,download")), 0) << c.name;
        EXPECT_EQ(run.MessageIds(), QList<int>{23}) << c.name;
        const Received received = run.StopEmulator();
        ASSERT_EQ(received.types, (QList<int>{1, 2, 3})) << c.name;
        EXPECT_EQ(received.data[0], PartOf(package.bytes, c.firmwareField)) << c.name;
        EXPECT_EQ(received.data[1], PartOf(package.bytes, 20)) << c.name;
        EXPECT_EQ(received.data[2], PartOf(package.bytes, 108)) << c.name;
    }
}
