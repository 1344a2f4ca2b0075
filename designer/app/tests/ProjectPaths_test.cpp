// A project named by any form of path, relative or not, is the same absolute
// file everywhere afterwards: title, recent files, save, compile and close,
// although opening it makes the project's folder the current one.
#include "CMainFrame.h"
#include "CRecentFileList.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The command-line entry is served by the harness constructor, which gets the path among its
// arguments. The other two need a running designer and are carried out by Open.
enum class Entry { CommandLine, OpenDialog, RecentFile };

// m_Given is read from m_WorkingDir, so the two together have to lead to m_Expected.
struct PathForm {
    const char* m_Name;
    const char* m_WorkingDir; // relative to the test's root
    const char* m_Given;
    const char* m_Expected;   // relative to the test's root
};

// For the parent folder, other joined with ../proj/sub/Line1.HPX comes down to proj/sub/Line1.HPX.
// The symlinked form expects link/ to stay in the name: the path is made absolute but not resolved
// to the link's target.
const PathForm kForms[] = {
    {"bare file name", "proj/sub", "Line1.HPX", "proj/sub/Line1.HPX"},
    {"folder part", "proj", "sub/Line1.HPX", "proj/sub/Line1.HPX"},
    {"dot folder", "proj", "./sub/Line1.HPX", "proj/sub/Line1.HPX"},
    {"parent folder", "other", "../proj/sub/Line1.HPX", "proj/sub/Line1.HPX"},
    {"symlinked folder", ".", "link/Line1.HPX", "link/Line1.HPX"},
};

class ProjectPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current folder belongs to the whole process, so it is kept here and restored in
        // TearDown, also when an assertion leaves a test early. Without that, later tests would
        // start in a folder that has been removed with m_Root.
        m_Start = QDir::currentPath();
        QDir root(m_Root.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("proj/sub")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("other")));
        ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("proj/sub")), root.filePath(QStringLiteral("link"))));
        WriteFixtureProject(root.filePath(QStringLiteral("proj/sub")), QStringLiteral("Line1.HPX"), {1}, 1);
    }
    void TearDown() override { QDir::setCurrent(m_Start); }

    // Cleaning matters for the text comparisons: the working folder "." becomes the root itself,
    // with no "/." left at its end.
    QString InRoot(const char* a_Path) const { return QDir::cleanPath(QDir(m_Root.path()).filePath(a_Path)); }

    // Opens the project the way a_Entry does, from a_Form's working folder.
    static void Open(CDesignerHarness& a_Designer, Entry a_Entry, const PathForm& a_Form)
    {
        // Entry::CommandLine matches neither branch, because the project is already open when the
        // harness has been built.
        if (a_Entry == Entry::OpenDialog) {
            a_Designer.m_Dialogs.m_OpenPath = QString::fromLatin1(a_Form.m_Given);
            a_Designer.Frame().ExecuteCommand(ID_FILE_OPEN_PROJECT);
        } else if (a_Entry == Entry::RecentFile) {
            // The harness starts on a profile of its own, so the path added here is the one the
            // first recent-file command opens.
            a_Designer.App().RecentFiles().Add(QString::fromLatin1(a_Form.m_Given));
            a_Designer.Frame().ExecuteCommand(ID_FILE_MRU_FILE1);
        }
    }

    QTemporaryDir m_Root;
    QString m_Start;
};

} // namespace

TEST_F(ProjectPaths, EveryFormOfPathNamesTheSameFileThroughOpenSaveCompileAndClose)
{
    for (const Entry entry : {Entry::CommandLine, Entry::OpenDialog, Entry::RecentFile}) {
        for (const PathForm& form : kForms) {
            SCOPED_TRACE(std::string(form.m_Name) + " by entry " + std::to_string(int(entry)));
            // This has to come before the harness is built, since its constructor already opens
            // the command-line path and resolves it from the current folder.
            ASSERT_TRUE(QDir::setCurrent(InRoot(form.m_WorkingDir)));
            QStringList arguments{QStringLiteral("KM510")};
            if (entry == Entry::CommandLine)
                arguments.append(QString::fromLatin1(form.m_Given));
            CDesignerHarness designer(arguments);
            Open(designer, entry, form);
            const QString expected = InRoot(form.m_Expected);
            const QString folder = QFileInfo(expected).path();
            ASSERT_NE(designer.Doc().GetProject(), nullptr) << designer.m_Sink.Texts().join(';').toStdString();

            EXPECT_EQ(designer.Frame().windowTitle(), expected + QStringLiteral(" - [Line1.HPX]"));
            EXPECT_EQ(designer.Doc().GetProject()->GetPath(), expected);
            EXPECT_EQ(designer.App().RecentFiles().At(0), expected);
            // Both sides are made canonical because the system may report the current folder with
            // links resolved: link and proj/sub then compare equal.
            EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder).canonicalPath());

            designer.Doc().SetModifiedFlag(true);
            designer.Frame().ExecuteCommand(ID_FILE_SAVE_PROJECT);
            EXPECT_FALSE(designer.Doc().IsModified());

            // Several forms share proj/sub, so the output of an earlier pass is removed first. If
            // it stayed, the existence check below would pass even when this compile wrote
            // nothing.
            QFile::remove(folder + QStringLiteral("/Line1.bin~"));
            designer.Frame().ExecuteCommand(ID_COMPILE_AND_VIEW);
            ASSERT_EQ(designer.m_Launcher.m_Starts.size(), 1);
            EXPECT_EQ(designer.m_Launcher.m_Starts[0].m_Arguments.last(), folder + QStringLiteral("/Line1.bin~"));
            EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Line1.bin~")));

            EXPECT_EQ(designer.Frame().CloseProject(), 1);
            EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
            QDir::setCurrent(m_Start);
        }
    }
}

TEST_F(ProjectPaths, SaveAsToARelativePathWritesBesideTheCurrentFolder)
{
    ASSERT_TRUE(QDir::setCurrent(InRoot("proj/sub")));
    CDesignerHarness designer({QStringLiteral("KM510"), QStringLiteral("Line1.HPX")});
    ASSERT_NE(designer.Doc().GetProject(), nullptr);
    // From proj/sub the two parent steps lead to the root, so the copy belongs in other/Copy.HPX.
    designer.m_Dialogs.m_SavePath = QStringLiteral("../../other/Copy.HPX");
    designer.Frame().ExecuteCommand(ID_FILE_SAVE_PROJECT_AS);
    const QString expected = InRoot("other/Copy.HPX");
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_EQ(designer.Doc().GetProject()->GetPath(), expected);
    EXPECT_EQ(designer.App().RecentFiles().At(0), expected);
    EXPECT_EQ(designer.Frame().windowTitle(), expected + QStringLiteral(" - [Copy.HPX]"));
    EXPECT_EQ(designer.Frame().CloseProject(), 1);
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join(';').toStdString();
}
