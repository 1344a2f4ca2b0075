// The dialogs, the labelled progress bar, the command line and the
// single-instance test, run offscreen against the panel emulator.
#include "CDownloadWorker.h"
#include "CEmulatorHarness.h"
#include "CLabeledProgress.h"
#include "CLoaderDlg.h"
#include "CSingleInstance.h"
#include "CTransferDlg.h"
#include "LoaderCommandLine.h"
#include "LoaderIcon.h"
#include "LoaderTexts.h"
#include "PackageBuilder.h"
#include "TestApplication.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A wait for a condition ends as soon as it holds; this deadline only catches
// a hang, however busy the machine.
constexpr int kHangMs = 60000;

FixtureSources SmallSources()
{
    // The firmware is built with 5, the version the fixture gives its panel. Against that panel a
    // download leaves two parts; the test that sets version 1 instead sees the panel go into boot
    // mode.
    FixtureSources sources;
    sources.m_Image = Pattern(300, 1);
    sources.m_Driver0 = DriverFile(Pattern(20, 0x30));
    sources.m_Firmware1 = FirmwareFile(5, Pattern(100, 0x70));
    return sources;
}

// Gives the message ids in the order they were logged, taking the text before the first tab of
// each line. A log that cannot be opened gives an empty list, which fails a comparison with
// expected ids.
QStringList LoggedIds(const QString& a_Log)
{
    QFile file(a_Log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            ids.append(QString::fromUtf8(line.left(line.indexOf('\t'))));
    return ids;
}

// Each test gets its own running panel emulator, a package file and a message log. Dialogs from
// Make() are wired to all three, so a test clicks a button and then reads the outcome from the
// panel and the log.
class LoaderDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widgets need an application object, so this comes before any dialog is made.
        EnsureApplication();
        m_Harness.Panel().SetVersion(5);
        ASSERT_TRUE(m_Harness.Start());
        m_Package = m_Harness.FilePath(QStringLiteral("project.zk"));
        ASSERT_TRUE(WriteFile(m_Package, BuildPackage(SmallSources())));
        m_Log = m_Harness.FilePath(QStringLiteral("messages.txt"));
    }

    // Works for both dialog classes. The port factory and the path are set before the dialog is
    // returned, so the first click already reaches the emulator and the package.
    template <typename Dialog> std::unique_ptr<Dialog> Make()
    {
        auto dialog = std::make_unique<Dialog>(QStringLiteral("KM510Loader"), CMessagePresenter({}, m_Log));
        dialog->Worker().SetPortFactory(m_Harness.Factory());
        dialog->SetPackagePath(m_Package);
        // The tests check whether a download closes the dialog, which means something only if it
        // was visible before.
        dialog->show();
        return dialog;
    }

    CEmulatorHarness m_Harness{20};
    QString m_Package;
    QString m_Log;
};

} // namespace

TEST(LoaderProgressLabel, ShowsTextAndWholePercent)
{
    // The percent is cut, not rounded: 0.009 is 0.9 percent and counts as 0. At 0 the number is
    // left out, and a fraction above 1 is held at 100.
    const struct {
        const char* text;
        double fraction;
        const char* label;
    } cases[] = {
        {"下载GUI:", 0.45, "下载GUI:45%"},
        {"下载GUI:", 0.0, "下载GUI:"},
        {"下载GUI:", 0.009, "下载GUI:"},
        {"下载GUI:", 1.5, "下载GUI:100%"},
        {"", 0.5, "50%"},
        {"", 0.0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressLabel(QString::fromUtf8(c.text), c.fraction), QString::fromUtf8(c.label)) << c.label;
}

TEST(LoaderLabeledProgress, StepsThroughAPartAndEndsWithItsDoneText)
{
    EnsureApplication();
    CLabeledProgress bar;
    bar.resize(300, 20);
    bar.SetText(QStringLiteral("下载GUI:"));
    bar.SetRange(0, 20);
    // SetPos() returns the position it replaces: 0 here, and 9 after the nine steps below.
    EXPECT_EQ(bar.SetPos(0), 0);
    for (int i = 0; i < 9; ++i)
        bar.StepIt();
    // Nine steps in a range of 20 is 9/20, or 45 percent.
    EXPECT_EQ(bar.Label(), QStringLiteral("下载GUI:45%"));
    EXPECT_EQ(bar.SetPos(0), 9);
    // The position was just set back to 0, so the done text appears without a percent behind it.
    bar.SetText(QStringLiteral("烧写GUI成功！"));
    EXPECT_EQ(bar.Label(), QStringLiteral("烧写GUI成功！"));
    bar.SetRange(5, 5); // an empty range draws no label
    EXPECT_EQ(bar.Label(), QString());
    bar.grab(); // paints without a fault
}

TEST(LoaderCommandLineParse, ReadsThePathOnlyWithMoreThanThreeArguments)
{
    // The program name counts as an argument, so "-f a.zk" makes three and is ignored, while one
    // more switch makes it four and the path is read. Switches match in either case but only as a
    // whole: "--f" and "-Df" do nothing, and neither does a final "-f" with no path after it.
    const struct {
        QStringList arguments;
        const char* path;
        quint32 upload;
    } cases[] = {
        {{"KM510Loader"}, "", 0},
        {{"KM510Loader", "-f", "a.zk"}, "", 0},
        {{"KM510Loader", "-D", "-f", "a.zk"}, "a.zk", 0},
        {{"KM510Loader", "-d", "-F", "b c.zk"}, "b c.zk", 0},
        {{"KM510Loader", "-U", "-f", "a.zk"}, "a.zk", 1},
        {{"KM510Loader", "-f", "a.zk", "-u"}, "a.zk", 1},
        {{"KM510Loader", "-D", "-x", "-f"}, "", 0},
        {{"KM510Loader", "-f", "-D", "x"}, "-D", 0}, // the path is taken whole, then skipped
        {{"KM510Loader", "--f", "a.zk", "-Df"}, "", 0},
    };
    for (const auto& c : cases) {
        const LoaderCommandLine line = LoaderCommandLine::Parse(c.arguments);
        EXPECT_EQ(line.m_PackagePath, QString::fromUtf8(c.path)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.m_Upload, c.upload) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(LoaderDialogs, TheLoaderDownloadsOnceAndClosesItself)
{
    auto dialog = Make<CLoaderDlg>();
    // The spy has to be connected before the click, or an early end of the download could be
    // missed.
    QSignalSpy finished(dialog.get(), &CLoaderDlg::DownloadFinished);
    dialog->DownloadButton()->click();
    // Checked before events are processed again: the click itself disables the button, so a second
    // click cannot start another download.
    EXPECT_FALSE(dialog->DownloadButton()->isEnabled());
    // The wait runs the event loop, which delivers what the download thread posts to the dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangMs));
    // Closing only hides the dialog; the test still owns it and can read its button, exit code and
    // progress text.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->DownloadButton()->isEnabled());
    EXPECT_EQ(dialog->ExitCode(), 0);
    EXPECT_EQ(LoggedIds(m_Log), QStringList{QString::number(LoaderMsg::DownloadSucceeded)});
    EXPECT_EQ(m_Harness.Panel().Parts().size(), 2);
    // The driver is the last of the two parts sent, so its done text is the one left on the bar.
    EXPECT_EQ(dialog->Progress()->Text(), QStringLiteral("烧写驱动(0)成功！"));
}

TEST_F(LoaderDialogs, AFailedDownloadSaysSoClosesAndGivesExitCode1)
{
    // The loader does not know this model, so the download ends with UnknownModel as its only
    // message.
    m_Harness.Panel().SetModel(9);
    auto dialog = Make<CLoaderDlg>();
    QSignalSpy finished(dialog.get(), &CLoaderDlg::DownloadFinished);
    dialog->DownloadButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangMs));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->ExitCode(), 1);
    EXPECT_EQ(LoggedIds(m_Log), QStringList{QString::number(LoaderMsg::UnknownModel)});
}

TEST_F(LoaderDialogs, BothProgramsShowTheProgramIcon)
{
    // Icons cannot be compared directly, so each is drawn at the same size and the pixels are
    // compared. The null check keeps two missing icons from passing as equal.
    const QImage icon = LoaderIcon().pixmap(32).toImage();
    ASSERT_FALSE(icon.isNull());
    auto loader = Make<CLoaderDlg>();
    auto transfer = Make<CTransferDlg>();
    EXPECT_EQ(loader->windowIcon().pixmap(32).toImage(), icon);
    EXPECT_EQ(transfer->windowIcon().pixmap(32).toImage(), icon);
}

TEST_F(LoaderDialogs, TheTransferToolStaysOpenForTheNextDownload)
{
    auto dialog = Make<CTransferDlg>();
    EXPECT_EQ(dialog->PathBox()->text(), m_Package);
    EXPECT_TRUE(dialog->PathBox()->isReadOnly());
    QSignalSpy finished(dialog.get(), &CLoaderDlg::DownloadFinished);
    // The spy keeps its earlier signals, so the wait in each run is for a total equal to the run
    // number.
    for (int run = 1; run <= 2; ++run) {
        dialog->DownloadButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == run; }, kHangMs));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->DownloadButton()->isEnabled());
    }
    // The panel keeps the parts of both runs, two from each, and each run logs one message.
    EXPECT_EQ(m_Harness.Panel().Parts().size(), 4);
    EXPECT_EQ(LoggedIds(m_Log).size(), 2);
}

TEST_F(LoaderDialogs, TheTransferToolWithoutAPathCannotOpenThePackage)
{
    auto dialog = Make<CTransferDlg>();
    // Replaces the path that Make() has set. The click still starts a download, which reports the
    // failure and finishes in the usual way.
    dialog->SetPackagePath(QString());
    QSignalSpy finished(dialog.get(), &CLoaderDlg::DownloadFinished);
    dialog->DownloadButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangMs));
    EXPECT_EQ(LoggedIds(m_Log), QStringList{QString::number(LoaderMsg::OpenFileFailed)});
}

TEST_F(LoaderDialogs, ClosingDuringADownloadStopsItAtOnceAndCountsAsAFailure)
{
    // The panel restarts into its boot loader and stays away, so the download
    // sits in the reconnect wait when the dialog is closed.
    m_Harness.Panel().SetVersion(1);
    // A second panel with a far larger value than the fixture's 20, so that it does not come back
    // while the test runs.
    CEmulatorHarness absent(60000);
    absent.Panel().SetVersion(1);
    ASSERT_TRUE(absent.Start());
    auto dialog = Make<CLoaderDlg>();
    // Takes the place of the fixture's factory that Make() installed, and must do so before the
    // click.
    dialog->Worker().SetPortFactory(absent.Factory());
    dialog->DownloadButton()->click();
    // Closing earlier could stop the download before the restart, and the reconnect wait would go
    // untested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return absent.Panel().Events().contains(QStringLiteral("boot-mode")); },
                                kHangMs));
    // Closing waits for the download thread; that its reconnect pause ends at
    // once is the interruptible sleeper's own test.
    dialog->close();
    EXPECT_FALSE(dialog->Worker().IsRunning());
    // The thread is joined: whatever it posted is in the queue now. Nothing
    // from the stopped sequence, only that the download did not end.
    QCoreApplication::processEvents();
    EXPECT_EQ(LoggedIds(m_Log), QStringList{QString::number(LoaderMsg::DownloadAbandoned)});
    EXPECT_EQ(dialog->ExitCode(), 1);
}

// Sets an environment variable for one test and restores it afterwards.
class CScopedEnv
{
public:
    // A null value removes the variable, while an empty one sets it to an empty string. The old
    // value is read in the initializer list, before the body changes it.
    CScopedEnv(const char* a_Name, const QString& a_Value) : m_Name(a_Name), m_Old(qgetenv(a_Name))
    {
        if (a_Value.isNull())
            qunsetenv(a_Name);
        else
            qputenv(a_Name, QFile::encodeName(a_Value));
    }
    // A null old value means the variable was not set, so it is removed again and not left behind
    // empty.
    ~CScopedEnv() { m_Old.isNull() ? qunsetenv(m_Name) : qputenv(m_Name, m_Old); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_Name;
    QByteArray m_Old;
};

QString UniqueProgram()
{
    // A random id keeps test runs at the same time, and a real loader on this machine, from
    // claiming the same name. Id128 has no braces or dashes, which makes the name 48 characters
    // long.
    return QStringLiteral("KM510LoaderTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

TEST(LoaderSingleInstance, ASecondCopyGivesWayAndRaisesTheFirst)
{
    EnsureApplication();
    QTemporaryDir runtime;
    // QTemporaryDir makes its folder for the owner alone, so it is accepted as a private runtime
    // folder.
    CScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const QString program = UniqueProgram();
    auto first = std::make_unique<CSingleInstance>(program);
    ASSERT_TRUE(first->Claim());
    EXPECT_TRUE(QFileInfo::exists(runtime.filePath(program))) << "the socket is in the runtime folder";
    // Connected before the second copy claims, since that claim is what makes the first one emit
    // the signal.
    QSignalSpy raised(first.get(), &CSingleInstance::RaiseRequested);
    CSingleInstance second(program);
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(raised.wait(kHangMs));
    // Another program's copy does not count.
    CSingleInstance other(program + QStringLiteral("-other"));
    EXPECT_TRUE(other.Claim());
    // Destroying the first copy frees the name. The second object still exists but never held it,
    // so the third can claim.
    first.reset();
    CSingleInstance third(program);
    EXPECT_TRUE(third.Claim());
}

// The socket goes only where no other user can put one first: the runtime
// folder when it is the user's own and closed to others, else a folder of the
// user's own in the temporary folder, made 0700; never into a folder another
// user could write or own.
TEST(LoaderSingleInstance, TheSocketFolderIsPrivateToTheUser)
{
    EnsureApplication();
    const bool root = ::getuid() == 0; // only root can give a folder to another user
    enum class Want { Runtime, Fallback, None };
    // A fallbackMode of -1 means the fallback folder is not made beforehand. The two foreign flags
    // hand a folder to another user, and want names the folder that must be chosen.
    struct Case { const char* name; bool runtimeSet; int runtimeMode; bool runtimeLink; bool runtimeForeign;
                  int fallbackMode; bool fallbackForeign; Want want; };
    // Even mode 0755, which lets others only read and enter, rules out the runtime folder. A
    // fallback folder that is already there with the wrong mode or owner is not used either, which
    // leaves no folder at all.
    const Case cases[] = {
        {"private runtime folder", true, 0700, false, false, -1, false, Want::Runtime},
        {"no runtime folder", false, 0, false, false, -1, false, Want::Fallback},
        {"runtime folder open to others", true, 0755, false, false, -1, false, Want::Fallback},
        {"runtime folder writable by all", true, 01777, false, false, -1, false, Want::Fallback},
        {"runtime folder by a link", true, 0700, true, false, -1, false, Want::Fallback},
        {"runtime folder of another user", true, 0700, false, true, -1, false, Want::Fallback},
        {"own fallback folder kept", false, 0, false, false, 0700, false, Want::Fallback},
        {"fallback folder open to all", false, 0, false, false, 0777, false, Want::None},
        {"fallback folder of another user", false, 0, false, false, 0700, true, Want::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changing the owner needs root, so these rows are skipped for an ordinary user.
        if ((c.runtimeForeign || c.fallbackForeign) && !root)
            continue;
        QTemporaryDir dir;
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        const QString target = dir.filePath(QStringLiteral("target"));
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkpath(tmp));
        // Has to match the name SocketFolder() builds: for user id 1000 it is km510-1000 inside
        // the temporary folder.
        const QString fallback = QDir(tmp).filePath(QStringLiteral("km510-%1").arg(::getuid()));
        if (c.runtimeSet) {
            // In the link row the real folder is private and sits at target, so the link itself is
            // the only reason to refuse it.
            ASSERT_EQ(::mkdir(QFile::encodeName(c.runtimeLink ? target : runtime).constData(), 0700), 0);
            if (c.runtimeLink) {
                ASSERT_TRUE(QFile::link(target, runtime));
            }
            // The mode given to mkdir() is reduced by the umask: with 022, a wanted 0777 would end
            // up as 0755. chmod() sets it exactly, and follows the link in the link row.
            ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), mode_t(c.runtimeMode)), 0);
            if (c.runtimeForeign) {
                ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
            }
        }
        if (c.fallbackMode >= 0) {
            ASSERT_EQ(::mkdir(QFile::encodeName(fallback).constData(), 0700), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), mode_t(c.fallbackMode)), 0);
            if (c.fallbackForeign) {
                ASSERT_EQ(::chown(QFile::encodeName(fallback).constData(), 65534, 65534), 0);
            }
        }
        // Rows without a runtime folder pass a null string, which removes the variable. Both
        // variables must be in place before SocketFolder() is asked, and they are restored at the
        // end of each row.
        CScopedEnv runtimeEnv("XDG_RUNTIME_DIR", c.runtimeSet ? runtime : QString());
        CScopedEnv tmpEnv("TMPDIR", tmp);

        const QString expected = c.want == Want::Runtime ? runtime : c.want == Want::Fallback ? fallback : QString();
        EXPECT_EQ(CSingleInstance::SocketFolder(), expected);
        const QString program = UniqueProgram();
        CSingleInstance first(program);
        ASSERT_TRUE(first.Claim());
        CSingleInstance second(program);
        // With no folder to hold a socket the copies cannot find each other, so both claims
        // succeed and the folder checks below do not apply.
        if (c.want == Want::None) {
            EXPECT_TRUE(second.Claim()) << "without a private folder every copy runs";
            EXPECT_TRUE(QDir(tmp).entryList({program}).isEmpty());
            continue;
        }
        const QFileInfo folder(expected);
        EXPECT_TRUE(folder.isDir() && !folder.isSymLink());
        // The mask holds every group and other bit, and none may be set. For the fallback rows
        // this also checks the mode of a folder that did not exist before.
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        // The socket file has the program's name, which is how a second copy finds the first.
        EXPECT_TRUE(QFileInfo::exists(QDir(expected).filePath(program)));
        EXPECT_FALSE(second.Claim());
    }
}

TEST(LoaderSingleInstance, WhenItsSocketCannotBeMadeTheProgramStillRuns)
{
    EnsureApplication();
    // A private folder whose path is too long for a socket address.
    QTemporaryDir dir;
    // One name of 120 characters is allowed in a folder, but it alone is longer than the 108 bytes
    // Linux has for a socket path.
    const QString deep = dir.filePath(QString(120, QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkpath(deep));
    // Owner-only permissions get the folder past the privacy test, so the claim meets the long
    // path and not a refused folder.
    ASSERT_TRUE(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    CScopedEnv env("XDG_RUNTIME_DIR", deep);
    CSingleInstance instance(UniqueProgram());
    EXPECT_TRUE(instance.Claim()) << "no copy runs, so this one must not give way";
}

TEST(LoaderDownloadWorker, HoldsTheDownloadUntilTheBoxIsAnsweredAndStopReleasesIt)
{
    EnsureApplication();
    // Each round uses a new panel and worker: the first answers the box, the second stops the
    // worker while the box is still open.
    for (const bool answer : {true, false}) {
        CEmulatorHarness harness; // no package: refused at once with a box
        ASSERT_TRUE(harness.Start());
        CDownloadWorker worker;
        worker.SetPortFactory(harness.Factory());
        // The box request comes from the download thread: it is taken on this
        // thread, as the dialog takes it, and not by a spy the worker would
        // write into while the test reads it.
        QList<int> boxes;
        // This object lives on the test's thread, so the signal is queued and the lambda runs here
        // while events are processed. It is declared after boxes and destroyed before it, which
        // ends the connection while the list still exists.
        QObject receiver;
        QObject::connect(&worker, &CDownloadWorker::BoxRequested, &receiver,
                         [&boxes](int a_MessageId) { boxes.append(a_MessageId); });
        QSignalSpy finished(&worker, &CDownloadWorker::Finished);
        ASSERT_TRUE(worker.Start(QString(), false));
        // The first download cannot have ended, because it waits for its box to be answered.
        EXPECT_FALSE(worker.Start(QString(), false)); // one download at a time
        ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.isEmpty(); }, kHangMs));
        EXPECT_EQ(boxes, QList<int>{LoaderMsg::OpenFileFailed});
        // Events are processed during this time, so a download that did not wait would have its
        // end noticed here.
        QTest::qWait(200);
        EXPECT_TRUE(finished.isEmpty()) << "the download went on without an answer";
        if (answer) {
            worker.AnswerBox();
            ASSERT_TRUE(finished.wait(kHangMs));
            EXPECT_FALSE(worker.IsRunning());
        } else {
            // Stop() also ends the wait for the box and returns after the thread has finished;
            // without that release it would wait for an answer that never comes.
            worker.Stop();
            EXPECT_FALSE(worker.IsRunning());
            QCoreApplication::processEvents(); // the thread is joined: all it posted is queued
            EXPECT_TRUE(finished.isEmpty()); // nothing is heard from a stopped download
        }
    }
}
