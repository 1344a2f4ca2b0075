/*
 * Ties the button, the worker, the progress bar and the message presenter together. A press starts
 * the worker, whose signals move the bar or ask for a box, and the end of the download passes
 * through OnWorkerFinished to AfterDownload. Ending the dialog early goes through done, which
 * stops the worker first.
 */
#include "CLoaderDlg.h"

#include "CDownloadSequence.h"
#include "CDownloadView.h"
#include "CDownloadWorker.h"
#include "CLabeledProgress.h"
#include "LoaderIcon.h"
#include "LoaderTexts.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

CLoaderDlg::CLoaderDlg(const QString& a_ProgramName, const CMessagePresenter& a_Presenter, QWidget* a_Parent)
    : CLoaderDlg(a_ProgramName, a_Presenter, Layout::Loader, a_Parent)
{
}

// With Layout::Custom the controls are created and connected but not placed, so a derived class
// has to arrange them itself.
CLoaderDlg::CLoaderDlg(const QString& a_ProgramName, const CMessagePresenter& a_Presenter, Layout a_Layout,
                       QWidget* a_Parent)
    : QDialog(a_Parent),
      m_ProgramName(a_ProgramName),
      m_Presenter(a_Presenter),
      m_DownloadButton(new QPushButton(QStringLiteral("下载工程"), this)),
      m_ForceUpdate(new QCheckBox(QStringLiteral("强制更新GUI"), this)),
      m_Progress(new CLabeledProgress(this)),
      m_Worker(new CDownloadWorker(this))
{
    setWindowTitle(a_ProgramName);
    setWindowIcon(LoaderIcon());
    // Push buttons in a QDialog are auto-default, so Enter pressed elsewhere in the dialog could
    // otherwise start a download.
    m_DownloadButton->setAutoDefault(false);
    connect(m_DownloadButton, &QPushButton::clicked, this, &CLoaderDlg::OnDownloadProject);
    ConnectWorker();
    if (a_Layout == Layout::Loader)
        LayOutLoader();
}

CLoaderDlg::~CLoaderDlg()
{
    // Joins the thread while the members and the progress bar still exist; the worker itself, a
    // child object, is deleted later by the base class.
    m_Worker->Stop();
}

void CLoaderDlg::LayOutLoader()
{
    auto* group = new QGroupBox(QStringLiteral("进度"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_Progress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ForceUpdate);
    buttons->addStretch();
    buttons->addWidget(m_DownloadButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
}

void CLoaderDlg::ConnectWorker()
{
    // The download thread emits the box and progress signals, so these automatic connections queue
    // them to the dialog's thread. Finished is emitted on that thread already and arrives
    // directly.
    connect(m_Worker, &CDownloadWorker::BoxRequested, this, &CLoaderDlg::OnBoxRequested);
    connect(m_Worker, &CDownloadWorker::ProgressTextChanged, m_Progress, &CLabeledProgress::SetText);
    connect(m_Worker, &CDownloadWorker::ProgressRangeChanged, m_Progress, &CLabeledProgress::SetRange);
    connect(m_Worker, &CDownloadWorker::ProgressPosChanged, m_Progress, &CLabeledProgress::SetPos);
    connect(m_Worker, &CDownloadWorker::ProgressStepped, m_Progress, &CLabeledProgress::StepIt);
    connect(m_Worker, &CDownloadWorker::Finished, this, &CLoaderDlg::OnWorkerFinished);
}

void CLoaderDlg::OnDownloadProject()
{
    // Comes first because an override may change m_PackagePath, which is passed to Start just
    // below.
    ReadSettings();
    if (m_Worker->Start(m_PackagePath, m_ForceUpdate->isChecked()))
        m_DownloadButton->setEnabled(false);
}

void CLoaderDlg::OnBoxRequested(int a_MessageId, const QString& a_Text, int a_Kind)
{
    // A box asked for just before Stop() is no longer awaited by anyone.
    if (!m_Worker->IsRunning())
        return;
    const auto kind = CDownloadView::BoxKind(a_Kind);
    m_Presenter.Show(this, a_MessageId, a_Text,
                     kind == CDownloadView::BoxKind::Error ? CMessagePresenter::Icon::Error
                                                           : CMessagePresenter::Icon::Information);
    // Must follow every box shown: the download thread waits in ShowBox until this call or Stop.
    m_Worker->AnswerBox();
}

void CLoaderDlg::OnWorkerFinished(int a_Result)
{
    m_DownloadButton->setEnabled(true);
    // Set before the signal so that a listener can already read ExitCode. Each finished download
    // overwrites the flag, so a success after a failure clears it.
    m_LastDownloadFailed = CDownloadSequence::Result(a_Result) == CDownloadSequence::Result::Failed;
    emit DownloadFinished(a_Result);
    // The thread is joined by now, so when this closes the dialog, Stop in done returns false and
    // no abandoned message appears.
    AfterDownload();
}

void CLoaderDlg::BringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

void CLoaderDlg::done(int a_Result)
{
    // Closing ends the program; the download thread is stopped first so it
    // never reaches a dialog that is gone. A download cut short is a failure.
    if (m_Worker->Stop()) {
        // After Stop has joined a running download, OnWorkerFinished is not called for it, so the
        // failure has to be recorded here.
        m_LastDownloadFailed = true;
        m_Presenter.Show(this, LoaderMsg::DownloadAbandoned, LoaderText(LoaderMsg::DownloadAbandoned),
                         CMessagePresenter::Icon::Error);
    }
    QDialog::done(a_Result);
}

void CLoaderDlg::contextMenuEvent(QContextMenuEvent* a_Event)
{
    QMenu menu(this);
    menu.addAction(LoaderText(LoaderMsg::AboutMenuItem), this, &CLoaderDlg::ShowAbout);
    menu.exec(a_Event->globalPos());
}

void CLoaderDlg::ShowAbout()
{
    // Icon::Program makes the box use the window icon set in the constructor.
    m_Presenter.Show(this, LoaderMsg::AboutText, LoaderText(LoaderMsg::AboutText), CMessagePresenter::Icon::Program);
}
