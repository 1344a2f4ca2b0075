/*
 * Tests four services: message sinks, the string table, the application folder and the project
 * lock. Sinks and the folder override are process-wide state, so the tests bind sinks by scope and
 * put the override and the environment variable back. The lock tests use a temporary folder each,
 * with a lock folder inside it that the competing locks share. The last one forks a real process,
 * since a killed holder cannot be imitated by a destructor.
 */
#include "AppDir.h"
#include "CProjectLock.h"
#include "CRecordingMessageSink.h"
#include "StringTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(MessageSink, RecordsAndAnswersInOrder)
{
    CRecordingMessageSink sink;
    CScopedMessageSink bound(&sink);
    // Only one answer is queued: the first message takes No, and the second, with the queue empty,
    // gets Yes.
    sink.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(ShowMessage(QStringLiteral("a"), MsgButtons::YesNoCancel, MsgIcon::Question,
                          QStringLiteral("cap")),
              MsgAnswer::No);
    EXPECT_EQ(ShowMessage(QStringLiteral("b"), MsgButtons::YesNo), MsgAnswer::Yes);
    ASSERT_EQ(sink.m_Messages.size(), 2);
    EXPECT_EQ(sink.m_Messages[0].m_Caption, QStringLiteral("cap"));
    EXPECT_EQ(sink.m_Messages[0].m_Icon, MsgIcon::Question);
    EXPECT_EQ(sink.Texts(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(MessageSink, ScopedBindingRestoresThePreviousSink)
{
    CRecordingMessageSink outer, inner;
    CScopedMessageSink bindOuter(&outer);
    {
        CScopedMessageSink bindInner(&inner);
        ShowMessage(QStringLiteral("inner"));
    }
    // The inner binding has ended, so this must reach the outer sink again and leave the inner one
    // with its single text.
    ShowMessage(QStringLiteral("outer"));
    EXPECT_EQ(inner.Texts(), QStringList{QStringLiteral("inner")});
    EXPECT_EQ(outer.Texts(), QStringList{QStringLiteral("outer")});
}

TEST(StringTable, KnownAndUnknownIds)
{
    EXPECT_EQ(ResString(IDS_OPEN_PROJECT_FAILED), QStringLiteral("打开工程失败"));
    EXPECT_EQ(ResString(253), QStringLiteral("奇校验"));
    EXPECT_TRUE(ResString(1).isEmpty());
    EXPECT_TRUE(ResString(61240).isEmpty());  // a designer text: not in this table
}

TEST(AppDir, OverrideThenEnvironmentThenExecutable)
{
    // A null result means the variable was not set, which the end of the test tells apart from an
    // empty value when restoring it.
    const QByteArray savedEnv = qgetenv("KM510_APP_DIR");
    qputenv("KM510_APP_DIR", "/opt/km510/bin/");
    SetAppDirOverride(QStringLiteral("/tmp/override"));
    EXPECT_EQ(GetAppDir(), QStringLiteral("/tmp/override"));
    EXPECT_EQ(GetAppDir(true), QStringLiteral("/tmp/override/"));
    // An empty override clears it, so the environment variable counts again. Its trailing slash is
    // dropped unless the caller asks for one.
    SetAppDirOverride(QString());
    EXPECT_EQ(GetAppDir(), QStringLiteral("/opt/km510/bin"));
    qunsetenv("KM510_APP_DIR");
    // With neither override nor variable, the folder is that of the running executable, so this
    // test's own binary must be found in it.
    EXPECT_TRUE(QFile::exists(GetAppDir(true) + QStringLiteral("platform_Services_test")));
    if (!savedEnv.isNull())
        qputenv("KM510_APP_DIR", savedEnv);
}

TEST(ProjectLock, OneHolderPerProjectFile)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("a.HPX"));
    QFile(project).open(QIODevice::WriteOnly);
    // The folder must exist for the path through sub/.. to resolve to the project file.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const QString sameFile = dir.path() + QStringLiteral("/sub/../a.HPX");
    const QString locks = dir.filePath(QStringLiteral("locks"));

    // Two locks on the same lock folder stand for two designers competing for one project.
    CProjectLock first(locks), second(locks);
    ASSERT_TRUE(first.Acquire(project));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_FALSE(second.Acquire(sameFile));
    EXPECT_TRUE(second.Acquire(dir.filePath(QStringLiteral("b.HPX"))));
    first.Release();
    EXPECT_FALSE(first.IsHeld());
    EXPECT_TRUE(second.Acquire(sameFile)); // releases b.HPX, takes a.HPX
    // Succeeds only if the second lock let go of b.HPX when it moved to a.HPX.
    EXPECT_TRUE(first.Acquire(dir.filePath(QStringLiteral("b.HPX"))));
    // The lock reports the key of the file, not the spelling it was given.
    EXPECT_EQ(second.LockedPath(), CProjectLock::LockKey(project));
}

// Save As locks the new path before the file exists; once saved, a second
// designer reaching the file through another spelling of its folder must
// find the same lock.
TEST(ProjectLock, ANewFileKeepsItsKeyOnceWritten)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkdir(real));
    const QString linked = dir.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(real, linked));
    const QString locks = dir.filePath(QStringLiteral("locks"));

    CProjectLock saver(locks);
    // The file does not exist yet, so its key has to come from the resolved folder plus the file
    // name; the link must already be followed here.
    ASSERT_TRUE(saver.Acquire(linked + QStringLiteral("/new.HPX")));
    QFile(real + QStringLiteral("/new.HPX")).open(QIODevice::WriteOnly);
    EXPECT_EQ(saver.LockedPath(), CProjectLock::LockKey(real + QStringLiteral("/new.HPX")));
    CProjectLock opener(locks);
    EXPECT_FALSE(opener.Acquire(real + QStringLiteral("/new.HPX")));
    EXPECT_FALSE(opener.Acquire(linked + QStringLiteral("/./new.HPX")));

    // A folder that does not exist either: the cleaned absolute path.
    EXPECT_EQ(CProjectLock::LockKey(dir.filePath(QStringLiteral("none/../none/x.HPX"))),
              dir.filePath(QStringLiteral("none/x.HPX")));
}

TEST(ProjectLock, ReleasedWhenTheHolderGoes)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("a.HPX"));
    const QString locks = dir.filePath(QStringLiteral("locks"));
    {
        CProjectLock holder(locks);
        ASSERT_TRUE(holder.Acquire(project));
    }
    // The holder's destructor has run without a call to Release, and that alone must free the
    // project.
    CProjectLock next(locks);
    EXPECT_TRUE(next.Acquire(project));
}

// A designer that was killed leaves its lock file behind; the next designer
// takes it over once the process is gone.
TEST(ProjectLock, TakenOverFromAKilledHolder)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("a.HPX"));
    const QString locks = dir.filePath(QStringLiteral("locks"));
    int ready[2];
    // The child reports through this pipe once it has tried the lock, so the parent does not test
    // before the lock is taken.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        CProjectLock lock(locks);
        const char held = lock.Acquire(project) ? 1 : 0;
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        // Waits until it is killed, so the lock's destructor never runs and its file stays behind.
        for (;;)
            pause();
    }
    // Without the parent's copy of the write end, a child that dies early gives end of file here
    // and not an endless read.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 1);

    CProjectLock next(locks);
    // While the holder lives, its lock must be respected.
    EXPECT_FALSE(next.Acquire(project));
    kill(holder, SIGKILL);
    int status = 0;
    // Until it is reaped, a killed child remains as a zombie whose process id still exists, so the
    // takeover is tried only after this wait.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(next.Acquire(project));
}

} // namespace
