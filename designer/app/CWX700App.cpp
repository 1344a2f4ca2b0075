/*
 * Starts the designer and takes it down again. The constructor prepares the profile,
 * InitInstance() then builds the document before the main window that refers to it, and the
 * destructor undoes this in reverse. The two application commands are answered through
 * CommandEnabled() and OnCommand(), which must name the same ids.
 */
#include "CWX700App.h"

#include "AppDir.h"
#include "CAboutDlg.h"
#include "CFileTypeRegistration.h"
#include "CMainFrame.h"
#include "CWX700Doc.h"
#include "CommandIds.h"
#include "MessageSink.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

CWX700App* CWX700App::s_pInstance = nullptr;

namespace {

std::unique_ptr<QSettings> ProfileOrDefault(std::unique_ptr<QSettings> a_pSettings)
{
    if (a_pSettings)
        return a_pSettings;
    return std::make_unique<QSettings>(QStringLiteral("Local AppWizard-Generated Applications"),
                                       QStringLiteral("KM510"));
}

} // namespace

// m_pSettings has to stay declared before m_RecentFiles, which is built with a reference to the
// object it owns.
CWX700App::CWX700App(std::unique_ptr<QSettings> a_pSettings, const QString& a_DataDir)
    : m_pSettings(ProfileOrDefault(std::move(a_pSettings)))
    , m_RecentFiles(*m_pSettings, kRecentFileCount)
    , m_DataDir(a_DataDir)
{
    s_pInstance = this;
}

CWX700App::~CWX700App()
{
    // The window goes first because it was given references to this object and the document.
    m_pMainFrame.reset();
    m_pDoc.reset();
    m_RecentFiles.Write();
    s_pInstance = nullptr;
}

bool CWX700App::InitInstance(const QStringList& a_Arguments)
{
    if (!m_DataDir.isEmpty())
        CFileTypeRegistration(m_DataDir).Register(QCoreApplication::applicationFilePath());

    m_pDoc = std::make_unique<CWX700Doc>();
    m_pMainFrame = std::make_unique<CMainFrame>(*this, *m_pDoc);
    if (!m_pMainFrame->Create())
        return false;

    // Argument 0 is the program's name; value() gives an empty string when no argument follows it.
    const QString path = a_Arguments.value(1);
    if (!path.isEmpty()) {
        m_pMainFrame->CloseProject();
        m_pMainFrame->OpenProjectFile(path);
    }
    m_pMainFrame->setAcceptDrops(true);
    m_pMainFrame->show();
    m_pMainFrame->repaint();
    return true;
}

std::optional<bool> CWX700App::CommandEnabled(UINT a_Id) const
{
    if (a_Id == ID_APP_ABOUT || a_Id == ID_HELP_USER_MANUAL)
        return true;
    // No value means that the id isn't one of this target's commands, which differs from a
    // disabled command.
    return std::nullopt;
}

bool CWX700App::OnCommand(UINT a_Id)
{
    switch (a_Id) {
    case ID_APP_ABOUT: OnAppAbout(); return true;
    case ID_HELP_USER_MANUAL: OpenUserManual(); return true;
    default: return false;
    }
}

void CWX700App::OnAppAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    dialog.exec();
}

void CWX700App::OpenUserManual()
{
    const QString manual = GetAppDir(true) + QStringLiteral("doc/KM510 使用手册.pdf");
    if (QFileInfo(manual).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        return;
    ShowMessage(QStringLiteral("打开%1错误,你需要手动打开!").arg(u'"' + manual + u'"'), MsgButtons::Ok,
                MsgIcon::Warning);
}
