/*
 * Checks the commands that hand a project to an outside program: simulate, download, and compile
 * and view. The fixture writes a project with two frames into a temporary folder, opens it in a
 * designer harness and gives the tests short access to the document, the frame and the recorded
 * program starts. A test runs a command through ExecuteCommand and then looks at the starts, the
 * messages in the sink and the files in the folder. CFileWrites serves the test that counts how
 * often a command writes the project and the image.
 */
#include "CMainFrame.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "HardwareLibrary.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// How often a file of a folder was put in place (created, or renamed over
// the old one: each commit of a QSaveFile), from the kernel's own record of
// it: the events are queued while the writes happen, so reading them
// afterwards needs no waiting.
class CFileWrites
{
public:
    // IN_NONBLOCK makes the read in Take() fail once the queue is empty instead of waiting for
    // more; IN_CLOEXEC keeps the descriptor out of programs started by exec.
    explicit CFileWrites(const QString& a_Folder)
        : m_Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Writing into a file that already exists raises neither of these events and is not
        // counted. The watch covers this folder alone, not its subfolders.
        inotify_add_watch(m_Fd, QFile::encodeName(a_Folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~CFileWrites() { ::close(m_Fd); }
    // A copy would share the descriptor, and the two destructors would close it twice.
    CFileWrites(const CFileWrites&) = delete;
    CFileWrites& operator=(const CFileWrites&) = delete;

    // The writes since the last call, by file name.
    QHash<QString, int> Take()
    {
        QHash<QString, int> counts;
        // The events are read in place, hence the alignment. The buffer must hold at least one
        // event with the longest file name, 16 + 256 bytes, or read() fails.
        alignas(inotify_event) char buffer[4096];
        // One read can bring several events, and the queue can hold more than one buffer full, so
        // the outer loop reads until nothing is left and the inner one walks the events.
        for (ssize_t size; (size = ::read(m_Fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events without a name, such as the one for a queue overflow, have len 0 and are
                // passed over.
                if (event->len > 0)
                    ++counts[QFile::decodeName(event->name)];
                // len includes the null bytes that pad the name, so header plus len lands on the
                // next event.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    int m_Fd;
};

// GoogleTest makes a new object of this class for each test, so the project, the recorded starts
// and the messages begin afresh.
class HandOffCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Path = WriteFixtureProject(m_Dir.path(), QStringLiteral("Line1.HPX"), {1, 2}, 1);
        m_pDesigner = std::make_unique<CDesignerHarness>(QStringList{QStringLiteral("KM510"), m_Path});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // project without checking it again.
        ASSERT_NE(Doc().GetProject(), nullptr) << m_pDesigner->m_Sink.Texts().join(';').toStdString();
    }

    CWX700Doc& Doc() { return m_pDesigner->Doc(); }
    CMainFrame& Frame() { return m_pDesigner->Frame(); }
    // A reference to the launcher's own list: starts add up over the commands of one test.
    QList<CRecordingLauncher::Start>& Starts() { return m_pDesigner->m_Launcher.m_Starts; }
    QString InDir(const QString& a_Name) const { return QDir(m_Dir.path()).filePath(a_Name); }

    // Members are destroyed in reverse order, so the designer goes before the folder it works in.
    QTemporaryDir m_Dir;
    QString m_Path;
    std::unique_ptr<CDesignerHarness> m_pDesigner;
};

TEST_F(HandOffCommandsTest, SimulationStartsTheSimulatorOnTheFreshImage)
{
    Doc().SetModifiedFlag(true);
    Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
    ASSERT_EQ(Starts().size(), 1) << m_pDesigner->m_Sink.Texts().join(';').toStdString();
    EXPECT_EQ(QFileInfo(Starts()[0].m_Program).fileName(), QStringLiteral("ZKGui"));
    EXPECT_EQ(Starts()[0].m_Arguments, (QStringList{"1", InDir("Line1.bin~")}));
    EXPECT_TRUE(QFile::exists(InDir("Line1.bin~")));
    EXPECT_FALSE(Doc().IsModified()) << "the project was saved first";
    EXPECT_TRUE(m_pDesigner->m_Sink.m_Messages.isEmpty());
}

TEST_F(HandOffCommandsTest, DownloadWritesThePackageAndStartsTheLoader)
{
    Frame().ExecuteCommand(ID_TOOLS_DOWNLOAD);
    ASSERT_EQ(Starts().size(), 1) << m_pDesigner->m_Sink.Texts().join(';').toStdString();
    EXPECT_EQ(QFileInfo(Starts()[0].m_Program).fileName(), QStringLiteral("KM510Loader"));
    EXPECT_EQ(Starts()[0].m_Arguments, (QStringList{"-D", "-f", InDir("Line1.zk")}));
    QFile package(InDir("Line1.zk"));
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QByteArray bytes = package.readAll();
    // The length 10 takes in the literal's closing null, nine characters plus one, so the zero
    // byte is checked too.
    EXPECT_TRUE(bytes.startsWith(QByteArray("ostrel-zk", 10)));
    QFile image(InDir("Line1.bin~"));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    // The image is expected from byte 148 on. mid() stops at the end of the data, so a package cut
    // short fails the comparison as well.
    EXPECT_EQ(bytes.mid(148, image.size()), image.readAll()) << "the image just compiled is the package's first part";
}

// Each command that compiles writes the project file once, then the image.
TEST_F(HandOffCommandsTest, CompilingCommandsSaveTheProjectOnce)
{
    // Created after SetUp has written the project, so that first write is not counted.
    CFileWrites writes(m_Dir.path());
    for (const UINT command : {ID_TOOLS_SIMULATE, ID_TOOLS_DOWNLOAD, ID_COMPILE_AND_VIEW}) {
        SCOPED_TRACE(command);
        // The command before cleared the flag, so it is set again in each round.
        Doc().SetModifiedFlag(true);
        Frame().ExecuteCommand(command);
        EXPECT_FALSE(Doc().IsModified());
        // Take() empties the queue, so a round sees only its own writes; value() gives 0 for a
        // file that was not written.
        const QHash<QString, int> counts = writes.Take();
        EXPECT_EQ(counts.value(QStringLiteral("Line1.HPX")), 1);
        EXPECT_EQ(counts.value(QStringLiteral("Line1.bin~")), 1);
    }
    EXPECT_EQ(Starts().size(), 3) << m_pDesigner->m_Sink.Texts().join(';').toStdString();
}

// The hand-off fault: a failed save or compile stops the command with its
// message instead of handing an old image on.
TEST_F(HandOffCommandsTest, NothingStartsAfterAFailedSaveOrCompile)
{
    struct Case { const char* m_Name; UINT m_Command; bool m_SaveFails; };
    const Case cases[] = {
        {"simulate, compile fails", ID_TOOLS_SIMULATE, false},
        {"download, compile fails", ID_TOOLS_DOWNLOAD, false},
        {"simulate, save fails", ID_TOOLS_SIMULATE, true},
        {"download, save fails", ID_TOOLS_DOWNLOAD, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_pDesigner->m_Sink.m_Messages.clear();
        int compiles = 0;
        // A compiler that counts its calls, posts one message and returns 0 for failure. Each
        // round installs a new one bound to its own counter.
        Frame().SetCompiler([&compiles](CWX700Project&) {
            ++compiles;
            ShowMessage(QStringLiteral("Create Compile File Failed!"));
            return 0;
        });
        CWX700Project* project = Doc().GetProject();
        // The folder "missing" is not created, so pointing the project into it makes the save
        // fail.
        if (c.m_SaveFails)
            project->SetFilePaths(InDir("missing/Line1.HPX"));
        Frame().ExecuteCommand(c.m_Command);
        EXPECT_TRUE(Starts().isEmpty());
        EXPECT_EQ(m_pDesigner->m_Sink.m_Messages.size(), 1) << "the failure is told once";
        // Saving comes before compiling: a failed save must leave the compiler uncalled.
        EXPECT_EQ(compiles, c.m_SaveFails ? 0 : 1);
        EXPECT_FALSE(QFile::exists(InDir("Line1.zk")));
        // The same project serves the next round, which needs its real path again.
        project->SetFilePaths(m_Path);
    }
}

// A panel model whose firmware cannot be packed: the loader is not started,
// and the package of an earlier download is not left behind to be sent.
TEST_F(HandOffCommandsTest, RefusedFirmwareLeavesNoPackage)
{
    QFile stale(InDir("Line1.zk"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray("ostrel-zk", 10));
    stale.close();
    const QString firmware = g_CurrentHardware.m_HwFile;
    // The prefix turns the firmware name into one that packing is expected to refuse. The hardware
    // record is global, so the name is restored right after the command, before the checks.
    g_CurrentHardware.m_HwFile = QStringLiteral("../") + firmware;
    Frame().ExecuteCommand(ID_TOOLS_DOWNLOAD);
    g_CurrentHardware.m_HwFile = firmware;
    EXPECT_TRUE(Starts().isEmpty());
    // The packing message is expected second. value(1) gives an empty string if there are fewer
    // messages, which fails the check without an index out of range.
    EXPECT_EQ(m_pDesigner->m_Sink.Texts().value(1), QStringLiteral("制作下载文件包失败！"));
    EXPECT_FALSE(QFile::exists(InDir("Line1.zk")));
}

TEST_F(HandOffCommandsTest, FailedPackageAndFailedStartsAreReported)
{
    // The launcher now reports that a program did not start. The whole message list is compared,
    // so each command must add exactly one message.
    m_pDesigner->m_Launcher.m_Started = false;
    Frame().ExecuteCommand(ID_TOOLS_SIMULATE);
    Frame().ExecuteCommand(ID_TOOLS_DOWNLOAD);
    EXPECT_EQ(m_pDesigner->m_Sink.Texts(), (QStringList{"未能正常启动ZKGui", "未能正常启动KM510Loader"}));
}

TEST_F(HandOffCommandsTest, CompileAndViewStartsTheViewerOnlyAfterASuccessfulCompile)
{
    Frame().ExecuteCommand(ID_COMPILE_AND_VIEW);
    ASSERT_EQ(Starts().size(), 1);
    EXPECT_EQ(Starts()[0].m_Arguments, (QStringList{"-o", "-f", InDir("Line1.bin~")}));
    EXPECT_EQ(Frame().m_LastCompileResult, 1);
    // From here on the compile fails: the count stays at the 1 from the first run, while the
    // stored result goes from 1 to 0.
    Frame().SetCompiler([](CWX700Project&) { return 0; });
    Frame().ExecuteCommand(ID_COMPILE_AND_VIEW);
    EXPECT_EQ(Starts().size(), 1);
    EXPECT_EQ(Frame().m_LastCompileResult, 0);
}

} // namespace
