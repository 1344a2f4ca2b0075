#include "CMainFrame.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "CProjectLock.h"
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

// Programs are waited for as conditions; the deadline only catches a hang.
constexpr int kHangMs = 60000;

// The processes whose command line is exactly a_Arguments.
QList<pid_t> ProcessesWithArguments(const QStringList& a_Arguments)
{
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QStringList arguments = QString::fromLocal8Bit(cmdline.readAll()).split(QChar(0));
        if (!arguments.isEmpty() && arguments.last().isEmpty())
            arguments.removeLast();
        if (arguments.size() == a_Arguments.size() + 1 && arguments.mid(1) == a_Arguments
            && arguments.first().endsWith(QStringLiteral("ZKGui")))
            found.append(pid);
    }
    return found;
}

TEST(DesignerSimulationEndToEnd, OfflineSimulationStartsTheSimulatorOnTheCompiledImage)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1, 2}, 2);
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();
    designer.Frame().SetLauncher(nullptr);  // the real process starter

    designer.Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
    const QString image = dir.filePath(QStringLiteral("Line1.bin~"));
    ASSERT_TRUE(QFile::exists(image));

    QList<pid_t> simulators;
    for (QDeadlineTimer deadline(kHangMs); simulators.isEmpty() && !deadline.hasExpired(); QThread::msleep(50))
        simulators = ProcessesWithArguments({QStringLiteral("1"), image});
    ASSERT_EQ(simulators.size(), 1) << "the simulator runs on the compiled image";

    for (pid_t pid : simulators)
        ::kill(pid, SIGTERM);
}

// The real program opens the project named on its command line and holds
// its lock until it ends.
TEST(DesignerProgramEndToEnd, CommandLineProjectIsOpenedAndLockedByTheProgram)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1});
    QProcess designer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    designer.setProcessEnvironment(environment);
    designer.start(QDir(qEnvironmentVariable("KM510_APP_DIR")).filePath(QStringLiteral("KM510")), {path});
    ASSERT_TRUE(designer.waitForStarted(kHangMs));

    // The open is finished once the project is on the recent-file list; only
    // then is the lock probed, so the probe cannot race the designer's open.
    const QString profile = dir.filePath(QStringLiteral("config/Local AppWizard-Generated Applications/KM510.conf"));
    bool listed = false;
    for (QDeadlineTimer deadline(kHangMs); !listed && !deadline.hasExpired(); QThread::msleep(50)) {
        QFile file(profile);
        listed = file.open(QIODevice::ReadOnly) && file.readAll().contains(path.toUtf8());
    }
    ASSERT_TRUE(listed) << "the designer opened the project";
    EXPECT_FALSE(CProjectLock().Acquire(path)) << "the designer holds the project";
    EXPECT_EQ(designer.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("data/applications/km510.desktop"))))
        << "the file type is registered at start";

    designer.terminate();
    ASSERT_TRUE(designer.waitForFinished(kHangMs));
    EXPECT_TRUE(CProjectLock().Acquire(path)) << "a designer that ended holds nothing";
}

// Started from the project's folder with the bare file name, the real program
// compiles the image beside the project and lists the project by its full
// path; it then ends without asking to save the project it did not change.
TEST(DesignerProgramEndToEnd, ABareFileNameFromTheProjectsFolderCompilesBesideTheProject)
{
    QTemporaryDir dir;
    WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1, 2}, 2);
    const bool rootImageBefore = QFile::exists(QStringLiteral("/Line1.bin~"));
    QProcess designer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Compile and view (the viewer is not installed and fails quietly), then exit.
    environment.insert(QStringLiteral("KM510_TEST_COMMANDS"),
                       QStringLiteral("%1,%2").arg(ID_COMPILE_AND_VIEW).arg(ID_APP_EXIT));
    designer.setProcessEnvironment(environment);
    designer.setWorkingDirectory(dir.path());
    designer.start(QDir(qEnvironmentVariable("KM510_APP_DIR")).filePath(QStringLiteral("KM510")),
                   {QStringLiteral("Line1.HPX")});
    ASSERT_TRUE(designer.waitForStarted());
    ASSERT_TRUE(designer.waitForFinished(60000)) << "the designer ended by itself";
    EXPECT_EQ(designer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(designer.exitCode(), 0);

    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Line1.bin~"))));
    EXPECT_EQ(QFile::exists(QStringLiteral("/Line1.bin~")), rootImageBefore) << "nothing at the root";
    QFile profile(dir.filePath(QStringLiteral("config/Local AppWizard-Generated Applications/KM510.conf")));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(profile.readAll().contains(dir.filePath(QStringLiteral("Line1.HPX")).toUtf8()))
        << "the recent-file list holds the full path";
}

} // namespace
