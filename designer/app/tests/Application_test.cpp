/*
 * Tests the parts around the main window: about box, user manual, recent files and the
 * registration of the project file type. Each test works in temporary directories, so the user's
 * own settings and entries stay untouched. Tests that depend on the program directory use a
 * fixture that redirects it.
 */
#include "AppDir.h"
#include "CAboutDlg.h"
#include "CFileTypeRegistration.h"
#include "CRecentFileList.h"
#include "CWX700App.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty, so a missing file shows up as a failed content
// check in the caller.
QByteArray ReadAll(const QString& a_Path)
{
    QFile file(a_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& a_Path, const QByteArray& a_Bytes)
{
    QFile file(a_Path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(a_Bytes);
}

// The override is state shared by the whole process, so TearDown clears it for later tests. The
// directory is a member and lives from before SetUp until after TearDown.
class AppDirTest : public ::testing::Test
{
protected:
    void SetUp() override { SetAppDirOverride(m_AppDir.path()); }
    void TearDown() override { SetAppDirOverride(QString()); }

    QTemporaryDir m_AppDir;
};

TEST_F(AppDirTest, AboutBoxShowsVersionFileOrTheDefault)
{
    // Must come before the file is written: the fresh directory has no version.txt, which is what
    // gives the default text.
    EXPECT_EQ(CAboutDlg::ReadVersionText(GetAppDir(true)), QStringLiteral("版本号: V 1.0.0"));
    WriteAll(m_AppDir.filePath(QStringLiteral("version.txt")), "版本号: V 2.3.1 (2026-12)");
    CAboutDlg dialog;
    EXPECT_EQ(dialog.VersionText(), QStringLiteral("版本号: V 2.3.1 (2026-12)"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("关于KALDO KM510"));
}

TEST_F(AppDirTest, MissingUserManualIsToldWithItsQuotedPath)
{
    CDesignerHarness designer;
    designer.App().OnCommand(ID_HELP_USER_MANUAL);
    EXPECT_EQ(designer.m_Sink.Texts(),
              QStringList{"打开\"" + m_AppDir.path() + "/doc/KM510 使用手册.pdf\"错误,你需要手动打开!"});
}

TEST(RecentFileList, KeepsFourNewestFirstAcrossRuns)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("profile.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        CRecentFileList list(settings, 4);
        // Five names fill a list of four to e, d, c, b and push out a; adding c again moves it to
        // the front, giving c, e, d, b.
        for (const char* name : {"/p/a.HPX", "/p/b.HPX", "/p/c.HPX", "/p/d.HPX", "/p/e.HPX", "/p/c.HPX"})
            list.Add(QString::fromLatin1(name));
    }
    // The first pair of objects is gone by now and its settings are written, so this list can only
    // know what the profile holds.
    QSettings settings(ini, QSettings::IniFormat);
    CRecentFileList list(settings, 4);
    // Index 4 is past the four entries and has to answer with an empty string.
    EXPECT_EQ((QStringList{list.At(0), list.At(1), list.At(2), list.At(3), list.At(4)}),
              (QStringList{"/p/c.HPX", "/p/e.HPX", "/p/d.HPX", "/p/b.HPX", ""}));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/p/c.HPX"));
}

TEST(FileTypeRegistration, WritesTheEntriesOnceAndQuotesTheProgram)
{
    QTemporaryDir data;
    CFileTypeRegistration registration(data.path());
    const QString program = QStringLiteral("/opt/my tools/KM510");
    ASSERT_TRUE(registration.Register(program));
    const QByteArray desktop = ReadAll(registration.DesktopFilePath());
    EXPECT_TRUE(desktop.contains("Exec=\"/opt/my tools/KM510\" %f\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("MimeType=application/x-km510-project;\n"));
    EXPECT_TRUE(ReadAll(registration.MimeFilePath()).contains("<glob pattern=\"*.hpx\"/>"));

    // Unchanged entries are not rewritten.
    const QDateTime written = QFileInfo(registration.DesktopFilePath()).lastModified();
    // Equal times alone could hide a quick rewrite, so the file is also made read-only before
    // registering again.
    QFile::setPermissions(registration.DesktopFilePath(), QFileDevice::ReadOwner);
    ASSERT_TRUE(registration.Register(program));
    EXPECT_EQ(QFileInfo(registration.DesktopFilePath()).lastModified(), written);

    // Characters the desktop entry format reserves are escaped.
    EXPECT_TRUE(CFileTypeRegistration::DesktopEntry(QStringLiteral("/a\"b$c%d/KM510"))
                    .contains(QStringLiteral("Exec=\"/a\\\\\"b\\\\$c%%d/KM510\" %f")));
}

// The copies installed with the program say the same as the start-up refresh.
TEST(FileTypeRegistration, InstalledEntriesMatchTheRefreshedOnes)
{
    const QDir resources(QDir(QStringLiteral(KM_TEST_SOURCE_DIR)).filePath(QStringLiteral("../../resources")));
    EXPECT_EQ(QString::fromUtf8(ReadAll(resources.filePath(QStringLiteral("km510-project.xml")))),
              CFileTypeRegistration::MimeEntry());
    // The generated entry quotes the program while the installed one has the bare name, so the
    // quotes are taken off before comparing.
    EXPECT_EQ(QString::fromUtf8(ReadAll(resources.filePath(QStringLiteral("km510.desktop")))),
              CFileTypeRegistration::DesktopEntry(QStringLiteral("KM510")).replace("\"KM510\"", "KM510"));
}

} // namespace
