// The whole road of a download: the designer compiles a fixture project and
// writes its package on Download, the program it starts (KM510Loader with the
// package) runs offscreen against the panel emulator program, and the panel
// ends up holding the freshly compiled image and the model's firmware.
#include "CMainFrame.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "EndToEndRun.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& a_Path)
{
    QFile file(a_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// a_Bytes padded with zeros to a multiple of 4, as a package stores a part.
QByteArray Padded(QByteArray a_Bytes)
{
    a_Bytes.append(QByteArray((4 - a_Bytes.size() % 4) % 4, '\0'));
    return a_Bytes;
}

} // namespace

TEST(LoaderDesignerDownloadEndToEnd, TheCompiledProjectGoesFromTheDesignerIntoThePanel)
{
    CEndToEnd run;
    const QString project = WriteFixtureProject(run.Path({}), QStringLiteral("Line1.HPX"), {1, 2}, 2);
    CDesignerHarness designer({QStringLiteral("KM510"), project});
    ASSERT_TRUE(designer.Started());

    designer.Frame().ExecuteCommand(ID_TOOLS_DOWNLOAD);
    ASSERT_EQ(designer.m_Launcher.m_Starts.size(), 1) << designer.m_Sink.Texts().join(';').toStdString();
    const CRecordingLauncher::Start start = designer.m_Launcher.m_Starts[0];
    const QString program = QFileInfo(start.m_Program).fileName();
    ASSERT_EQ(program, QStringLiteral("KM510Loader"));
    const QString packagePath = run.Path(QStringLiteral("Line1.zk"));
    ASSERT_EQ(start.m_Arguments, (QStringList{"-D", "-f", packagePath}));
    const QByteArray package = ReadAll(packagePath);
    const QByteArray image = ReadAll(run.Path(QStringLiteral("Line1.bin~")));
    ASSERT_FALSE(image.isEmpty());

    // The model's firmware carries version 0, so only a forced update sends it.
    ASSERT_TRUE(run.StartEmulator({"--version", "0"}));
    EXPECT_EQ(run.Run(program.toLatin1().constData(), start.m_Arguments, QStringLiteral("force,download")), 0)
        << "the loader downloads and closes itself";
    EXPECT_EQ(run.MessageIds(), QList<int>{23});
    const Received received = run.StopEmulator();
    ASSERT_EQ(received.types, (QList<int>{1, 2}));
    EXPECT_EQ(received.data[0], PartOf(package, 60));
    EXPECT_EQ(received.data[1], Padded(image)) << "the image the designer has just compiled";
}
