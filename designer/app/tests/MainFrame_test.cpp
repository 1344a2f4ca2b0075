/*
 * Exercises the main window from outside: starting with and without a project, opening, refusing,
 * dropping, saving and closing projects, and the menus, keys and toolbars. A test builds one or
 * more CDesignerHarness objects, drives them with commands, window messages, Qt events or direct
 * calls, and reads back the document, the view, the project lock and the message sink. An answer
 * to a question has to be queued in the sink before the call that asks it. Some state is
 * process-wide, such as g_OldProjectImported and g_ShowElementLabels, so the order of steps within
 * a test matters.
 */
#include "CCommandActions.h"
#include "CDrawWnd.h"
#include "CHMIFrame.h"
#include "CMainFrame.h"
#include "CProjectLock.h"
#include "CTreeCtrlEx.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "CommandIds.h"
#include "DesignerCommands.h"
#include "DesignerTestSupport.h"
#include "AppWindows.h"
#include "IPropertyPanel.h"
#include "OldProjectImport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QCoreApplication>
#include <QDropEvent>
#include <QUrl>
#include <QToolBar>
#include <QTreeWidget>

#include <set>

namespace {

// Collects the ids from the command table that the frame reports as enabled. Being a set, the
// result does not depend on the table's order and can be compared as a whole: a command wrongly on
// fails the test just as one wrongly off does.
std::set<UINT> EnabledCommands(const CMainFrame& a_Frame)
{
    std::set<UINT> enabled;
    for (const CommandSpec& command : DesignerCommands()) {
        if (a_Frame.IsCommandEnabled(command.m_Id))
            enabled.insert(command.m_Id);
    }
    return enabled;
}

// The commands expected to be on while no project is open. The comparison is for equality, so a
// new table command that works without a project has to be added here too. Import is on in this
// state only.
const std::set<UINT> kWithoutProject = {
    ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_MRU_FILE1, ID_APP_EXIT, ID_MISSION, ID_IMPORT_OLD_PROJECT,
    ID_APP_ABOUT, ID_HELP_USER_MANUAL,
};

// With a project every project command is on; import is off; the canvas
// commands (edit, insert, align) stay off until an editing canvas handles them.
const std::set<UINT> kWithProject = {
    ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_CLOSE_PROJECT, ID_FILE_SAVE_PROJECT,
    ID_FILE_SAVE_PROJECT_AS, ID_FILE_MRU_FILE1, ID_APP_EXIT, ID_VIEW_ELEMENT_LABELS, ID_SET_GLOBAL, ID_SET_ALARM,
    ID_SET_LANGUAGE, ID_SET_DATA_TRANSFER, ID_SET_COMM, ID_SET_SWAP_PORTS, ID_SELECT_COM_PORT, ID_TOOLS_SIMULATE,
    ID_TOOLS_DOWNLOAD, ID_COMPILE_AND_VIEW, ID_MISSION, ID_APP_ABOUT, ID_HELP_USER_MANUAL, ID_FRAME_NEW, ID_FRAME_COPY, ID_FRAME_DELETE,
    // The inserts of the element kinds that exist, into the current frame.
    ID_INSERT_LAMP, ID_INSERT_FUNCKEY, ID_INSERT_STATIC_TEXT, ID_INSERT_DYNAMIC_TEXT, ID_INSERT_REGISTER,
    ID_INSERT_PICTURE, ID_INSERT_BAR, ID_INSERT_TREND, ID_INSERT_ASCII, ID_INSERT_EVENT_LIST,
};

TEST(MainFrameStart, WithoutArgumentNoProjectAndOnlyTheProjectlessCommands)
{
    CDesignerHarness designer;
    ASSERT_TRUE(designer.Started());
    EXPECT_EQ(designer.Doc().GetProject(), nullptr);
    EXPECT_EQ(designer.Frame().windowTitle(), QStringLiteral("KALDO KM510"));
    EXPECT_EQ(designer.View().Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(EnabledCommands(designer.Frame()), kWithoutProject);
    // The alarm list's pop-up commands have no menu item here but are always on.
    EXPECT_TRUE(designer.Frame().IsCommandEnabled(ID_ALARM_LIST_MODIFY));
    EXPECT_TRUE(designer.Frame().IsCommandEnabled(ID_ALARM_LIST_DELETE));
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty());
}

TEST(MainFrameStart, CommandLineProjectOpensLockedAndLaidOut)
{
    QTemporaryDir dir;
    // The ids are given out of order, so the later check that frame 1 is current tells the lowest
    // number from the first one given.
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {3, 1, 2});
    CDesignerHarness designer({QStringLiteral("KM510"), path});
    ASSERT_NE(designer.Doc().GetProject(), nullptr);
    EXPECT_TRUE(designer.Frame().HoldsProjectLock());
    EXPECT_EQ(designer.Frame().windowTitle(), path + QStringLiteral(" - [Line1.HPX]"));
    EXPECT_EQ(g_CurrentProject, designer.Doc().GetProject());
    EXPECT_EQ(designer.Doc().GetCurrentFrame()->GetID(), 1);
    EXPECT_EQ(designer.View().Tree()->Root(CTreeCtrlEx::FramesRoot)->childCount(), 4) << "新建 and three frames";
    // A 192 x 64 dot panel: 384 x 128 pixels, centred in the placeholder.
    EXPECT_EQ(designer.View().CanvasRect(), QRect(238, 18, 384, 128));
    // CanvasRect() is what the view reports; this checks that the canvas widget really sits there.
    EXPECT_EQ(designer.View().Canvas()->geometry(), QRect(238, 18, 384, 128));
    EXPECT_EQ(designer.Frame().size(), QSize(776, 679));
    EXPECT_TRUE(designer.View().FramePanel()->Widget()->isVisibleTo(&designer.View()));
    EXPECT_EQ(EnabledCommands(designer.Frame()), kWithProject);
    EXPECT_TRUE(designer.m_Sink.m_Messages.isEmpty()) << designer.m_Sink.Texts().join('\n').toStdString();

    // The flag is global and is set back to 0 below, as these two commands would otherwise be off
    // in later tests as well. IsCommandEnabled must give the new answer without a call to
    // UpdateCommandStates.
    g_OldProjectImported = 1;
    EXPECT_FALSE(designer.Frame().IsCommandEnabled(ID_SET_COMM));
    EXPECT_FALSE(designer.Frame().IsCommandEnabled(ID_SELECT_COM_PORT));
    g_OldProjectImported = 0;
}

TEST(MainFrameOpen, RefusalsLeaveTheDesignerEmpty)
{
    QTemporaryDir dir;
    const QString project = WriteFixtureProject(dir.path(), QStringLiteral("Plant.HPX"), {1});
    // Opened below as a normal project, so the check of the file extension must ignore case.
    const QString other = WriteFixtureProject(dir.path(), QStringLiteral("Other.hpx"), {1});
    // The content is that of a valid project, so a refusal can only come from the file name.
    QFile(project).copy(dir.filePath(QStringLiteral("notes.txt")));
    // Plays the other designer. It holds Plant.HPX until the test ends, so every round meets the
    // lock.
    CProjectLock otherDesigner;
    ASSERT_TRUE(otherDesigner.Acquire(project));

    // An empty m_Text means that only the number of messages is checked, not the wording. The
    // second case reaches the same file through "/./sub/../", so the lock has to compare cleaned
    // paths rather than the text as given.
    struct Case { const char* m_Name; QString m_Path; QString m_Text; QString m_Caption; };
    const Case cases[] = {
        {"locked by another designer", project, "工程已处于打开状态，请不要重复打开!", ""},
        {"locked, other spelling", dir.path() + "/./sub/../Plant.HPX", "工程已处于打开状态，请不要重复打开!", ""},
        {"not a project file", dir.filePath("notes.txt"), "请确定是否为HPX文件!", "文件格式错误"},
        {"unreadable project", dir.filePath("missing.HPX"), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Every round opens Other.hpx in a new designer first, so that the refused file meets a
        // project that is already open.
        CDesignerHarness designer({QStringLiteral("KM510"), other});
        ASSERT_NE(designer.Doc().GetProject(), nullptr);
        designer.Frame().OpenProjectFile(c.m_Path);
        EXPECT_EQ(designer.Doc().GetProject(), nullptr) << "the old project is closed";
        EXPECT_FALSE(designer.Frame().HoldsProjectLock());
        ASSERT_EQ(designer.m_Sink.m_Messages.size(), 1);
        if (!c.m_Text.isEmpty()) {
            EXPECT_EQ(designer.m_Sink.m_Messages[0].m_Text, c.m_Text);
            EXPECT_EQ(designer.m_Sink.m_Messages[0].m_Caption, c.m_Caption);
        }
        // Local to the round: the lock goes with it, and the next designer can open Other.hpx
        // again.
        CProjectLock check;
        EXPECT_TRUE(check.Acquire(other)) << "the closed project's lock was let go";
    }
}

TEST(MainFrameOpen, ProjectHeldByThisDesignerIsRefusedToASecondOne)
{
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("A.HPX"), {1});
    CDesignerHarness first({QStringLiteral("KM510"), path});
    // Both designers live in this one process, so the lock must keep out a second holder in the
    // same process, not just one in another.
    CDesignerHarness second({QStringLiteral("KM510"), path});
    EXPECT_NE(first.Doc().GetProject(), nullptr);
    EXPECT_EQ(second.Doc().GetProject(), nullptr);
    EXPECT_EQ(second.m_Sink.Texts(), QStringList{"工程已处于打开状态，请不要重复打开!"});
    first.Frame().CloseProject();
    second.Frame().OpenProjectFile(path);
    EXPECT_NE(second.Doc().GetProject(), nullptr) << "closing releases the lock";
}

TEST(MainFrameOpen, DroppedFilesOpenInTurnAndTheLastGoodOneStays)
{
    QTemporaryDir dir;
    const QString a = WriteFixtureProject(dir.path(), QStringLiteral("A.HPX"), {1});
    const QString b = WriteFixtureProject(dir.path(), QStringLiteral("B.HPX"), {1});
    CDesignerHarness designer;
    // Starts from a known 0, so that a 1 found after the drop could only come from the drop
    // itself.
    designer.App().m_TreeResetPending = 0;
    // Sends the frame a drag-enter and then a drop carrying file URLs, as Qt does for a real drag.
    // sendEvent delivers at once, so the files have been handled when the lambda returns and the
    // mime data can live on its stack.
    const auto drop = [&](const QStringList& a_Paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : a_Paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&designer.Frame(), &enter);
        QDropEvent event(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&designer.Frame(), &event);
    };
    drop({a, b});
    ASSERT_NE(designer.Doc().GetProject(), nullptr);
    EXPECT_EQ(designer.Doc().GetProject()->GetPath(), b);
    // The temporary lock takes A.HPX and lets it go within this one statement, so the check leaves
    // nothing held.
    EXPECT_TRUE(CProjectLock().Acquire(a)) << "the first one was closed again";
    EXPECT_EQ(designer.App().m_TreeResetPending, 0) << "cleared by the tree rebuild of the load";

    // The file does not exist, yet the message is the one about the file type: the name is judged
    // before the file is read. The open project is closed although nothing takes its place. The
    // whole message list is compared, so the first drop must have been silent.
    drop({dir.filePath(QStringLiteral("notes.txt"))});
    EXPECT_EQ(designer.Doc().GetProject(), nullptr);
    EXPECT_EQ(designer.m_Sink.Texts(), QStringList{"请确定是否为HPX文件!"});
}

TEST(MainFrameClose, ExitAsksToSaveAndCancelKeepsTheWindow)
{
    QTemporaryDir dir;
    CDesignerHarness designer({QStringLiteral("KM510"), WriteFixtureProject(dir.path(), "A.HPX", {1})});
    designer.Doc().SetModifiedFlag(true);
    // The question is asked and answered inside ExecuteCommand, so the answer must be waiting
    // beforehand.
    designer.m_Sink.QueueAnswer(MsgAnswer::Cancel);
    designer.Frame().ExecuteCommand(ID_APP_EXIT);
    EXPECT_TRUE(designer.Frame().isVisible());
    EXPECT_EQ(designer.m_Sink.m_Messages.size(), 1);

    // The first answer was used up by the exit command. CloseProject asks the same question itself
    // and returns 0 when it is cancelled.
    designer.m_Sink.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(designer.Frame().CloseProject(), 0);
    EXPECT_NE(designer.Doc().GetProject(), nullptr) << "a cancelled close keeps the project";
    EXPECT_TRUE(designer.Frame().HoldsProjectLock());

    // Both cancelled attempts left the project modified, so the question comes a third time; No
    // lets the window close without saving.
    designer.m_Sink.QueueAnswer(MsgAnswer::No);
    designer.Frame().ExecuteCommand(ID_APP_EXIT);
    EXPECT_FALSE(designer.Frame().isVisible());
}

TEST(MainFrameNewProject, WizardProjectIsSavedGetsFrameOneAndNoLock)
{
    QTemporaryDir dir;
    CDesignerHarness designer;
    auto* project = new CWX700Project;
    project->m_ModelId = 1;
    project->SetFilePaths(dir.filePath(QStringLiteral("New.HPX")));
    // The pointer travels as the message's WPARAM. The document is expected to hold this very
    // object afterwards, so the test does not delete it.
    SendToMainWindow(UM_NEW_PROJECT, reinterpret_cast<WPARAM>(project));
    ASSERT_EQ(designer.Doc().GetProject(), project);
    ASSERT_NE(designer.Doc().GetCurrentFrame(), nullptr);
    EXPECT_EQ(designer.Doc().GetCurrentFrame()->GetID(), 1);
    // The links of the new frame are its own number minus one and plus one: 0 and 2 for frame 1.
    EXPECT_EQ(designer.Doc().GetCurrentFrame()->GetPrev(), 0);
    EXPECT_EQ(designer.Doc().GetCurrentFrame()->GetNext(), 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("New.HPX"))));
    // Unlike a project opened by its path, one that arrives by this message is saved but not
    // locked.
    EXPECT_FALSE(designer.Frame().HoldsProjectLock());
    EXPECT_EQ(designer.View().CanvasRect(), QRect(238, 18, 384, 128));
    // The newest project stands at index 0 of the recent list.
    EXPECT_EQ(designer.App().RecentFiles().At(0), dir.filePath(QStringLiteral("New.HPX")));
}

TEST(MainFrameSaveAs, MovesTheLockOnlyAfterASuccessfulSave)
{
    QTemporaryDir dir;
    const QString a = WriteFixtureProject(dir.path(), QStringLiteral("A.HPX"), {1});
    // The save needs its folder to exist; the failing case at the end names one that is not
    // created.
    QDir(dir.path()).mkdir(QStringLiteral("new"));
    const QString b = dir.filePath(QStringLiteral("new/B.HPX"));
    CDesignerHarness designer({QStringLiteral("KM510"), a});

    // The harness's dialogs object answers with this path in place of a user and records the name
    // proposed to it, here A with _1 added.
    designer.m_Dialogs.m_SavePath = b;
    designer.Frame().OnSaveProjectAs();
    EXPECT_EQ(designer.m_Dialogs.m_ProposedName, QStringLiteral("A_1"));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(designer.Doc().GetProject()->GetPath(), b);
    // A successful save under a new name also makes the new folder the process's current folder.
    EXPECT_EQ(QDir::current().absolutePath(), QDir(dir.filePath("new")).absolutePath());
    // A named lock, not a temporary: it keeps A.HPX held until the test ends, and the refused save
    // below relies on that.
    CProjectLock other;
    EXPECT_TRUE(other.Acquire(a)) << "the old path is free for another designer";
    EXPECT_FALSE(CProjectLock().Acquire(b)) << "the new path is held";

    // Onto a file another designer holds: refused, nothing written, lock kept.
    designer.m_Dialogs.m_SavePath = a;
    designer.Doc().SetModifiedFlag(true);
    designer.Frame().OnSaveProjectAs();
    EXPECT_EQ(designer.m_Sink.Texts(), QStringList{"工程已处于打开状态，请不要重复打开!"});
    EXPECT_EQ(designer.Doc().GetProject()->GetPath(), b);
    // LockedProjectPath() gives the key form of the path, so the expected path goes through
    // LockKey before the two are compared.
    EXPECT_EQ(designer.Frame().LockedProjectPath(), CProjectLock::LockKey(b));

    // A save that fails keeps the old path and the old lock.
    designer.m_Sink.m_Messages.clear();
    designer.m_Dialogs.m_SavePath = dir.filePath(QStringLiteral("missing/C.HPX"));
    designer.Frame().OnSaveProjectAs();
    // The list was cleared before this save, so the one message belongs to it alone.
    EXPECT_EQ(designer.m_Sink.m_Messages.size(), 1);
    EXPECT_EQ(designer.Doc().GetProject()->GetPath(), b);
    EXPECT_EQ(designer.Frame().LockedProjectPath(), CProjectLock::LockKey(b));
    // The failed attempt must not keep a lock on its target. Acquire succeeds here although
    // neither the folder nor the file exists.
    EXPECT_TRUE(CProjectLock().Acquire(dir.filePath(QStringLiteral("missing/C.HPX"))));
}

TEST(MainFrameStatus, MousePaneAndElementLabelsFollowTheProject)
{
    QTemporaryDir dir;
    CDesignerHarness designer({QStringLiteral("KM510"), WriteFixtureProject(dir.path(), "A.HPX", {1})});
    // The first message parameter carries x and the second y.
    SendToMainWindow(UM_MOUSE_POS, 12, 34);
    EXPECT_EQ(designer.Frame().MousePaneText(), QStringLiteral("鼠标[x=12  y=34]"));

    CWX700Project* project = designer.Doc().GetProject();
    // The setting is held twice, in the global and in the project, and the command must flip both
    // together. The first run gives 0, so the labels were on after opening.
    designer.Frame().ExecuteCommand(ID_VIEW_ELEMENT_LABELS);
    EXPECT_EQ(g_ShowElementLabels, 0);
    EXPECT_EQ(project->m_ShowElementLabels, 0u);
    designer.Frame().ExecuteCommand(ID_VIEW_ELEMENT_LABELS);
    EXPECT_EQ(g_ShowElementLabels, 1);
    EXPECT_EQ(project->m_ShowElementLabels, 1u);

    // Switches the labels off once more, then clears the modified flag so that closing asks
    // nothing. The check after the close shows that the global goes back to 1 and does not keep
    // the closed project's 0.
    designer.Frame().ExecuteCommand(ID_VIEW_ELEMENT_LABELS);
    designer.Doc().SetModifiedFlag(false);
    ASSERT_TRUE(designer.Frame().CloseProject());
    EXPECT_EQ(g_ShowElementLabels, 1);
    EXPECT_TRUE(designer.Frame().MousePaneText().isEmpty());
}

TEST(MainFrameRecent, RecentCommandOpensTheNewestProject)
{
    QTemporaryDir dir;
    const QString a = WriteFixtureProject(dir.path(), QStringLiteral("A.HPX"), {1});
    CDesignerHarness designer;
    // Set to 0 so that the 1 checked below proves the command raises the flag even when there is
    // nothing to open. A load that rebuilds the tree clears it, as the drop test shows.
    designer.App().m_TreeResetPending = 0;
    designer.Frame().ExecuteCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(designer.Doc().GetProject(), nullptr) << "an empty list opens nothing";
    EXPECT_EQ(designer.App().m_TreeResetPending, 1);

    // Opening puts A.HPX on the recent list and closing leaves it there, so the command now has a
    // project to open, with its lock free again.
    designer.Frame().OpenProjectFile(a);
    designer.Frame().CloseProject();
    designer.Frame().ExecuteCommand(ID_FILE_MRU_FILE1);
    ASSERT_NE(designer.Doc().GetProject(), nullptr);
    EXPECT_EQ(designer.Doc().GetProject()->GetPath(), a);
}

TEST(MainFrameMenu, ToolbarPicturesAppearInTheMenusOnceAttached)
{
    CDesignerHarness designer;
    CCommandActions& actions = designer.Frame().Actions();
    EXPECT_FALSE(actions.Action(ID_FILE_NEW_PROJECT)->isIconVisibleInMenu()) << "not before the first menu opens";
    QMenu* file = designer.Frame().menuBar()->actions().first()->menu();
    ASSERT_NE(file, nullptr);
    // Emits by hand the signal Qt sends before it shows a menu, which triggers the conversion
    // without a menu on the screen.
    emit file->aboutToShow();
    const COwnerDrawMenu& menu = designer.Frame().OwnerDrawMenu();
    ASSERT_TRUE(menu.IsAttached());
    EXPECT_EQ(menu.ImageWidth(), 18);
    EXPECT_EQ(menu.ImageHeight(), 16);
    EXPECT_TRUE(actions.Action(ID_FILE_NEW_PROJECT)->isIconVisibleInMenu());
    EXPECT_TRUE(actions.Action(ID_TOOLS_DOWNLOAD)->isIconVisibleInMenu());
    EXPECT_FALSE(actions.Action(ID_FILE_MRU_FILE1)->isIconVisibleInMenu());
    EXPECT_FALSE(actions.Action(ID_ALIGN_LEFT)->isIconVisibleInMenu()) << "only main toolbar pictures";

    // Finds the record of a command and returns a copy. An id without a record gives image index
    // -2, while a record without a picture has -1, so a missing record cannot pass for one that
    // has no picture.
    const auto recordOf = [&](UINT a_Id) {
        for (const COwnerDrawMenu::ItemRecord& record : menu.Records()) {
            if (record.m_Id == a_Id)
                return record;
        }
        return COwnerDrawMenu::ItemRecord{QString(), 0, -2};
    };
    EXPECT_EQ(recordOf(ID_FILE_NEW_PROJECT).m_ImageIndex, 0);
    EXPECT_EQ(recordOf(ID_FILE_NEW_PROJECT).m_Caption, QStringLiteral("新建工程(&N)\tCtrl+N"));
    EXPECT_EQ(recordOf(ID_FILE_MRU_FILE1).m_ImageIndex, -1);
    EXPECT_EQ(recordOf(ID_TOOLS_DOWNLOAD).m_ImageIndex, 28);
    EXPECT_EQ(recordOf(ID_NUDGE_DOWN).m_Caption, QStringLiteral("下移")) << "sub-menus are converted too";

    const qsizetype records = menu.Records().size();
    // An item added after the conversion, followed by a second aboutToShow, leaves the number of
    // records as it was: only the first opening converts, and later items get no record.
    designer.Frame().menuBar()->actions().first()->menu()->addAction(QStringLiteral("later"));
    emit file->aboutToShow();
    EXPECT_EQ(menu.Records().size(), records) << "converted once";
}

TEST(MainFrameCommands, PromptsTooltipsAndKeysComeFromTheTables)
{
    CDesignerHarness designer;
    CCommandActions& actions = designer.Frame().Actions();
    EXPECT_EQ(actions.Action(ID_FILE_NEW_PROJECT)->toolTip(), QStringLiteral("新建工程"));
    EXPECT_EQ(actions.Action(ID_FILE_NEW_PROJECT)->statusTip(), QStringLiteral("创建一个新工程"));
    // The order counts: QAction takes the first key as its primary shortcut, the one a menu shows.
    EXPECT_EQ(actions.Action(ID_MISSION)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::ALT | Qt::Key_U)}));
    EXPECT_EQ(actions.Action(ID_EDIT_PASTE)->shortcuts().size(), 2);
    // Every command has its prompt and tooltip in the string table.
    for (const CommandSpec& command : DesignerCommands()) {
        SCOPED_TRACE(command.m_Id);
        EXPECT_FALSE(CommandPrompt(command.m_Id).isEmpty());
        EXPECT_FALSE(CommandToolTip(command.m_Id).isEmpty());
    }
}

// A menu item shows only the key text its caption carries; keys without one
// (置前 Ctrl+L, 通讯设置 Ctrl+P, 下载 Alt+D) still run the command.
TEST(MainFrameCommands, MenuItemsShowOnlyTheirOwnKeyTexts)
{
    CDesignerHarness designer;
    CCommandActions& actions = designer.Frame().Actions();
    // text is the whole expected caption; what follows its tab is the key text.
    struct Case { UINT id; QKeySequence key; const char* text; };
    const Case cases[] = {
        {ID_ORDER_TO_FRONT, QKeySequence(Qt::CTRL | Qt::Key_L), "置前"},
        {ID_SET_COMM, QKeySequence(Qt::CTRL | Qt::Key_P), "通讯设置(&C)"},
        {ID_TOOLS_DOWNLOAD, QKeySequence(Qt::ALT | Qt::Key_D), "下载(&D)"},
        {ID_FILE_SAVE_PROJECT, QKeySequence(Qt::CTRL | Qt::Key_S), "保存工程(&S)\tCtrl+S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(actions.Action(c.id)->text(), QString::fromUtf8(c.text));
        // Keys() must name the key in every case, whether or not the action itself carries it as a
        // shortcut.
        EXPECT_EQ(actions.Keys(c.id), QList<QKeySequence>{c.key});
        // The tab decides the expectation: 保存工程 has one, so its action carries Ctrl+S, while 置前
        // has none and its action must have no shortcuts.
        const bool shown = QString::fromUtf8(c.text).contains(u'\t');
        EXPECT_EQ(actions.Action(c.id)->shortcuts().isEmpty(), !shown) << "a menu would show these keys";
    }
    // The window's action that holds Alt+D follows the command's state and
    // runs the download.
    QTemporaryDir dir;
    const QString path = WriteFixtureProject(dir.path(), QStringLiteral("Line1.HPX"), {1}, 1);
    CDesignerHarness withProject({QStringLiteral("KM510"), path});
    // The download command's own action has no shortcut, so Alt+D belongs to another action added
    // to the window, and the loop finds that one by its key.
    QAction* altD = nullptr;
    for (QAction* action : withProject.Frame().actions())
        if (action->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_D)))
            altD = action;
    ASSERT_NE(altD, nullptr);
    // The test refreshes the states itself before it looks at them, here and after the close. The
    // order matters, since trigger() does nothing on a disabled action.
    withProject.Frame().UpdateCommandStates();
    EXPECT_TRUE(altD->isEnabled());
    altD->trigger();
    ASSERT_EQ(withProject.m_Launcher.m_Starts.size(), 1) << withProject.m_Sink.Texts().join(';').toStdString();
    EXPECT_TRUE(withProject.m_Launcher.m_Starts[0].m_Program.endsWith(QStringLiteral("KM510Loader")));
    withProject.Frame().CloseProject();
    withProject.Frame().UpdateCommandStates();
    EXPECT_FALSE(altD->isEnabled());
}

// Both toolbars stay where they are and right-clicking their area offers no
// menu that could hide them.
TEST(MainFrameToolBars, AlwaysShownNeverMovedAndWithoutAHidingMenu)
{
    CDesignerHarness designer;
    const QList<QToolBar*> bars = designer.Frame().findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 2);
    for (QToolBar* bar : bars) {
        EXPECT_FALSE(bar->isMovable());
        EXPECT_FALSE(bar->isFloatable());
        EXPECT_TRUE(bar->isVisibleTo(&designer.Frame()));
    }
    // QMainWindow gets its context menu from this method, whose default lists the toolbars to
    // switch on and off; with null no menu appears.
    EXPECT_EQ(designer.Frame().createPopupMenu(), nullptr);
}

} // namespace

namespace {

// Runs the import command against several forms of sys.xml and one folder without it. Each time
// the designer must look as it did before the command, apart from one message that gives the
// reason.
TEST(MainFrameImport, OldProjectFileIsReportedAndNothingIsImported)
{
    struct Case {
        const char* what;
        const char* content;  // null: no file
        const char* expected;
    };
    // 259 is 256 + 3: the message quotes the text as written but gives the number as 3, the value
    // of its low byte.
    const Case cases[] = {
        {"PLCID 3", "<p PLCID=\"3\"/>", "PLCID \"3\"（PLC 编号 3）"},
        {"no PLCID", "<p/>", "没有 PLCID"},
        {"PLCID 259", "<p PLCID=\"259\"/>", "PLCID \"259\"（PLC 编号 3）"},
        {"no file", nullptr, "当前文件夹中没有 \"sys.xml\""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // The command looks for sys.xml in the process's current folder, so the test moves there
        // and goes back right after the command, before the checks.
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        if (c.content) {
            // Local to this block, so the file is closed and its bytes are written out before the
            // command reads it.
            QFile file(dir.filePath(QStringLiteral("sys.xml")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        CDesignerHarness designer;
        // The title and the newest recent file are noted before the command, so the checks hold
        // whatever earlier tests left in the list.
        const QString title = designer.Frame().windowTitle();
        const QString recent = designer.App().RecentFiles().At(0);
        designer.Frame().ExecuteCommand(ID_IMPORT_OLD_PROJECT);
        QDir::setCurrent(before);

        EXPECT_EQ(designer.Doc().GetProject(), nullptr) << c.what;
        EXPECT_FALSE(designer.Doc().IsModified()) << c.what;
        EXPECT_TRUE(designer.Doc().GetPathName().isEmpty()) << c.what;
        EXPECT_EQ(designer.Frame().windowTitle(), title) << c.what;
        EXPECT_EQ(designer.App().RecentFiles().At(0), recent) << c.what;
        EXPECT_EQ(designer.View().Tree()->topLevelItemCount(), 0) << c.what;
        EXPECT_EQ(EnabledCommands(designer.Frame()), kWithoutProject) << c.what;
        ASSERT_EQ(designer.m_Sink.m_Messages.size(), 1) << c.what;
        const QString text = designer.m_Sink.m_Messages[0].m_Text;
        // Matches fragments only: the reason for this case, and the statement that nothing was
        // imported.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expected))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("没有导入任何内容"))) << text.toStdString();
        if (c.content) {
            QFile file(dir.filePath(QStringLiteral("sys.xml")));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The source file must come through the command byte for byte.
            EXPECT_EQ(file.readAll(), QByteArray(c.content)) << c.what;
        }
    }
}

} // namespace
