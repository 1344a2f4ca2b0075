#pragma once

#include "AppWindows.h"
#include "CCommandRouter.h"
#include "COwnerDrawMenu.h"
#include "CProjectLock.h"
#include "ICommandTarget.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class CCommandActions;
class CEventAlarmListDlg;
class CWX700App;
class CWX700Doc;
class CWX700Project;
class CWX700View;
class IProgramLauncher;
class IProjectFileDialogs;
class QLabel;

// The designer's main window: menu bar, main and alignment toolbars, status
// bar with the mouse position, and the project commands (new, open, close,
// save, save as, import, settings, simulate, download). It holds the lock that
// keeps a second designer from opening the same project file.
class CMainFrame : public QMainWindow, public ICommandTarget, public CMessageTarget
{
public:
    CMainFrame(CWX700App& a_App, CWX700Doc& a_Doc);
    ~CMainFrame() override;

    // Builds the bars and the view; false when that failed.
    bool Create();

    // 0 when the user cancelled the save question; else 1 after closing.
    BOOL CloseProject();
    // Closes the current project, then opens the file (extension check,
    // lock, load).
    void OpenProjectFile(const QString& a_Path);
    BOOL SaveDocumentTo(const QString& a_Path);

    void OnOpenProject();
    void OnSaveProject();
    void OnSaveProjectAs();
    void OnNewProjectCreated(CWX700Project* a_pProject);
    void OnImportOldProject();
    void OnRecentFile(int a_Index);
    void OnSimulate();
    void OnDownload();
    void OnCompileAndView();
    void OnToggleElementLabels();

    // Starts the outside upload and download tool (the task dialog's
    // routines); 1 when it ran.
    BOOL StartTransferUpload(const QString& a_FilePath, int a_Port);
    BOOL StartTransferDownload(const QString& a_FilePath, int a_S, int a_I, int a_V, int a_Port);

    // Status pane 1: the mouse position on the canvas, in panel dots.
    void ShowMousePosition(int a_X, int a_Y);
    QString MousePaneText() const;

    CWX700View* View() const { return m_pView; }
    // The modeless alarm list, made on the first 报警设置; none before.
    CEventAlarmListDlg* AlarmListDlg() const { return m_pAlarmList; }
    CCommandActions& Actions() const { return *m_pActions; }
    const COwnerDrawMenu& OwnerDrawMenu() const { return m_OwnerDrawMenu; }
    // Both toolbars always show: the toolbar area has no menu to hide them.
    QMenu* createPopupMenu() override { return nullptr; }
    bool HoldsProjectLock() const { return m_pProjectLock->IsHeld(); }
    QString LockedProjectPath() const { return m_pProjectLock->LockedPath(); }

    // Runs a command through the route (view, main window, application) when
    // it is enabled; false otherwise.
    bool ExecuteCommand(UINT a_Id);
    bool IsCommandEnabled(UINT a_Id) const;
    // Refreshes the enabled state of every action.
    void UpdateCommandStates();

    // The dialogs of the settings, wizard and task commands are bound here by
    // their owners; a command whose dialog is not bound does nothing.
    void SetDialogCommand(UINT a_Id, std::function<void()> a_Open);
    // Replaces the program starter, the file dialogs and the image compiler
    // (tests); the window saves the project before it compiles.
    void SetLauncher(IProgramLauncher* a_pLauncher);
    void SetFileDialogs(IProjectFileDialogs* a_pDialogs);
    void SetCompiler(std::function<BOOL(CWX700Project&)> a_Compile);

    // The port tab the communication settings open on.
    int m_CommStartTab = 0;
    // Result of the last compile-and-view.
    BOOL m_LastCompileResult = 0;

    std::optional<bool> CommandEnabled(UINT a_Id) const override;
    bool OnCommand(UINT a_Id) override;
    LRESULT SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam) override;

protected:
    void closeEvent(QCloseEvent* a_pEvent) override;
    void dragEnterEvent(QDragEnterEvent* a_pEvent) override;
    void dropEvent(QDropEvent* a_pEvent) override;

private:
    class CAppWindows;

    void CreateToolBars();
    void CreateStatusBar();
    void OnMenuAboutToShow();
    // Saves and compiles the project for a hand-off; false (reported) when
    // either failed, so nothing runs on a stale image.
    bool SaveAndCompile();
    BOOL WriteDownloadPackage(const QString& a_PackagePath);
    bool HasProject() const;
    void RunDialogCommand(UINT a_Id);
    void ShowAlarmList();
    // The alarm list when it is shown; its commands reach no hidden list.
    CEventAlarmListDlg* ShownAlarmList() const;

    CWX700App& m_App;
    CWX700Doc& m_Doc;
    CCommandActions* m_pActions = nullptr;
    CCommandRouter m_Router;
    COwnerDrawMenu m_OwnerDrawMenu;
    QLabel* m_pMousePane = nullptr;
    CWX700View* m_pView = nullptr;
    CEventAlarmListDlg* m_pAlarmList = nullptr;
    std::unique_ptr<CProjectLock> m_pProjectLock = std::make_unique<CProjectLock>();
    std::unique_ptr<IProgramLauncher> m_pOwnLauncher;
    IProgramLauncher* m_pLauncher = nullptr;
    std::unique_ptr<IProjectFileDialogs> m_pOwnDialogs;
    IProjectFileDialogs* m_pDialogs = nullptr;
    std::function<BOOL(CWX700Project&)> m_Compile;
    QHash<UINT, std::function<void()>> m_DialogCommands;
    std::unique_ptr<CAppWindows> m_pAppWindows;
    std::unique_ptr<CScopedAppWindows> m_pAppWindowsBinding;
};
