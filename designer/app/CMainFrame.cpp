/*
 * Ties the document, the view and the application together behind one command route and carries
 * out the project commands: open, save, compile, simulate and download. Menu, toolbar and posted
 * commands meet in ExecuteCommand, which lets the router find the target; the window answers
 * CommandEnabled and OnCommand for its own ids. Project changes pass through CloseProject, which
 * clears the view before the document and gives up the project lock last. Create must run after
 * the constructor, since it makes the actions, bars and view that the other methods use.
 */
#include "CMainFrame.h"

#include "AppDir.h"
#include "CCommandActions.h"
#include "CDownloadPackageWriter.h"
#include "CGraphElement.h"
#include "CHardwareConfig.h"
#include "CDataTransListDlg.h"
#include "CEventAlarmListDlg.h"
#include "CGlobalSetDlg.h"
#include "CPLCList.h"
#include "CPLCManager.h"
#include "CProcessLauncher.h"
#include "CProjectFileDialogs.h"
#include "CWX700App.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CDrawWnd.h"
#include "CWX700View.h"
#include "CommandIds.h"
#include "DesignerCommands.h"
#include "DialogCommands.h"
#include "HardwareLibrary.h"
#include "MainMenu.h"
#include "MessageSink.h"
#include "OldProjectImport.h"
#include "OldProjectImportReport.h"
#include "PackageSources.h"
#include "PathUtils.h"
#include "ProgramHandOff.h"
#include "CompileToFile.h"
#include "ProjectLibraryState.h"
#include "DesignerStrings.h"
#include "ToolBarPictures.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

// What model code reaches of the designer's windows.
class CMainFrame::CAppWindows : public IAppWindows
{
public:
    explicit CAppWindows(CMainFrame& a_Frame) : m_Frame(a_Frame) {}

    CMessageTarget* MainWindow() override { return &m_Frame; }
    CMessageTarget* CurrentView() override { return m_Frame.m_pView; }
    CWX700Doc* ActiveDoc() override { return &m_Frame.m_Doc; }
    // The document is asked at each call, so nothing here can go on pointing to a project that was
    // closed or replaced.
    CWX700Project* ActiveProject() override { return m_Frame.m_Doc.GetProject(); }
    void SetActiveDocModified(bool a_Modified) override { m_Frame.m_Doc.SetModifiedFlag(a_Modified); }
    void SetMainWindowTitle(const QString& a_Title) override { m_Frame.setWindowTitle(a_Title); }

private:
    CMainFrame& m_Frame;
};

namespace {

// Commands of the main window that need an open project; the communication
// ones also need a project that was not imported from an old project file.
bool NeedsProject(UINT a_Id)
{
    switch (a_Id) {
    case ID_FILE_CLOSE_PROJECT: case ID_FILE_SAVE_PROJECT: case ID_FILE_SAVE_PROJECT_AS:
    case ID_VIEW_ELEMENT_LABELS: case ID_SET_GLOBAL: case ID_SET_ALARM: case ID_SET_LANGUAGE:
    case ID_SET_DATA_TRANSFER: case ID_SET_SWAP_PORTS: case ID_TOOLS_SIMULATE: case ID_TOOLS_DOWNLOAD:
    case ID_COMPILE_AND_VIEW:
        return true;
    default:
        return false;
    }
}

bool NeedsCurrentProject(UINT a_Id)
{
    return a_Id == ID_SET_COMM || a_Id == ID_SELECT_COM_PORT;
}

bool AlwaysEnabled(UINT a_Id)
{
    switch (a_Id) {
    case ID_FILE_NEW_PROJECT: case ID_FILE_OPEN_PROJECT: case ID_FILE_MRU_FILE1: case ID_APP_EXIT:
    case ID_MISSION: case ID_ALARM_LIST_MODIFY: case ID_ALARM_LIST_DELETE:
        return true;
    default:
        return false;
    }
}

// The lock keys of two paths name the same file.
bool SameProjectFile(const QString& a_A, const QString& a_B)
{
    // Empty paths never match, not even each other: a project without a file must not pass for the
    // file of an empty lock.
    return !a_A.isEmpty() && !a_B.isEmpty() && CProjectLock::LockKey(a_A) == CProjectLock::LockKey(a_B);
}

} // namespace

// The plain launcher and dialog pointers start at the window's own objects. Members are
// initialised in the order the class declares them, so each owned object has to be declared before
// the pointer that reads it.
CMainFrame::CMainFrame(CWX700App& a_App, CWX700Doc& a_Doc)
    : m_App(a_App)
    , m_Doc(a_Doc)
    , m_pOwnLauncher(std::make_unique<CProcessLauncher>())
    , m_pLauncher(m_pOwnLauncher.get())
    , m_pOwnDialogs(std::make_unique<CProjectFileDialogs>())
    , m_pDialogs(m_pOwnDialogs.get())
    , m_Compile(CompileImageFile)
    , m_pAppWindows(std::make_unique<CAppWindows>(*this))
{
    // The flags are listed one by one and leave out the maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("KALDO KM510"));
    resize(860, 730);
    m_pAppWindowsBinding = std::make_unique<CScopedAppWindows>(m_pAppWindows.get());
    // These two static hooks let the document call back into this window. They capture this, so
    // the destructor has to clear them before the window is gone.
    CWX700Doc::s_CloseProject = [this] { return CloseProject() != 0; };
    CWX700Doc::s_ProjectFileOpened = [this](const QString& a_Path) { m_App.RecentFiles().Add(a_Path); };
    // Creates the shared PLC list up front; the destructor's Destroy is its counterpart.
    CPLCList::Instance();
    SetDialogCommand(ID_SET_GLOBAL, [this] {
        CGlobalSetDlg dialog(m_Doc, this);
        dialog.exec();
    });
    SetDialogCommand(ID_SET_DATA_TRANSFER, [this] {
        CDataTransListDlg dialog(m_Doc, this);
        dialog.exec();
    });
    SetDialogCommand(ID_SET_ALARM, [this] { ShowAlarmList(); });
    // Modify and delete act on the alarm list while it is on screen. With the list hidden or not
    // yet made, ShownAlarmList gives null and the command does nothing.
    SetDialogCommand(ID_ALARM_LIST_MODIFY, [this] {
        if (CEventAlarmListDlg* list = ShownAlarmList())
            list->OnModify();
    });
    SetDialogCommand(ID_ALARM_LIST_DELETE, [this] {
        if (CEventAlarmListDlg* list = ShownAlarmList())
            list->OnDelete();
    });
}

// The ways by which other code reaches this window, namely the document's hooks, the route and the
// window binding, are cut first; then the project lock and the PLC list are given up.
CMainFrame::~CMainFrame()
{
    CWX700Doc::s_CloseProject = nullptr;
    CWX700Doc::s_ProjectFileOpened = nullptr;
    m_Router.RemoveTarget(this);
    m_pAppWindowsBinding.reset();
    m_pProjectLock->Release();
    CPLCList::Destroy();
}

// Builds the window in order of need: the actions come first because the menus, the toolbars and
// the view all take them, and the view must exist before it can join the route.
bool CMainFrame::Create()
{
    m_pActions = new CCommandActions(this);
    connect(m_pActions, &CCommandActions::Triggered, this, [this](UINT a_Id) { ExecuteCommand(a_Id); });
    BuildMainMenu(menuBar(), *m_pActions);
    for (QAction* title : menuBar()->actions()) {
        if (title->menu())
            connect(title->menu(), &QMenu::aboutToShow, this, &CMainFrame::OnMenuAboutToShow);
    }
    CreateToolBars();
    CreateStatusBar();

    m_pView = new CWX700View(m_App, m_Doc, *m_pActions, this);
    setCentralWidget(m_pView);
    // The route runs from the view to this window and then to the application. A command that two
    // of them know belongs to the earlier one.
    m_Router.AppendTarget(m_pView);
    m_Router.AppendTarget(this);
    m_Router.AppendTarget(&m_App);
    m_pView->OnInitialUpdate();
    BindDialogCommands(*this);

    // The dispatcher signals this each time the event loop has run out of work and is about to
    // wait, so the actions follow any change of state without the changing code having to report
    // it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMainFrame::UpdateCommandStates);
    UpdateCommandStates();
    return true;
}

void CMainFrame::CreateToolBars()
{
    const auto addBar = [this](const QString& a_Name, const QList<UINT>& a_Layout, const QPixmap& a_Strip,
                               const QSize& a_ButtonSize) {
        auto* bar = new QToolBar(a_Name, this);
        bar->setObjectName(a_Name);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(a_ButtonSize);
        // Tight buttons, so the 29 main buttons fit the fixed window width.
        bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 1px; }"));
        // A 0 in the layout stands for a separator and has no picture in the strip. For the layout
        // {a, 0, b} the strip is cut into two pictures, and next moves on only at a button, so b
        // gets picture 1 and not 2.
        QList<UINT> buttons = a_Layout;
        buttons.removeAll(0);
        const QList<QIcon> icons = SplitStrip(a_Strip, int(buttons.size()));
        int next = 0;
        for (UINT id : a_Layout) {
            if (id == 0) {
                bar->addSeparator();
                continue;
            }
            // The action is used unchecked, so each id in a toolbar layout must also be in the
            // designer's command table.
            QAction* action = m_pActions->Action(id);
            action->setIcon(icons.value(next++));
            bar->addAction(action);
        }
        addToolBar(Qt::TopToolBarArea, bar);
    };
    addBar(QStringLiteral("MainToolBar"), MainToolBarLayout(), MainToolBarStrip(), QSize(18, 16));
    addToolBarBreak(Qt::TopToolBarArea);
    addBar(QStringLiteral("AlignToolBar"), AlignToolBarLayout(), AlignToolBarStrip(), QSize(16, 15));
}

void CMainFrame::CreateStatusBar()
{
    auto* prompt = new QLabel(DesignerString(IDS_IDLE_MESSAGE), this);
    // An ordinary widget, which Qt hides while a status tip is shown; the permanent ones added
    // below stay visible beside the tip.
    statusBar()->addWidget(prompt, 1);
    m_pMousePane = new QLabel(this);
    m_pMousePane->setFixedWidth(150);
    m_pMousePane->setObjectName(QStringLiteral("MousePane"));
    statusBar()->addPermanentWidget(m_pMousePane);
    for (UINT id : {IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL}) {
        auto* indicator = new QLabel(DesignerString(id), this);
        indicator->setEnabled(false);
        statusBar()->addPermanentWidget(indicator);
    }
}

// Refreshes the states once more as a menu opens, so that its items show the present state.
void CMainFrame::OnMenuAboutToShow()
{
    m_OwnerDrawMenu.Attach(menuBar(), MainToolBarStrip(), MainToolBarLayout());
    UpdateCommandStates();
}

// The router asks the target again before it runs a command, so a disabled one is refused even
// when it arrives as a message and not through an action. Handlers that use the project without a
// null test rely on this.
bool CMainFrame::ExecuteCommand(UINT a_Id)
{
    UpdateCommandStates();
    return m_Router.Execute(a_Id);
}

bool CMainFrame::IsCommandEnabled(UINT a_Id) const
{
    return m_Router.IsEnabled(a_Id);
}

void CMainFrame::UpdateCommandStates()
{
    if (m_pActions)
        m_pActions->UpdateEnabled(m_Router);
}

bool CMainFrame::HasProject() const
{
    return m_Doc.GetProject() != nullptr;
}

// Gives this window's share of the route. The groups are tested in turn, and an id found in none
// of them gets no value, which passes it on to the application.
std::optional<bool> CMainFrame::CommandEnabled(UINT a_Id) const
{
    if (AlwaysEnabled(a_Id))
        return true;
    if (NeedsProject(a_Id))
        return HasProject();
    // The communication commands are also barred for as long as the import flag is set.
    if (NeedsCurrentProject(a_Id))
        return HasProject() && g_OldProjectImported == 0;
    if (a_Id == ID_IMPORT_OLD_PROJECT)
        return !HasProject();
    return std::nullopt;
}

// Returns true for an id this window knows, even when the user cancelled or the action failed;
// false means the id is not handled here.
bool CMainFrame::OnCommand(UINT a_Id)
{
    switch (a_Id) {
    case ID_FILE_NEW_PROJECT:
        // A user who cancels the save question keeps the current project, and the dialog for a new
        // one is not opened.
        if (CloseProject()) {
            m_App.m_TreeResetPending = 1;
            RunDialogCommand(a_Id);
        }
        return true;
    case ID_FILE_OPEN_PROJECT: OnOpenProject(); return true;
    case ID_FILE_CLOSE_PROJECT: CloseProject(); return true;
    case ID_FILE_SAVE_PROJECT: OnSaveProject(); return true;
    case ID_FILE_SAVE_PROJECT_AS: OnSaveProjectAs(); return true;
    case ID_FILE_MRU_FILE1: OnRecentFile(0); return true;
    case ID_APP_EXIT: close(); return true;
    case ID_VIEW_ELEMENT_LABELS: OnToggleElementLabels(); return true;
    case ID_SET_SWAP_PORTS:
        // No null test is needed, because CommandEnabled offers this command only with a project
        // open. The open alarm list edits a copy of its own, so the same swap is made there too;
        // otherwise the two would disagree about the ports.
        m_Doc.GetProject()->SwapPorts(0, 1);
        if (CEventAlarmListDlg* list = ShownAlarmList())
            list->SwapPorts(0, 1);
        return true;
    case ID_TOOLS_SIMULATE: OnSimulate(); return true;
    case ID_TOOLS_DOWNLOAD: OnDownload(); return true;
    case ID_COMPILE_AND_VIEW: OnCompileAndView(); return true;
    case ID_IMPORT_OLD_PROJECT: OnImportOldProject(); return true;
    case ID_SET_GLOBAL: case ID_SET_ALARM: case ID_SET_LANGUAGE: case ID_SET_DATA_TRANSFER: case ID_SET_COMM:
    case ID_SELECT_COM_PORT: case ID_MISSION: case ID_ALARM_LIST_MODIFY: case ID_ALARM_LIST_DELETE:
        RunDialogCommand(a_Id);
        return true;
    default:
        return false;
    }
}

void CMainFrame::SetDialogCommand(UINT a_Id, std::function<void()> a_Open)
{
    // Inserting replaces what was registered under the id before, so a later registration wins
    // over the constructor's.
    m_DialogCommands.insert(a_Id, std::move(a_Open));
}

void CMainFrame::RunDialogCommand(UINT a_Id)
{
    // An id with nothing registered, or with an empty function, is passed over silently.
    const auto open = m_DialogCommands.constFind(a_Id);
    if (open != m_DialogCommands.constEnd() && *open)
        (*open)();
}

// Made once, then shown centred on this window whenever it was hidden; a list
// already shown only comes to the front, keeping what it holds.
void CMainFrame::ShowAlarmList()
{
    if (!m_Doc.GetProject())
        return;
    if (!m_pAlarmList)
        m_pAlarmList = new CEventAlarmListDlg(m_Doc, this);
    if (!m_pAlarmList->isVisible()) {
        // The size must be final before the position is worked out from it. With this window at
        // (0, 0) and 860 x 730 its centre is (429, 364); a list of 400 x 300 has its own at (199,
        // 149), so it goes to (230, 215).
        m_pAlarmList->adjustSize();
        m_pAlarmList->move(geometry().center() - m_pAlarmList->rect().center());
        m_pAlarmList->show();
    }
    m_pAlarmList->raise();
    m_pAlarmList->activateWindow();
}

CEventAlarmListDlg* CMainFrame::ShownAlarmList() const
{
    return m_pAlarmList && m_pAlarmList->isVisible() ? m_pAlarmList : nullptr;
}

// The launcher passed in is not owned and must outlive its use here; null brings back the window's
// own. The file dialogs and the compiler below follow the same pattern.
void CMainFrame::SetLauncher(IProgramLauncher* a_pLauncher)
{
    m_pLauncher = a_pLauncher ? a_pLauncher : m_pOwnLauncher.get();
}

void CMainFrame::SetFileDialogs(IProjectFileDialogs* a_pDialogs)
{
    m_pDialogs = a_pDialogs ? a_pDialogs : m_pOwnDialogs.get();
}

void CMainFrame::SetCompiler(std::function<BOOL(CWX700Project&)> a_Compile)
{
    m_Compile = a_Compile ? std::move(a_Compile) : CompileImageFile;
}

// Receives messages from code that knows this window only as a message target. The result is 1 for
// a message that was handled; a command that is disabled or unknown gives 0.
LRESULT CMainFrame::SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam)
{
    switch (a_Message) {
    case UM_NEW_PROJECT:
        // The message carries the project's pointer in its first parameter; a null one is ignored
        // by the handler.
        OnNewProjectCreated(reinterpret_cast<CWX700Project*>(a_WParam));
        return 1;
    case UM_MOUSE_POS:
        ShowMousePosition(int(a_WParam), int(a_LParam));
        return 1;
    case kWmCommand:
        // The command id is the low 16 bits, so 0x00018003 runs command 0x8003.
        return ExecuteCommand(UINT(a_WParam & 0xFFFF)) ? 1 : 0;
    default:
        return 0;
    }
}

void CMainFrame::ShowMousePosition(int a_X, int a_Y)
{
    // The string from the table is the format itself, so it must hold exactly two integer
    // conversions, x before y.
    m_pMousePane->setText(QString::asprintf(DesignerString(IDS_MOUSE_POS).toUtf8().constData(), a_X, a_Y));
}

QString CMainFrame::MousePaneText() const
{
    return m_pMousePane->text();
}

// The view lets go of the project's elements and frames before the document
// deletes them: the canvas selection and the panels must never outlive them.
BOOL CMainFrame::CloseProject()
{
    // When the document reports that closing may not go on, nothing has been touched yet, and the
    // 0 tells the caller to stop as well.
    if (!m_Doc.SaveModified())
        return 0;
    // The alarm list's copy belongs to this project: it must never reach the next one.
    if (m_pAlarmList)
        m_pAlarmList->Discard();
    m_pView->ResetView();
    m_Doc.ResetProject();
    ResetProjectLibraryState();
    m_pMousePane->clear();
    // Labels are shown by default; OpenProjectFile later takes the setting from the project it
    // loaded.
    g_ShowElementLabels = 1;
    // The lock goes last, once the document has dropped the project, so another designer cannot
    // take the file while it is still in use here.
    m_pProjectLock->Release();
    return 1;
}

// The path is made absolute first: opening changes the current folder, and
// the lock, the recent-file list and the title must all name the same file.
void CMainFrame::OpenProjectFile(const QString& a_Path)
{
    const QString path = AbsoluteFilePath(a_Path);
    if (path.isEmpty() || !CloseProject())
        return;
    if (!path.endsWith(QStringLiteral(".HPX"), Qt::CaseInsensitive)) {
        ShowMessage(DesignerString(IDS_NOT_HPX_FILE), MsgButtons::Ok, MsgIcon::Error, DesignerString(IDS_FILE_FORMAT_ERROR));
        return;
    }
    // Taking the lock is the test: it is made atomically, so two designers
    // cannot both hold one project.
    if (!m_pProjectLock->Acquire(path)) {
        ShowMessage(DesignerString(IDS_PROJECT_ALREADY_OPEN), MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    if (!m_Doc.OnOpenDocument(path)) {
        // Without this a file that failed to load would stay locked with no project open.
        m_pProjectLock->Release();
        return;
    }
    // Sent only after a successful load, when the document has the project the view is to show.
    m_pView->SendMessage(UM_PROJECT_LOADED, 0, 0);
    if (CWX700Project* project = m_Doc.GetProject())
        g_ShowElementLabels = int(project->m_ShowElementLabels);
}

BOOL CMainFrame::SaveDocumentTo(const QString& a_Path)
{
    return m_Doc.OnSaveDocument(a_Path);
}

void CMainFrame::OnOpenProject()
{
    // The current project is closed before the path is asked for, so cancelling the file dialog
    // leaves no project open.
    if (!CloseProject())
        return;
    m_App.m_TreeResetPending = 1;
    const QString path = m_pDialogs->AskOpenPath(this);
    if (!path.isEmpty())
        OpenProjectFile(path);
}

void CMainFrame::OnSaveProject()
{
    CWX700Project* project = m_Doc.GetProject();
    if (!project)
        return;
    // A project that has never had a file is sent to "save as", which asks for one.
    if (project->GetPath().isEmpty())
        OnSaveProjectAs();
    else
        SaveDocumentTo(project->GetPath());
}

// The new path is locked before the save, so a file another designer has
// open is refused; the lock is kept, and the old one let go, only when the
// save succeeded.
void CMainFrame::OnSaveProjectAs()
{
    CWX700Project* project = m_Doc.GetProject();
    if (!project)
        return;
    // The suggested name is the project's with "_1" added: "Pump" is offered as "Pump_1".
    const QString path = AbsoluteFilePath(m_pDialogs->AskSavePath(this, project->GetName() + QStringLiteral("_1")));
    if (path.isEmpty())
        return;
    // Saving onto the project's own file needs no second lock, as this window already holds it, so
    // it becomes a plain save.
    if (SameProjectFile(path, m_pProjectLock->LockedPath())) {
        SaveDocumentTo(path);
        return;
    }
    auto newLock = std::make_unique<CProjectLock>();
    if (!newLock->Acquire(path)) {
        ShowMessage(DesignerString(IDS_PROJECT_ALREADY_OPEN), MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    const QString oldPath = project->GetPath();
    // The project takes its new paths before the save and gets the old ones back if the save
    // fails. A project that had no path before has none to go back to.
    project->SetFilePaths(path);
    if (!SaveDocumentTo(path)) {
        if (!oldPath.isEmpty())
            project->SetFilePaths(oldPath);
        return;
    }
    // The current folder and the recent list change only now, so a failed save leaves both alone.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    m_App.RecentFiles().Add(path);
    m_pProjectLock = std::move(newLock);
}

// Takes over a project that was just created: the document must have it before the view adds a
// frame, and the frame must be there before the save. The view is told last, when the project is
// complete.
void CMainFrame::OnNewProjectCreated(CWX700Project* a_pProject)
{
    if (!a_pProject)
        return;
    if (!a_pProject->GetPath().isEmpty())
        m_App.RecentFiles().Add(a_pProject->GetPath());
    m_Doc.SetProject(a_pProject);
    auto* frame = new CHMIFrame;
    // The first frame gets number 1, with 0 as its predecessor and 2 as its successor.
    frame->SetID(1);
    frame->SetPrev(0);
    frame->SetNext(2);
    m_pView->AddFrame(frame);
    // Saved with its frame 1, so the file holds the project as it opens.
    OnSaveProject();
    // Tested again after the save, because a project that came without a path may have been given
    // one there.
    if (!a_pProject->GetPath().isEmpty())
        QDir::setCurrent(QFileInfo(a_pProject->GetPath()).absolutePath());
    m_pView->SendMessage(UM_PROJECT_LOADED, 0, 0);
}

void CMainFrame::OnImportOldProject()
{
    CloseProject();
    // The legacy PLC and the import flag are set before the file is read. While the flag is set,
    // the communication commands stay disabled and the dialog for a new frame offers 65535 alone.
    g_CurrentLegacyPlc = CPLCList::Instance().Lookup(0);
    g_OldProjectImported = 1;
    // The file never yields a project: the view stays empty, and the user
    // learns what was found.
    const SysFileImport found = m_Doc.LoadSysFile();
    ShowMessage(OldProjectImportReport(found), MsgButtons::Ok, MsgIcon::Information);
}

void CMainFrame::OnRecentFile(int a_Index)
{
    m_App.m_TreeResetPending = 1;
    OpenProjectFile(m_App.RecentFiles().At(a_Index));
}

void CMainFrame::OnToggleElementLabels()
{
    g_ShowElementLabels = !g_ShowElementLabels;
    // The switch is stored in the project too, which is where OpenProjectFile finds it at the next
    // opening.
    m_Doc.GetProject()->m_ShowElementLabels = quint32(g_ShowElementLabels);
    m_pView->Canvas()->Redraw();
}

// Simulating and downloading both start here. It stops at a project without a path and at a failed
// save, so what is compiled is what the file holds; any compile result other than 1 counts as
// failure.
bool CMainFrame::SaveAndCompile()
{
    CWX700Project* project = m_Doc.GetProject();
    if (!project || project->GetPath().isEmpty() || !SaveDocumentTo(project->GetPath()))
        return false;
    return m_Compile(*project) == 1;
}

void CMainFrame::OnSimulate()
{
    if (!SaveAndCompile())
        return;
    const CWX700Project* project = m_Doc.GetProject();
    StartSimulator(*m_pLauncher, project->GetImagePath(), int(project->m_ModelId));
}

void CMainFrame::OnDownload()
{
    if (!SaveAndCompile())
        return;
    const CWX700Project* project = m_Doc.GetProject();
    // The package lies beside the project file and bears the project's name: "Pump" gives
    // "Pump.zk" in the same folder.
    const QString packagePath =
        QFileInfo(project->GetPath()).absoluteDir().filePath(project->GetName() + QStringLiteral(".zk"));
    if (!WriteDownloadPackage(packagePath)) {
        ShowMessage(DesignerString(IDS_MAKE_PACKAGE_FAILED), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    // The loader starts only once the package has been written in full.
    StartLoader(*m_pLauncher, packagePath);
}

// A package of an earlier build is removed when this one cannot be made, as
// the writer does for its own failures: no stale package is left to send.
BOOL CMainFrame::WriteDownloadPackage(const QString& a_PackagePath)
{
    PackageSources sources;
    if (!CollectPackageSources(*m_Doc.GetProject(), g_CurrentHardware, CPLCManager::Instance(), GetAppDir(),
                               sources)) {
        QFile::remove(a_PackagePath);
        return 0;
    }
    return CDownloadPackageWriter::WriteDownloadPackage(a_PackagePath, sources);
}

// The viewer shows what was compiled, so a failed save (reported) does not
// stop it.
void CMainFrame::OnCompileAndView()
{
    CWX700Project* project = m_Doc.GetProject();
    SaveDocumentTo(project->GetPath());
    m_LastCompileResult = m_Compile(*project);
    // Any non-zero result opens the viewer here, while SaveAndCompile insists on 1.
    if (m_LastCompileResult)
        StartImageViewer(*m_pLauncher, project->GetImagePath());
}

BOOL CMainFrame::StartTransferUpload(const QString& a_FilePath, int a_Port)
{
    // The leading "::" picks the free function. Without it the name would find this member, which
    // takes no launcher.
    return ::StartTransferUpload(*m_pLauncher, a_FilePath, a_Port);
}

BOOL CMainFrame::StartTransferDownload(const QString& a_FilePath, int a_S, int a_I, int a_V, int a_Port)
{
    return ::StartTransferDownload(*m_pLauncher, a_FilePath, a_S, a_I, a_V, a_Port);
}

void CMainFrame::closeEvent(QCloseEvent* a_pEvent)
{
    // Only the question about unsaved changes is asked here; the hooks and the lock are given up
    // in the destructor.
    if (m_Doc.SaveModified())
        a_pEvent->accept();
    else
        a_pEvent->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* a_pEvent)
{
    // Any dragged URL is accepted at this point; dropEvent then passes over those that are not
    // local files.
    if (a_pEvent->mimeData()->hasUrls())
        a_pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* a_pEvent)
{
    activateWindow();
    CloseProject();
    m_App.m_TreeResetPending = 1;
    // The files are opened in turn, and each opening closes the project before it, so of two valid
    // project files the second stays open.
    for (const QUrl& url : a_pEvent->mimeData()->urls()) {
        if (url.isLocalFile())
            OpenProjectFile(url.toLocalFile());
    }
    a_pEvent->acceptProposedAction();
}
