/*
 * Drives the new-project wizard and its communication-settings form with key presses and mouse
 * clicks, then compares the messages shown, the files on disk and the open project with what each
 * case expects. Message answers are queued before the command starts, because the questions come
 * up while the modal dialog is still running. The folder picker is a static hook, replaced by a
 * lambda before the wizard opens and put back as soon as it has closed. Cases build their own
 * harness and temporary directory, so names and files from one do not reach the next.
 */
#include "AppDir.h"
#include "CAddr.h"
#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CMainFrame.h"
#include "CNewProjectHmi.h"
#include "CNewProjectName.h"
#include "CNewProjectPlc.h"
#include "CNewProjectPlcCom.h"
#include "CNewProjectWizard.h"
#include "CommandIds.h"
#include "CPLCManager.h"
#include "CProjectLock.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "DesignerTestSupport.h"
#include "HardwareLibrary.h"
#include "WindowUtils.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <array>

namespace {

// The first question after an enabled Finish, so it heads the expected messages of each case that
// gets past the disabled button.
const QString kModelFixed = QStringLiteral("工程创建后，文本显示器型号将不能被修改，确认创建工程？");
const QString kPortsReset = QStringLiteral("已更改端口的所有关联组态信息都将被复位，是否确认？");

void Click(QAbstractButton* a_Button)
{
    // A fatal assertion leaves only this helper. The calling test runs on after a null button.
    ASSERT_NE(a_Button, nullptr);
    QTest::mouseClick(a_Button, Qt::LeftButton);
}

QStringList FilesIn(const QString& a_Folder)
{
    // Names come back sorted with capitals first, so an expected list must read "Plant.HPX",
    // "notes.txt". A folder that does not exist gives an empty list, which lets the cases that
    // create nothing use the same check.
    return QDir(a_Folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The folder state a case starts from, under the chosen parent folder.
enum class Folder { Free, Exists, Locked, ParentMissing };

// One row of the table: what is typed, what is on disk beforehand, and the outcome. The project
// folder is "Plant" in every row, so rows that type another name expect it to be absent.
struct NameCase
{
    const char* m_What;
    const char* m_Typed;
    Folder m_Folder;
    QList<MsgAnswer> m_Answers;  // to the questions, in order
    bool m_Finished;             // the wizard closed
    QStringList m_Files;         // in the parent folder afterwards
    QStringList m_ProjectFiles;  // in the project folder afterwards
    QStringList m_Messages;      // shown, %1 = the project folder, %2 = the parent
};

// The whole wizard on the default library, driven by keys and clicks from
// 新建工程: name, folder state and answers, then what was written and said.
TEST(NewProjectWizard, NameAndFolderTable)
{
    // Filled by arg() inside the table with the trimmed name: " .. " is reported as "..". The
    // other texts keep their %1 or %2 until the loop knows the temporary paths.
    const QString badName = QStringLiteral("工程名称\"%1\"不能使用：名称不能为空，不能是\".\"或\"..\"，也不能含有 \\ / : * ? \" < > | 或控制字符。");
    const QString exists = QStringLiteral("工程目录(%1)已存在，是否覆盖？");
    const QString locked = QStringLiteral("工程已处于打开状态，请不要重复打开!");
    // Answering Yes to an existing folder adds Plant.HPX and leaves notes.txt where it was, so
    // overwriting does not empty the folder. Answering No to either question keeps the wizard open
    // with nothing written.
    const NameCase cases[] = {
        {"blank name: Finish stays disabled", "   ", Folder::Free, {}, false, {}, {}, {}},
        {"a/b", "a/b", Folder::Free, {MsgAnswer::Yes}, false, {}, {}, {kModelFixed, badName.arg("a/b")}},
        {"..", " .. ", Folder::Free, {MsgAnswer::Yes}, false, {}, {}, {kModelFixed, badName.arg("..")}},
        {"model question answered No", "Plant", Folder::Free, {MsgAnswer::No}, false, {}, {}, {kModelFixed}},
        {"existing folder, No", "Plant", Folder::Exists, {MsgAnswer::Yes, MsgAnswer::No}, false, {"Plant"},
         {"notes.txt"}, {kModelFixed, exists}},
        {"existing folder, Yes", "Plant", Folder::Exists, {MsgAnswer::Yes, MsgAnswer::Yes}, true, {"Plant"},
         {"Plant.HPX", "notes.txt"}, {kModelFixed, exists}},
        {"missing parent", "Plant", Folder::ParentMissing, {MsgAnswer::Yes}, false, {}, {}, 
         {kModelFixed, QStringLiteral("目录(%2)不存在，请重新选择！")}},
        {"held by another designer", "Plant", Folder::Locked, {MsgAnswer::Yes}, false, {"Plant"}, {"Plant.HPX"},
         {kModelFixed, locked}},
        {"Finish on the first page", " Plant ", Folder::Free, {MsgAnswer::Yes}, true, {"Plant"}, {"Plant.HPX"},
         {kModelFixed}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        CDesignerHarness designer;
        QTemporaryDir root;
        // The "missing" subfolder is named but not created, so the picker returns a path that does
        // not exist.
        const QString parent = c.m_Folder == Folder::ParentMissing ? root.filePath(QStringLiteral("missing"))
                                                                    : root.path();
        const QString project = parent + QStringLiteral("/Plant");
        const QString projectFile = project + QStringLiteral("/Plant.HPX");
        CProjectLock otherDesigner;
        if (c.m_Folder == Folder::Exists || c.m_Folder == Folder::Locked) {
            QDir(root.path()).mkdir(QStringLiteral("Plant"));
            // The file gets its text when it closes at the end of this block, before the wizard
            // runs. In the locked case Plant.HPX holds just "kept", which is read back later to
            // show that it was left alone.
            QFile file(project + (c.m_Folder == Folder::Exists ? QStringLiteral("/notes.txt") : QStringLiteral("/Plant.HPX")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        if (c.m_Folder == Folder::Locked) {
            // The lock object lives to the end of the iteration, so the file is held both while
            // the wizard runs and while the results are checked.
            ASSERT_TRUE(otherDesigner.Acquire(projectFile));
        }
        for (MsgAnswer answer : c.m_Answers)
            designer.m_Sink.QueueAnswer(answer);
        // Browse gets its folder from this hook instead of a system dialog, which the test could
        // not operate. The path is captured by copy.
        CNewProjectName::s_ChooseFolder = [parent](const QString&, QWidget*, QString& a_Path) { a_Path = parent; };

        bool finishEnabled = false;
        // The first callable opens the dialog and blocks; the second works on it meanwhile. The
        // result tells whether the wizard was still open after the last click, the opposite of
        // m_Finished.
        const bool stayedOpen = RunModal([&] { designer.Frame().ExecuteCommand(ID_FILE_NEW_PROJECT); },
                                         [&](QDialog& a_Dialog) {
            // Casting to a reference throws if some other dialog came up, instead of carrying on
            // with a wrong pointer.
            auto& wizard = dynamic_cast<CNewProjectWizard&>(a_Dialog);
            CNewProjectName* page = wizard.NamePage();
            Click(page->BrowseButton());
            page->NameEdit()->setFocus();
            QTest::keyClicks(page->NameEdit(), QString::fromLatin1(c.m_Typed));
            finishEnabled = wizard.button(QWizard::FinishButton)->isEnabled();
            EXPECT_EQ(wizard.button(QWizard::NextButton)->isEnabled(), finishEnabled);
            // Clicked in the blank-name case too: a disabled button ignores the mouse, so no
            // question appears and the queue is not needed.
            Click(wizard.button(QWizard::FinishButton));
        });
        // Put back before the checks, since a failed ASSERT returns at once and would leave the
        // lambda in place for later tests.
        CNewProjectName::s_ChooseFolder = ChooseFolder;

        // Three blanks trim to an empty string, which Qt compares equal to a null one, so Finish
        // must be disabled. " .. " trims to ".." and enables it; that name is refused only after
        // the click.
        EXPECT_EQ(finishEnabled, QString::fromLatin1(c.m_Typed).trimmed() != QString());
        EXPECT_EQ(!stayedOpen, c.m_Finished);
        EXPECT_EQ(FilesIn(parent), c.m_Files);
        EXPECT_EQ(FilesIn(project), c.m_ProjectFiles);
        QStringList expected;
        for (const QString& message : c.m_Messages) {
            expected << QString(message).replace(QStringLiteral("%1"), project).replace(QStringLiteral("%2"), parent);
        }
        // Compares the whole list, so a missing, extra or reordered message fails the case.
        EXPECT_EQ(designer.m_Sink.Texts(), expected) << designer.m_Sink.Texts().join('\n').toStdString();
        if (c.m_Folder == Folder::Locked) {
            QFile file(projectFile);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("kept")) << "the other designer's file is not written over";
        }
        if (c.m_Finished) {
            // The new project is open, saved, with its start frame and every
            // port unused.
            CWX700Project* opened = designer.Doc().GetProject();
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->GetPath(), projectFile);
            EXPECT_FALSE(designer.Doc().IsModified());
            EXPECT_NE(opened->FindFrame(1), nullptr);
            EXPECT_EQ(opened->m_ModelId, 1u);
            for (int port = 0; port < 3; ++port)
                EXPECT_EQ(opened->GetPortCom(port)->m_Used, 0u);
        } else {
            EXPECT_EQ(designer.Doc().GetProject(), nullptr);
        }
    }
}

} // namespace

namespace {

// A project on model 1 whose COM0 speaks Modbus RTU Master, with one lamp on
// each serial port and one on the panel.
QString WriteModifyFixture(const QString& a_Dir)
{
    // Frame 1 gets three lamps, one for each entry of the ports array below, which is indexed
    // without a bounds check.
    const QString path = WriteFixtureProject(a_Dir, QStringLiteral("Ports.HPX"), {1}, 3);
    CWX700Doc doc;
    EXPECT_EQ(doc.OnOpenDocument(path), 1);
    CWX700Project* project = doc.GetProject();
    CPortCom& com0 = *project->GetPortCom(0);
    com0.m_Used = 1;
    // Protocol 1 and baud index 3 are what the wizard must show as "Modbus RTU Master" and "9600".
    // COM1 is not set up here, so it starts out of use.
    com0.m_ProtocolId = 1;
    com0.m_SerialType = 1;
    com0.m_BaudIndex = 3;
    com0.m_DataBitsIndex = 1;
    com0.m_ParityIndex = 2;
    com0.m_CommTimeout = 300;
    CHMIFrame* frame = project->FindFrame(1);
    const qint32 ports[] = {0, 1, CAddr::kPanelPort};
    int i = 0;
    for (CGraphElement* element : frame->GetElementList()) {
        CAddr& addr = static_cast<CLedGE*>(element)->m_Addr;
        addr.m_Port = ports[i++];
        addr.m_RegName = QStringLiteral("0X");
        addr.m_WordAddr = 7;
    }
    // Saved over the same path, so the harness later opens the altered project from disk.
    EXPECT_EQ(doc.SaveTo(path, 1), 1);
    return path;
}

QList<qint32> LampPorts(CWX700Project& a_Project)
{
    // Ports are listed in element order, the order in which the fixture assigned them, so an
    // untouched project gives {0, 1, panel}.
    QList<qint32> ports;
    for (CGraphElement* element : a_Project.FindFrame(1)->GetElementList())
        ports << static_cast<CLedGE*>(element)->m_Addr.m_Port;
    return ports;
}

enum class Change { Nothing, Com0Baud, Com1IntoUse, Com0ProtocolAndCom1IntoUse, Com0OutOfUse };

struct ModifyCase
{
    const char* m_What;
    Change m_Change;
    MsgAnswer m_Answer;
    bool m_Asked;
    bool m_Finished;
    // Expected g_PortChanged flags, 1 for a changed port. They are set before the question is
    // answered, so a refused Finish still leaves {1, 1, 0, 0} while the project keeps its old
    // settings.
    std::array<int, 4> m_Changed;
    QList<qint32> m_LampPorts;  // after the Finish
    quint32 m_Com0Protocol;
    quint32 m_Com1Used;
};

// 通讯设置 on an open project: which ports count as changed, whether the
// question comes, and which addresses fall back to the panel.
TEST(ModifyCommWizard, EveryChangedPortIsJudgedOnItsOwn)
{
    const qint32 panel = CAddr::kPanelPort;
    // A lamp falls back to the panel only if its own port changed: with COM1 put into use, {0, 1,
    // panel} becomes {0, panel, panel}. A new baud rate alone does not count as a change. Taking
    // COM0 out of use leaves its protocol id at 1.
    const ModifyCase cases[] = {
        {"nothing changed", Change::Nothing, MsgAnswer::Yes, false, true, {0, 0, 0, 0}, {0, 1, panel}, 1, 0},
        {"line settings only", Change::Com0Baud, MsgAnswer::Yes, false, true, {0, 0, 0, 0}, {0, 1, panel}, 1, 0},
        {"COM1 into use", Change::Com1IntoUse, MsgAnswer::Yes, true, true, {0, 1, 0, 0}, {0, panel, panel}, 1, 1},
        {"COM0 protocol and COM1 into use", Change::Com0ProtocolAndCom1IntoUse, MsgAnswer::Yes, true, true,
         {1, 1, 0, 0}, {panel, panel, panel}, 2, 1},
        {"the same, answered No", Change::Com0ProtocolAndCom1IntoUse, MsgAnswer::No, true, false, {1, 1, 0, 0},
         {0, 1, panel}, 1, 0},
        {"COM0 out of use", Change::Com0OutOfUse, MsgAnswer::Yes, true, true, {1, 0, 0, 0}, {panel, 1, panel}, 1, 0},
    };
    for (const ModifyCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        QTemporaryDir dir;
        const QString path = WriteModifyFixture(dir.path());
        CDesignerHarness designer({QStringLiteral("KM510"), path});
        ASSERT_NE(designer.Doc().GetProject(), nullptr);
        // Queued even where no question is due; m_Asked is what checks whether it came.
        designer.m_Sink.QueueAnswer(c.m_Answer);
        const bool stayedOpen = RunModal([&] { designer.Frame().ExecuteCommand(ID_SET_COMM); },
                                         [&](QDialog& a_Dialog) {
            auto& wizard = dynamic_cast<CNewProjectWizard&>(a_Dialog);
            EXPECT_EQ(wizard.windowTitle(), QStringLiteral("修改通讯协议"));
            CNewProjectPlc* page = wizard.ProtocolPage();
            // A failure here leaves only the lambda, not the test.
            ASSERT_EQ(page->Tabs()->count(), 3);
            CNewProjectPlcCom* com0 = page->ComPage(0);
            EXPECT_EQ(com0->ProtocolCombo()->currentText(), QStringLiteral("Modbus RTU Master"));
            EXPECT_EQ(com0->BaudCombo()->currentText(), QStringLiteral("9600"));
            switch (c.m_Change) {
            case Change::Nothing: break;
            case Change::Com0Baud: ChooseComboItem(com0->BaudCombo(), 7); break;
            case Change::Com0OutOfUse: ChooseComboItem(com0->ManufacturerCombo(), 0); break;
            case Change::Com0ProtocolAndCom1IntoUse:
                // The second entry of the list, which ends up as protocol id 2. The case then
                // falls through to make the COM1 change as well.
                ChooseComboItem(com0->ProtocolCombo(), 1);
                [[fallthrough]];
            case Change::Com1IntoUse:
                QTest::mouseClick(page->Tabs(), Qt::LeftButton, {}, page->Tabs()->tabRect(1).center());
                ChooseComboItem(page->ComPage(1)->ManufacturerCombo(), 1);
                break;
            }
            Click(wizard.button(QWizard::FinishButton));
        });
        EXPECT_EQ(!stayedOpen, c.m_Finished);
        EXPECT_EQ(designer.m_Sink.Texts().contains(kPortsReset), c.m_Asked);
        for (const CRecordingMessageSink::Message& message : designer.m_Sink.m_Messages) {
            EXPECT_EQ(message.m_Buttons, MsgButtons::YesNoDefaultNo) << "No is the default answer";
            EXPECT_EQ(message.m_Caption, QStringLiteral("确定"));
        }
        // Copied into an array so that all four flags are compared at once.
        const std::array<int, 4> changed{g_PortChanged[0], g_PortChanged[1], g_PortChanged[2], g_PortChanged[3]};
        EXPECT_EQ(changed, c.m_Changed);
        CWX700Project& project = *designer.Doc().GetProject();
        EXPECT_EQ(LampPorts(project), c.m_LampPorts);
        EXPECT_EQ(project.GetPortCom(0)->m_ProtocolId, c.m_Com0Protocol);
        EXPECT_EQ(project.GetPortCom(1)->m_Used, c.m_Com1Used);
        EXPECT_EQ(project.GetPortCom(0)->m_BaudIndex, c.m_Change == Change::Com0Baud ? 7u : 3u);
        // Finishing marks the document as modified even when nothing was changed; refusing the
        // question does not.
        EXPECT_EQ(designer.Doc().IsModified(), c.m_Finished);
    }
}

} // namespace

namespace {

// A model without a template project: Finish builds a new project, and the
// file written holds it as it opens, with its frame 1.
TEST(NewProjectWizard, WithoutATemplateTheNewProjectIsWrittenWithFrameOne)
{
    // The library and the manager are set up before the application directory is pointed at an
    // empty folder, so the models are still known and just the template is absent.
    ScanHardwareLibrary();
    CPLCManager::Instance();
    QTemporaryDir root;
    QTemporaryDir noTemplates;
    SetAppDirOverride(noTemplates.path());
    CDesignerHarness designer;
    designer.m_Sink.QueueAnswer(MsgAnswer::Yes);
    CNewProjectName::s_ChooseFolder = [&root](const QString&, QWidget*, QString& a_Path) { a_Path = root.path(); };
    const bool stayedOpen = RunModal([&] { designer.Frame().ExecuteCommand(ID_FILE_NEW_PROJECT); },
                                     [&](QDialog& a_Dialog) {
        auto& wizard = dynamic_cast<CNewProjectWizard&>(a_Dialog);
        Click(wizard.NamePage()->BrowseButton());
        QTest::keyClicks(wizard.NamePage()->NameEdit(), QStringLiteral("Fresh"));
        Click(wizard.button(QWizard::NextButton));
        // The second entry in the list, expected as model id 2 in the file.
        ChooseComboItem(wizard.ModelPage()->ModelCombo(), 1);  // the 128 x 64 model
        Click(wizard.button(QWizard::FinishButton));
    });
    CNewProjectName::s_ChooseFolder = ChooseFolder;
    SetAppDirOverride(QString());
    EXPECT_FALSE(stayedOpen);
    EXPECT_FALSE(designer.Doc().IsModified()) << "saved as it opened";

    // A second document reads the file back, so the checks below cover what was written and not
    // what is in memory.
    CWX700Doc written;
    ASSERT_EQ(written.OnOpenDocument(root.filePath(QStringLiteral("Fresh/Fresh.HPX"))), 1);
    CWX700Project& project = *written.GetProject();
    EXPECT_EQ(project.m_ModelId, 2u);
    // Fatal, because GetHead() below needs a frame in the list.
    ASSERT_EQ(project.GetFrameList().GetCount(), 1);
    EXPECT_EQ(project.GetFrameList().GetHead()->GetID(), 1);
    EXPECT_EQ(project.GetFrameList().GetHead()->GetElementList().GetCount(), 0) << "no template's title";
    for (int port = 0; port < 3; ++port)
        EXPECT_EQ(project.GetPortCom(port)->m_Used, 0u);
}

// Whether the model has a template project or not, the project the wizard
// made is the first entry of the recent-file list.
TEST(NewProjectWizard, TheNewProjectIsTheMostRecentFile)
{
    ScanHardwareLibrary();
    CPLCManager::Instance();
    for (const bool withTemplate : {true, false}) {
        // A new directory for each pass, so "Fresh" does not exist yet and one queued Yes is
        // enough.
        QTemporaryDir root;
        QTemporaryDir noTemplates;
        if (!withTemplate)
            SetAppDirOverride(noTemplates.path());
        CDesignerHarness designer;
        designer.m_Sink.QueueAnswer(MsgAnswer::Yes);
        CNewProjectName::s_ChooseFolder = [&root](const QString&, QWidget*, QString& a_Path) { a_Path = root.path(); };
        RunModal([&] { designer.Frame().ExecuteCommand(ID_FILE_NEW_PROJECT); }, [&](QDialog& a_Dialog) {
            auto& wizard = dynamic_cast<CNewProjectWizard&>(a_Dialog);
            Click(wizard.NamePage()->BrowseButton());
            QTest::keyClicks(wizard.NamePage()->NameEdit(), QStringLiteral("Fresh"));
            Click(wizard.button(QWizard::FinishButton));
        });
        CNewProjectName::s_ChooseFolder = ChooseFolder;
        // Also runs in the pass that set no override, where clearing it changes nothing.
        SetAppDirOverride(QString());
        const QString path = root.filePath(QStringLiteral("Fresh/Fresh.HPX"));
        // The result of RunModal is not used here, so the file on disk is the proof that Finish
        // went through.
        ASSERT_TRUE(QFile::exists(path)) << "with template: " << withTemplate;
        EXPECT_EQ(designer.App().RecentFiles().At(0), path) << "with template: " << withTemplate;
    }
}

} // namespace
