#pragma once

#include "CRecentFileList.h"
#include "ICommandTarget.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CWX700Doc;

// The designer's application: its profile with the recent-file list, the
// document, the main window and the two application commands (about box and
// user manual). One object lives for the whole program.
class CWX700App : public ICommandTarget
{
public:
    static constexpr int kRecentFileCount = 4;

    // a_pSettings: the profile (the per-user settings when null). a_DataDir:
    // the user's data folder where the file type is registered (none when
    // empty).
    explicit CWX700App(std::unique_ptr<QSettings> a_pSettings = nullptr, const QString& a_DataDir = QString());
    CWX700App(const CWX700App&) = delete;
    CWX700App& operator=(const CWX700App&) = delete;
    ~CWX700App() override;

    static CWX700App* Instance() { return s_pInstance; }

    // Creates the document and the main window, opens the project named by
    // the first argument after the program's name, shows the window. False
    // when no main window could be made.
    bool InitInstance(const QStringList& a_Arguments);

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CWX700Doc* Document() const { return m_pDoc.get(); }
    CRecentFileList& RecentFiles() { return m_RecentFiles; }

    // While set, the next rebuild of the project tree starts afresh.
    int m_TreeResetPending = 1;

    std::optional<bool> CommandEnabled(UINT a_Id) const override;
    bool OnCommand(UINT a_Id) override;

    void OnAppAbout();
    // Opens the manual "doc/KM510 使用手册.pdf" of the program folder with the
    // desktop's viewer; tells the user to open it by hand when that fails.
    void OpenUserManual();

private:
    static CWX700App* s_pInstance;

    std::unique_ptr<QSettings> m_pSettings;
    CRecentFileList m_RecentFiles;
    QString m_DataDir;
    std::unique_ptr<CWX700Doc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
