/*
 * Asks for a new project's name and parent folder and derives the project folder and file path
 * from them. Every change, whether typed, trimmed or browsed, goes through SetLocation(), which
 * keeps m_Parent, m_Location and the read-only field in step. ApplyToProject() runs Validate()
 * first, and hands the path to the project only when that succeeds. Validate() may show messages
 * and ask the user.
 */
#include "CNewProjectName.h"

#include "AppDir.h"
#include "CProjectLock.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "MessageSink.h"
#include "PathUtils.h"
#include "ProjectNameCheck.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

std::function<void(const QString&, QWidget*, QString&)> CNewProjectName::s_ChooseFolder = ChooseFolder;

QString DefaultProjectsFolder()
{
    // "projects" is appended directly, so the application folder has to come with its closing
    // separator.
    const QFileInfo projects(GetAppDir(true) + QStringLiteral("projects"));
    if (projects.isDir() && projects.isWritable())
        return projects.absoluteFilePath();
    return QDir::homePath();
}

CNewProjectName::CNewProjectName(QWidget* a_Parent)
    : QWizardPage(a_Parent)
    , m_pName(new QLineEdit(this))
    , m_pLocationEdit(new QLineEdit(this))
    , m_pBrowse(new QPushButton(QStringLiteral("浏览..."), this))
{
    setTitle(QStringLiteral("新建工程向导-工程名称"));
    m_pName->setObjectName(QStringLiteral("ProjectName"));
    m_pLocationEdit->setObjectName(QStringLiteral("Location"));
    m_pLocationEdit->setReadOnly(true);
    m_pBrowse->setObjectName(QStringLiteral("Browse"));
    // Without this, Enter in the wizard could press the browse button, as push buttons in a dialog
    // are auto-default.
    m_pBrowse->setAutoDefault(false);
    auto* location = new QHBoxLayout;
    location->addWidget(m_pLocationEdit, 1);
    location->addWidget(m_pBrowse);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("工程名称"), m_pName);
    form->addRow(QStringLiteral("保存位置"), location);

    SetLocation(DefaultProjectsFolder(), QString());
    m_pName->installEventFilter(this);
    connect(m_pName, &QLineEdit::textChanged, this, &CNewProjectName::OnNameEdited);
    connect(m_pBrowse, &QPushButton::clicked, this, &CNewProjectName::OnBrowse);
}

bool CNewProjectName::isComplete() const
{
    return !Name().isEmpty();
}

QString CNewProjectName::Name() const
{
    return TrimBoth(m_pName->text());
}

// A location ending in "projects/Pump" gives "projects/Pump/Pump.HPX". The location follows the
// text as typed while Name() is trimmed, so the two agree only after TrimName() when the text has
// outer blanks.
QString CNewProjectName::ProjectPath() const
{
    return m_Location + QLatin1Char('/') + Name() + QStringLiteral(".HPX");
}

void CNewProjectName::SetLocation(const QString& a_Parent, const QString& a_Name)
{
    m_Parent = a_Parent;
    // "/data/jobs//" is stored as "/data/jobs", while a lone "/" stays, since chopping it would
    // leave no path.
    while (m_Parent.size() > 1 && m_Parent.endsWith(QLatin1Char('/')))
        m_Parent.chop(1);
    QString parent = m_Parent;
    AppendBackslash(parent);
    m_Location = parent + a_Name;
    m_pLocationEdit->setText(m_Location);
}

void CNewProjectName::OnNameEdited(const QString& a_Name)
{
    SetLocation(ParentFolder(), a_Name);
    // Makes the wizard ask isComplete() again, which turns its Next or Finish button on or off.
    emit completeChanged();
}

void CNewProjectName::TrimName()
{
    const QString trimmed = Name();
    // Setting the text moves the cursor and drops the undo history, so a name that is already
    // trimmed is left alone.
    if (trimmed != m_pName->text())
        m_pName->setText(trimmed);
    SetLocation(ParentFolder(), trimmed);
}

bool CNewProjectName::eventFilter(QObject* a_Watched, QEvent* a_Event)
{
    if (a_Watched == m_pName && a_Event->type() == QEvent::FocusOut)
        TrimName();
    return QWizardPage::eventFilter(a_Watched, a_Event);
}

// The folder goes in as the starting point and comes back in the same variable. After a cancel it
// is unchanged, and SetLocation() sets the same location again.
void CNewProjectName::OnBrowse()
{
    QString folder = ParentFolder();
    s_ChooseFolder(DesignerString(IDS_CHOOSE_PROJECT_FOLDER), this, folder);
    SetLocation(folder, Name());
}

// The order matters: the name is trimmed and checked before any path built from it is used, and
// each failure ends the checks, so at most one warning is shown.
bool CNewProjectName::Validate()
{
    TrimName();
    if (!IsUsableProjectName(Name())) {
        ShowMessage(FormatPrintf(DesignerString(IDS_BAD_PROJECT_NAME), {m_pName->text()}), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // A project file that another designer has open is not written over.
    CProjectLock probe;
    if (!probe.Acquire(ProjectPath())) {
        ShowMessage(DesignerString(IDS_PROJECT_ALREADY_OPEN), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // The lock only tests whether the file is in use; it is given up before the user is asked
    // anything.
    probe.Release();
    if (PathExists(m_Location)
        && ShowMessage(FormatPrintf(DesignerString(IDS_PROJECT_DIR_EXISTS), {m_Location}), MsgButtons::YesNoDefaultNo, MsgIcon::Question)
               != MsgAnswer::Yes)
        return false;
    // Agreeing to use an existing folder does not end the checks; the parent must still be a
    // directory.
    const QString parent = ParentFolder();
    if (!QFileInfo(parent).isDir()) {
        ShowMessage(FormatPrintf(DesignerString(IDS_PARENT_DIR_MISSING), {parent}), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    return true;
}

int CNewProjectName::ApplyToProject(CWX700Project& a_Project)
{
    if (!Validate())
        return 0;
    a_Project.SetFilePaths(ProjectPath());
    return 1;
}
