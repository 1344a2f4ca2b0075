/*
 * Ties the open project, its current frame and its file together. Saving and opening both go
 * through Serialize: a save streams it into a side file that replaces the old one on commit, while
 * a load deletes the held project before reading the next. Edits are passed on to the project or
 * the frame and raise the modified flag, which SaveModified looks at before a project is given up.
 * The document owns the project but merely points at the frame, so DeleteProject drops both
 * pointers together.
 */
#include "CWX700Doc.h"

#include "AppWindows.h"
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CPLCList.h"
#include "CWX700Project.h"
#include "ClipboardFormat.h"
#include "MessageSink.h"
#include "OldProjectImport.h"
#include "PathUtils.h"
#include "StringTable.h"
#include "XmlValues.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QTemporaryFile>

#include <memory>

int g_ScreenWidth = 0;
int g_ScreenHeight = 0;
std::function<bool()> CWX700Doc::s_CloseProject;
std::function<void(const QString&)> CWX700Doc::s_ProjectFileOpened;

namespace {

const QString kAppTitle = QStringLiteral("KALDO KM510");
constexpr qint64 kCompareBlock = 1024;

// Equal length and equal content, read in blocks.
bool CompareFiles(const QString& a_PathA, const QString& a_PathB)
{
    QFile a(a_PathA);
    QFile b(a_PathB);
    // A file that cannot be opened counts as different, so SaveModified asks the user instead of
    // passing over a change.
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        if (a.read(kCompareBlock) != b.read(kCompareBlock))
            return false;
    }
    return true;
}

QString FileNamePart(const QString& a_Path)
{
    // Without a slash lastIndexOf gives -1, and the whole path is returned.
    return a_Path.mid(a_Path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Copied elements do not outlive their project: the clipboard is emptied when
// it carries this designer's elements. Elements another running designer put
// there are that designer's, and stay. Without a graphical application there
// is no clipboard.
void ReleaseClipboardElements()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (data && data->hasFormat(QLatin1String(kGraphElementMimeType)) && IsOwnClipboardData(*data))
        clipboard->clear();
}

} // namespace

CWX700Doc::~CWX700Doc()
{
    DeleteProject();
}

void CWX700Doc::DeleteProject()
{
    // Both pointers are cleared before the delete, so that nothing run by the project's destructor
    // can reach it through the document.
    CWX700Project* project = m_pProject;
    m_pProject = nullptr;
    m_pCurrentFrame = nullptr;
    delete project; // clears g_CurrentProject when it points at it
}

void CWX700Doc::SetProject(CWX700Project* a_Project)
{
    // Setting the held project again would otherwise delete it and keep a dangling pointer.
    if (a_Project == m_pProject)
        return;
    DeleteProject();
    m_pProject = a_Project;
}

CHMIFrame* CWX700Doc::FindFrame(quint16 a_ID) const
{
    return m_pProject ? m_pProject->FindFrame(a_ID) : nullptr;
}

void CWX700Doc::SetPanelSize(int a_Width, int a_Height)
{
    m_PanelWidth = a_Width;
    m_PanelHeight = a_Height;
    g_ScreenWidth = a_Width;
    g_ScreenHeight = a_Height;
    m_QuarterWidth = a_Width / 4;
    m_QuarterHeight = a_Height / 4;
    // Built from the rounded-down quarter, so the canvas is a multiple of 8: a width of 322 gives
    // a quarter of 80 and a canvas of 640, not 644.
    m_CanvasWidth = m_QuarterWidth * 8;
    m_CanvasHeight = m_QuarterHeight * 8;
}

int CWX700Doc::AddElement(CGraphElement* a_Element)
{
    if (!m_pCurrentFrame || !m_pCurrentFrame->AddElement(a_Element))
        return 0;
    SetModifiedFlag(true);
    return 1;
}

int CWX700Doc::RemoveElement(CGraphElement* a_Element)
{
    SetModifiedFlag(true);
    return m_pCurrentFrame ? m_pCurrentFrame->RemoveElement(a_Element) : 0;
}

int CWX700Doc::AddFrame(CHMIFrame* a_Frame)
{
    SetModifiedFlag(true);
    if (!m_pProject || !m_pProject->AddFrame(a_Frame))
        return 0;
    m_pCurrentFrame = a_Frame;
    return 1;
}

int CWX700Doc::RemoveFrame(CHMIFrame* a_Frame)
{
    SetModifiedFlag(true);
    // Cleared whichever frame is removed, so the caller has to choose the next one with
    // SetCurrentFrame.
    m_pCurrentFrame = nullptr;
    return m_pProject ? m_pProject->RemoveFrame(a_Frame) : 0;
}

CGraphElement* CWX700Doc::ElementAt(const QPoint& a_Point) const
{
    if (!m_pCurrentFrame)
        return nullptr;
    const CElementList& elements = m_pCurrentFrame->GetElementList();
    // Searched from the tail, where the topmost elements are, so the first hit is the one wanted.
    for (qsizetype i = elements.GetCount() - 1; i >= 0; --i) {
        if (elements.GetAt(i)->HitTest(a_Point))
            return elements.GetAt(i);
    }
    return nullptr;
}

void CWX700Doc::ResetProject()
{
    DeleteProject();
    // Deleting the project clears this only when it points at that project; here it is cleared in
    // any case.
    g_CurrentProject = nullptr;
    g_OldProjectImported = 0;
    g_CurrentLegacyPlc = nullptr;
    ReleaseClipboardElements();
    m_bModified = false;
    // Comes last because the title is made from the project's path and the modified flag.
    UpdateTitle();
}

bool CWX700Doc::WriteProjectFile(const QString& a_Path, QString& a_Error)
{
    QSaveFile file(a_Path);
    if (!file.open(QIODevice::WriteOnly)) {
        a_Error = file.errorString();
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        // Closed inside the try and before the commit, so that a CArchiveException from closing
        // also cancels the write.
        ar.Close();
    } catch (const CArchiveException& e) {
        file.cancelWriting();
        a_Error = e.m_strMessage.isEmpty() ? QString::fromUtf8(e.what()) : e.m_strMessage;
        return false;
    }
    if (!file.commit()) {
        a_Error = file.errorString();
        return false;
    }
    return true;
}

int CWX700Doc::SaveTo(const QString& a_Path, int a_Final)
{
    if (!m_pProject)
        return 0;
    const QString path = AbsoluteFilePath(a_Path);
    // A failed save changes nothing: the project keeps the paths it had.
    const QString oldPath = m_pProject->m_Path;
    const QString oldName = m_pProject->m_Name;
    const QString oldImagePath = m_pProject->m_ImagePath;
    if (a_Final)
        m_pProject->SetFilePaths(path);
    // MatchesSavedFile sorts before its trial write as well; frames in another order would make an
    // unchanged project look different from its file.
    m_pProject->SortFrames();
    QString error;
    if (!WriteProjectFile(path, error)) {
        m_pProject->m_Path = oldPath;
        m_pProject->m_Name = oldName;
        m_pProject->m_ImagePath = oldImagePath;
        ShowMessage(ResString(IDS_FILE_SAVE_FAILED).arg(path, error), MsgButtons::Ok, MsgIcon::Error);
        return 0;
    }
    // Without a_Final the document keeps its path and its modified flag, as after writing a mere
    // copy.
    if (a_Final) {
        m_PathName = path;
        SetModifiedFlag(false);
    }
    return 1;
}

int CWX700Doc::OnSaveDocument(const QString& a_Path)
{
    return SaveTo(a_Path, 1);
}

int CWX700Doc::OnOpenDocument(const QString& a_Path)
{
    const QString path = AbsoluteFilePath(a_Path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(ResString(IDS_FILE_OPEN_FAILED).arg(path, file.errorString()), MsgButtons::Ok,
                    MsgIcon::Error);
        return 0;
    }
    try {
        CArchive ar(&file, CArchive::load);
        // The held project is gone once reading begins, so a failed load leaves the document
        // without one.
        Serialize(ar);
    } catch (const CNewerProjectException& e) {
        // Stands ahead of the general handler so that the exception's own message is shown.
        DeleteProject();
        ShowMessage(e.m_strMessage);
        return 0;
    } catch (const std::exception&) {
        DeleteProject();
        ShowMessage(ResString(IDS_OPEN_PROJECT_FAILED));
        return 0;
    }
    // The paths follow from where the file was opened, and must be set before SetModifiedFlag,
    // which puts the path in the title.
    m_pProject->SetFilePaths(path);
    m_PathName = path;
    if (s_ProjectFileOpened)
        s_ProjectFileOpened(path);
    // LoadSysFile searches the current folder, which from here on is the project's.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    SetModifiedFlag(false);
    return 1;
}

int CWX700Doc::OpenTemplateCopy(const QString& a_TemplatePath, const QString& a_NewPath)
{
    const QString newPath = AbsoluteFilePath(a_NewPath);
    // The copy is written aside and takes the new path only once the current
    // project has closed: a cancelled save question leaves both as they were.
    QSaveFile target(newPath);
    QFile source(a_TemplatePath);
    const bool copying = source.open(QIODevice::ReadOnly);
    if (copying) {
        if (!target.open(QIODevice::WriteOnly))
            return 0;
        target.write(source.readAll());
    }
    // With no handler bound, the comma expression resets the document and counts as closed.
    const bool closed = s_CloseProject ? s_CloseProject() : (ResetProject(), true);
    // Leaving without a commit makes QSaveFile discard what was written.
    if (!closed)
        return 0;
    // Has to precede the open, which reads the file at newPath.
    if (copying)
        target.commit();
    if (!OnOpenDocument(newPath))
        return 0;
    SendToCurrentView(UM_PROJECT_LOADED);
    return 1;
}

bool CWX700Doc::MatchesSavedFile()
{
    const QString tempDir = QDir::tempPath();
    if (tempDir.isEmpty())
        return false;
    QTemporaryFile scratch(tempDir + QLatin1Char('/') + FileNamePart(m_pProject->GetPath())
                           + QStringLiteral("~XXXXXX"));
    if (!scratch.open())
        return false;
    // Opening served to obtain a unique name; the file is closed so that WriteProjectFile can
    // replace it.
    scratch.close();
    QString error;
    m_pProject->SortFrames();
    // A failed trial write also counts as a mismatch and leads to the save question.
    return WriteProjectFile(scratch.fileName(), error)
           && CompareFiles(scratch.fileName(), m_pProject->GetPath());
}

int CWX700Doc::SaveModified()
{
    // A lowered flag does not settle it: the project can be changed through GetProject without
    // raising the flag, so a project with a path is compared with its file. One without a path
    // passes unasked.
    if (!m_bModified) {
        if (!m_pProject || m_pProject->GetPath().isEmpty())
            return 1;
        if (MatchesSavedFile())
            return 1;
    }
    const QString path = m_pProject ? m_pProject->GetPath() : QString();
    const QString name = !path.isEmpty() ? path : !m_Title.isEmpty() ? m_Title : ResString(IDS_UNTITLED);
    switch (ShowMessage(ResString(IDS_SAVE_CHANGES_PROMPT).arg(name), MsgButtons::YesNoCancel,
                        MsgIcon::Question)) {
    case MsgAnswer::Cancel:
        return 0;
    case MsgAnswer::Yes:
        // A failed save gives 0, which keeps the project open.
        return OnSaveDocument(path);
    default:
        return 1;
    }
}

void CWX700Doc::SetModifiedFlag(bool a_Modified)
{
    m_bModified = a_Modified;
    UpdateTitle();
}

void CWX700Doc::UpdateTitle()
{
    m_Title = kAppTitle;
    // A project without a path gets the bare application title, even when modified. With one,
    // "/p/a.x" becomes "/p/a.x - [a.x *]" while changes are unsaved.
    if (m_pProject && !m_pProject->GetPath().isEmpty()) {
        const QString path = m_pProject->GetPath();
        m_Title = QStringLiteral("%1 - [%2%3]")
                      .arg(path, FileNamePart(path), m_bModified ? QStringLiteral(" *") : QString());
    }
    SetMainWindowTitle(m_Title);
}

void CWX700Doc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pProject);
        return;
    }
    DeleteProject();
    // Held by unique_ptr until the read has succeeded; if it throws, m_pProject stays null.
    std::unique_ptr<CWX700Project> project = ar.ReadNew<CWX700Project>();
    m_pProject = project.release();
    // GetHead needs a non-empty list; otherwise the current frame stays null, as DeleteProject
    // left it.
    if (!m_pProject->GetFrameList().IsEmpty())
        m_pCurrentFrame = m_pProject->GetFrameList().GetHead();
}

SysFileImport CWX700Doc::LoadSysFile()
{
    // Starts afresh so that an earlier import's findings do not linger when no file is found.
    m_Import = SysFileImport();
    m_Import.m_Path = FindSysFile(QDir::current());
    if (!m_Import.m_Path.isEmpty())
        LoadXmlFile(m_Import.m_Path);
    return m_Import;
}

int CWX700Doc::ReadXml(CXmlNodeWrapper a_Element)
{
    static const QString kPlcId = QStringLiteral("PLCID");
    m_Import.m_Read = true;
    m_Import.m_PlcIdText = a_Element.GetValue(kPlcId);
    m_Import.m_PlcId = XmlIntAttribute(a_Element, kPlcId);
    // An id missing from the catalogue replaces the previous PLC with null, which m_PlcKnown then
    // reports.
    g_CurrentLegacyPlc = CPLCList::Instance().Lookup(m_Import.m_PlcId);
    m_Import.m_PlcKnown = g_CurrentLegacyPlc != nullptr;
    return 1;
}
