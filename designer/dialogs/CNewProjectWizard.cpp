/*
 * Creates a project or changes the port protocols of the open one, with Finish routed by m_Mode.
 * accept() closes the wizard only when Finish returns nonzero, so a refusal leaves the pages up
 * with their entries. A new project is made from a copy of the model's template if there is one;
 * otherwise it is built here and offered to the main window. A modification goes to a scratch
 * project first, so that changed ports can be confirmed before the open project is touched.
 */
#include "CNewProjectWizard.h"

#include "AppDir.h"
#include "AppWindows.h"
#include "CHardwareConfig.h"
#include "CNewProjectHmi.h"
#include "CNewProjectName.h"
#include "CNewProjectPlc.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "HardwareLibrary.h"
#include "LibraryFolder.h"
#include "MessageSink.h"
#include "PathUtils.h"
#include "PortPlcDefines.h"
#include "TextUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// Callers run this after the protocol page has written the ports and, when ports changed, before
// RevalidateAddresses, so that the addresses are judged with the new definitions loaded.
void ReloadPortDefinitions(CWX700Project& a_Project)
{
    LoadPortPlcDefines(*a_Project.GetPortCom(0), *a_Project.GetPortCom(1), *a_Project.GetPortCom(2),
                       *a_Project.GetPortCan());
}

// a_Read tells an unreadable file from an empty one, since both give an empty array.
QByteArray FileBytes(const QString& a_Path, bool& a_Read)
{
    QFile file(a_Path);
    a_Read = file.open(QIODevice::ReadOnly);
    return a_Read ? file.readAll() : QByteArray();
}

} // namespace

CNewProjectWizard::CNewProjectWizard(Mode a_Mode, int a_StartTab, QWidget* a_Parent)
    : QWizard(a_Parent)
    , m_Mode(a_Mode)
{
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveFinishButtonOnEarlyPages);
    setButtonText(QWizard::BackButton, QStringLiteral("< 上一步(&B)"));
    setButtonText(QWizard::NextButton, QStringLiteral("下一步(&N) >"));
    setButtonText(QWizard::FinishButton, QStringLiteral("完成"));
    setButtonText(QWizard::CancelButton, QStringLiteral("取消"));
    if (m_Mode == Mode::NewProject) {
        m_pNamePage = new CNewProjectName(this);
        m_pModelPage = new CNewProjectHmi(this);
        // Finish works from every page, while the page's entries stand.
        m_pNamePage->setFinalPage(true);
        m_pModelPage->setFinalPage(true);
        addPage(m_pNamePage);
        addPage(m_pModelPage);
    } else {
        setWindowTitle(DesignerString(IDS_MODIFY_COMM_CAPTION));
        // The protocol page alone: there is nothing to go back to.
        setOption(QWizard::NoBackButtonOnStartPage);
        // FinishModify compares the page's entries with this snapshot to find the changed ports.
        if (CWX700Project* project = GetActiveProject())
            m_SavedPorts = PortUsesOf(*project);
    }
    // The page gets a callback instead of a model, so it sees whichever model is chosen at the
    // time it asks.
    m_pProtocolPage = new CNewProjectPlc([this] { return GetHardware(); }, a_StartTab, this);
    if (m_Mode == Mode::ModifyComm) {
        m_pProtocolPage->SetModifyMode(true);
        m_pProtocolPage->setTitle(DesignerString(IDS_MODIFY_COMM_PAGE_TITLE));
    }
    addPage(m_pProtocolPage);
}

// m_pModelPage is null in modify mode, so the mode has to be tested first.
const CHardwareConfig* CNewProjectWizard::GetHardware() const
{
    if (m_Mode == Mode::ModifyComm)
        return &g_CurrentHardware;
    return m_pModelPage->CurrentModel();
}

void CNewProjectWizard::accept()
{
    if (Finish())
        QWizard::accept();
}

int CNewProjectWizard::Finish()
{
    return m_Mode == Mode::ModifyComm ? FinishModify() : FinishNewProject();
}

bool CNewProjectWizard::CreateProjectFolder(const QString& a_Folder, bool& a_Created)
{
    // Must be sampled before EnsureDirectory, after which the folder exists either way.
    a_Created = !PathExists(a_Folder);
    if (EnsureDirectory(a_Folder))
        return true;
    ShowMessage(FormatPrintf(DesignerString(IDS_CREATE_DIR_FAILED), {a_Folder}), MsgButtons::Ok, MsgIcon::Error);
    return false;
}

bool CNewProjectWizard::RemoveCreatedFolder(const QString& a_Folder, bool a_Created)
{
    // Only a folder that this Finish made, and only while it is empty: a
    // folder that stood before, or anything in it, is never removed.
    if (!a_Created || !QFileInfo(a_Folder).isDir())
        return true;
    // rmdir refuses a directory that has entries, so the emptiness rule needs no check of its own.
    return QDir().rmdir(a_Folder);
}

int CNewProjectWizard::FinishNewProject()
{
    const CHardwareConfig* model = m_pModelPage->CurrentModel();
    if (!model) {
        ShowMessage(DesignerString(IDS_NO_HARDWARE_MODEL), MsgButtons::Ok, MsgIcon::Warning);
        return 0;
    }
    // With a single model in the library the question is skipped.
    if (g_HardwareLibrary.size() > 1
        && ShowMessage(DesignerString(IDS_MODEL_FIXED_CONFIRM), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return 0;
    m_pNamePage->TrimName();
    const QString path = m_pNamePage->ProjectPath();
    // 0 lets the wizard close, 1 keeps it open, and 2 goes on to build a project without a
    // template.
    switch (CreateFromTemplate(path)) {
    case 0: return 1;
    case 1: return 0;
    default: break;
    }

    auto project = std::make_unique<CWX700Project>();
    if (!m_pNamePage->ApplyToProject(*project) || !m_pModelPage->ApplyToProject(*project)
        || !m_pProtocolPage->ApplyToProject(*project))
        return 0;
    const QString location = m_pNamePage->Location();
    bool created = false;
    // The folder is made only after all three pages have accepted, so a refused entry leaves no
    // folder behind.
    if (!CreateProjectFolder(location, created))
        return 0;
    // The pointer is only lent for the call: on zero the unique_ptr still owns the project and
    // destroys it on return.
    const LRESULT taken = SendToMainWindow(UM_NEW_PROJECT, WPARAM(project.get()));
    if (taken) {
        project.release();  // the main window owns it now
        return int(taken);
    }
    if (!RemoveCreatedFolder(location, created))
        ShowMessage(FormatPrintf(DesignerString(IDS_REMOVE_DIR_FAILED), {location}), MsgButtons::Ok, MsgIcon::Error);
    return 0;
}

int CNewProjectWizard::CreateFromTemplate(const QString& a_ProjectPath)
{
    const CHardwareConfig* model = m_pModelPage->CurrentModel();
    const QString templatePath =
        ResolveLibraryPath(HardwareFolder(GetAppDir()), model->m_Name + QStringLiteral(".RVX"));
    // Tested before anything is validated or created, so the caller can start afresh on 2.
    if (!QFileInfo(templatePath).isFile())
        return 2;
    if (!m_pNamePage->Validate())
        return 1;
    const QString location = m_pNamePage->Location();
    bool created = false;
    if (!CreateProjectFolder(location, created))
        return 1;
    if (!OpenTemplate(templatePath, a_ProjectPath)) {
        RemoveCreatedFolder(location, created);
        return 1;
    }
    CWX700Project& project = *GetActiveProject();
    // The template's ports are judged like any change of ports: addresses on
    // a port that the wizard changed fall back to the panel's registers.
    const PortUses before = PortUsesOf(project);
    m_pProtocolPage->ApplyToProject(project);
    // The order matters: the old ports are captured, the page overwrites them, the definitions
    // follow, and only then are the addresses checked again.
    ReloadPortDefinitions(project);
    if (MarkChangedPorts(before, PortUsesOf(project)))
        project.RevalidateAddresses();
    SendToCurrentView(UM_REBUILD_TREE);
    // Saved after the port changes, so the file holds the wizard's protocols and not just the
    // template's.
    GetActiveDoc()->OnSaveDocument(project.GetPath());
    return 0;
}

bool CNewProjectWizard::OpenTemplate(const QString& a_Template, const QString& a_ProjectPath)
{
    bool read = false;
    const QByteArray templateBytes = FileBytes(a_Template, read);
    CWX700Doc* doc = GetActiveDoc();
    if (read && doc) {
        const int opened = doc->OpenTemplateCopy(a_Template, a_ProjectPath);
        // The copy must be what was opened: a copy that could not be written
        // leaves whatever stood at the path, which is never taken instead.
        bool copied = false;
        // FileBytes sets copied before the right side of && is evaluated. The flag matters for an
        // empty template, because an unreadable copy also yields an empty array and would compare
        // equal.
        const bool same = FileBytes(a_ProjectPath, copied) == templateBytes && copied;
        CWX700Project* project = doc->GetProject();
        if (opened && project && same && project->GetPath() == a_ProjectPath)
            return true;
        // A failed attempt can still leave a project in the document. The s_CloseProject hook
        // closes it when one is installed, otherwise the document is reset directly.
        if (project && CWX700Doc::s_CloseProject)
            CWX700Doc::s_CloseProject();
        else if (project)
            doc->ResetProject();
    }
    ShowMessage(FormatPrintf(DesignerString(IDS_TEMPLATE_OPEN_FAILED), {a_Template}), MsgButtons::Ok, MsgIcon::Error);
    return false;
}

int CNewProjectWizard::FinishModify()
{
    CWX700Project* project = GetActiveProject();
    if (!project)
        return 0;
    // The entries are tried on a scratch project, so a refusal here or a No below leaves the open
    // project as it was.
    CWX700Project proposal;
    if (!m_pProtocolPage->ApplyToProject(proposal))
        return 0;
    // This call also fills g_PortChanged, so the changed ports are already marked when the
    // question appears.
    if (MarkChangedPorts(m_SavedPorts, PortUsesOf(proposal))) {
        if (ShowMessage(DesignerString(IDS_PORT_CHANGE_RESETS), MsgButtons::YesNoDefaultNo, MsgIcon::Question,
                        DesignerString(IDS_CONFIRM_CAPTION))
            != MsgAnswer::Yes)
            return 0;
        if (!m_pProtocolPage->ApplyToProject(*project))
            return 0;
        ReloadPortDefinitions(*project);
        project->RevalidateAddresses();
        // Set only on this branch, so RunModifyCommWizard returns false after a cancel or when no
        // port changed.
        m_bAddressesReset = true;
    } else {
        // Use and protocol are unchanged here, but the page's entries are still applied; the
        // addresses stay as they are.
        if (!m_pProtocolPage->ApplyToProject(*project))
            return 0;
        ReloadPortDefinitions(*project);
    }
    SetActiveDocModified(true);
    SendToCurrentView(UM_REBUILD_TREE);
    return 1;
}

void RunNewProjectWizard(QWidget* a_Parent, int a_StartTab)
{
    CNewProjectWizard wizard(CNewProjectWizard::Mode::NewProject, a_StartTab, a_Parent);
    wizard.exec();
}

bool RunModifyCommWizard(QWidget* a_Parent, int a_StartTab)
{
    CNewProjectWizard wizard(CNewProjectWizard::Mode::ModifyComm, a_StartTab, a_Parent);
    wizard.exec();
    return wizard.AddressesReset();
}
