/*
 * Checks how companion programs are started: which program name and arguments each Start function
 * passes on, whether it waits, and what the user is told when a start fails. CRecordingLauncher
 * stands in for the operating system and keeps each request in order, while a recording sink
 * collects the messages. The application directory points to an empty temporary folder, so program
 * names stay bare unless a test puts a file there. The last test runs real processes through
 * CProcessLauncher instead.
 */
#include "AppDir.h"
#include "CProcessLauncher.h"
#include "CRecordingMessageSink.h"
#include "IProgramLauncher.h"
#include "ProgramHandOff.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class CRecordingLauncher : public IProgramLauncher
{
public:
    struct Start {
        QString m_Program;
        QStringList m_Arguments;
        bool m_Waited;
    };

    bool StartDetached(const QString& a_Program, const QStringList& a_Arguments) override
    {
        m_Starts.append({a_Program, a_Arguments, false});
        // The request is recorded before the comparison, so with m_FailFirst at 4 the calls 1 to 4
        // return false and the fifth succeeds. Both kinds of start share the one list and are
        // counted together.
        return m_Starts.size() > m_FailFirst;
    }
    bool RunAndWait(const QString& a_Program, const QStringList& a_Arguments) override
    {
        m_Starts.append({a_Program, a_Arguments, true});
        return m_Starts.size() > m_FailFirst;
    }

    QList<Start> m_Starts;
    qsizetype m_FailFirst = 0;
};

class HandOffTest : public ::testing::Test
{
protected:
    void SetUp() override { SetAppDirOverride(m_AppDir.path()); }
    // The override must not outlive m_AppDir, whose folder is removed when the fixture is
    // destroyed after TearDown.
    void TearDown() override { SetAppDirOverride(QString()); }

    QTemporaryDir m_AppDir;
    CRecordingLauncher m_Launcher;
    CRecordingMessageSink m_Sink;
    // Declared after m_Sink and so destroyed before it: the binding ends while the sink still
    // exists.
    CScopedMessageSink m_Scope{&m_Sink};
};

TEST_F(HandOffTest, CommandLinesOfEveryProgram)
{
    // Paths with blanks and quotes stay one argument each: no shell is involved.
    const QString image = QStringLiteral("/work/my line/Line \"1\".bin~");
    EXPECT_EQ(StartSimulator(m_Launcher, image, 3), 1);
    EXPECT_EQ(StartLoader(m_Launcher, QStringLiteral("/p/a b.zk")), 1);
    // Channel 258 reaches the command line as 2, its low byte (258 - 256).
    EXPECT_EQ(StartTransferUpload(m_Launcher, QStringLiteral("/u.dat"), 258), 1);
    EXPECT_EQ(StartTransferDownload(m_Launcher, QStringLiteral("/d.dat"), 1, 6, 7, 3), 1);
    StartImageViewer(m_Launcher, image);

    struct Expected { const char* m_Program; QStringList m_Arguments; bool m_Waited; };
    // The entries follow the order of the calls above, because they are compared by index.
    const Expected expected[] = {
        {"ZKGui", {"3", image}, false},
        {"KM510Loader", {"-D", "-f", "/p/a b.zk"}, false},
        {"WX705DownLoad", {"-U", "-f", "/u.dat", "-c", "2"}, true},
        {"WX705DownLoad", {"-D", "-f", "/d.dat", "-s", "1", "-i", "6", "-v", "7", "-c", "3"}, true},
        {"WX700Spy", {"-o", "-f", image}, false},
    };
    // A fatal check, since the loop would otherwise index past the end of a shorter list.
    ASSERT_EQ(m_Launcher.m_Starts.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].m_Program);
        EXPECT_EQ(m_Launcher.m_Starts[i].m_Program, QLatin1String(expected[i].m_Program));
        EXPECT_EQ(m_Launcher.m_Starts[i].m_Arguments, expected[i].m_Arguments);
        EXPECT_EQ(m_Launcher.m_Starts[i].m_Waited, expected[i].m_Waited);
    }
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());
}

TEST_F(HandOffTest, ProgramBesideTheDesignerIsPreferred)
{
    const QString beside = m_AppDir.filePath(QStringLiteral("ZKGui"));
    QFile file(beside);
    // Opening for writing creates an empty file without an execute bit. Its presence is not
    // enough: LocateProgram gives back the bare name until the owner may execute it, then the full
    // path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(LocateProgram(QStringLiteral("ZKGui")), QStringLiteral("ZKGui")) << "not executable: not a program";
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(LocateProgram(QStringLiteral("ZKGui")), beside);
}

TEST_F(HandOffTest, FailedStartsAreReportedAsFailures)
{
    // Covers all four starts below, detached and waited for alike.
    m_Launcher.m_FailFirst = 4;
    EXPECT_EQ(StartSimulator(m_Launcher, QStringLiteral("/a.bin~"), 1), 0);
    EXPECT_EQ(StartLoader(m_Launcher, QStringLiteral("/a.zk")), 0);
    EXPECT_EQ(StartTransferUpload(m_Launcher, QStringLiteral("/u.dat"), 1), 0);
    StartImageViewer(m_Launcher, QStringLiteral("/a.bin~"));
    EXPECT_EQ(m_Sink.Texts(), (QStringList{"未能正常启动ZKGui", "未能正常启动KM510Loader"}))
        << "the upload tool and the viewer fail silently";
}

// Real processes: a program that does not exist fails to start, one that does
// is waited for whatever its exit code.
TEST(ProcessLauncherTest, StartsRealProgramsWithoutAShell)
{
    CProcessLauncher launcher;
    EXPECT_FALSE(launcher.StartDetached(QStringLiteral("/nonexistent/ZKGui"), {}));
    // /bin/false exits with 1 and the result is still true: it tells that the program ran, not
    // that it succeeded.
    EXPECT_TRUE(launcher.RunAndWait(QStringLiteral("/bin/false"), {}));
    QTemporaryDir dir;
    // A shell would split this path at the semicolon. A file carrying the whole name proves that
    // the argument arrived in one piece.
    const QString marker = dir.filePath(QStringLiteral("a;touch b"));
    EXPECT_TRUE(launcher.RunAndWait(QStringLiteral("/usr/bin/touch"), {marker}));
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b"))));
}

} // namespace
