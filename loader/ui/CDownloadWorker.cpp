/*
 * Carries a download from Start through Run on a separate thread and back to the owner's thread.
 * Normally ThreadEnded is queued to OnFinished, which joins and emits Finished; Stop instead joins
 * directly. IsRunning stays true until one of them has joined, even if the sequence has already
 * returned.
 */
#include "CDownloadWorker.h"

#include "CSleeper.h"

CDownloadWorker::CDownloadWorker(QObject* a_Parent) : QObject(a_Parent)
{
    // The queued connection runs OnFinished on the user-interface thread,
    // which joins the download thread before anyone hears it finished.
    connect(this, &CDownloadWorker::ThreadEnded, this, &CDownloadWorker::OnFinished, Qt::QueuedConnection);
}

CDownloadWorker::~CDownloadWorker()
{
    Stop();
}

bool CDownloadWorker::Start(const QString& a_PackagePath, bool a_ForceUpdate)
{
    if (IsRunning())
        return false;
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = false;
        m_BoxPending = false;
    }
    m_Sleeper = std::make_unique<CInterruptibleSleeper>();
    m_Sequence = std::make_unique<CDownloadSequence>(static_cast<CDownloadView&>(*this), *m_Sleeper, m_Factory);
    m_Thread = std::thread(&CDownloadWorker::Run, this, a_PackagePath, a_ForceUpdate);
    return true;
}

void CDownloadWorker::Run(const QString& a_PackagePath, bool a_ForceUpdate)
{
    m_Sequence->SetPackagePath(a_PackagePath);
    m_Sequence->SetForceUpdate(a_ForceUpdate);
    m_Result = m_Sequence->DownloadProject();
    emit ThreadEnded(int(m_Result));
}

void CDownloadWorker::OnFinished(int a_Result)
{
    // Stop may have joined while ThreadEnded was still queued; Finished is then not emitted for
    // that download.
    if (!m_Thread.joinable())
        return;
    m_Thread.join();
    emit Finished(a_Result);
}

bool CDownloadWorker::Stop()
{
    if (!IsRunning())
        return false;
    {
        std::lock_guard lock(m_Mutex);
        // Set before the wake-ups, so a box requested later returns at once instead of waiting for
        // an answer.
        m_Stopping = true;
    }
    m_Sequence->Cancel();
    m_Sleeper->Interrupt();
    m_BoxAnswered.notify_all();
    m_Thread.join();
    return m_Result != CDownloadSequence::Result::Succeeded;
}

void CDownloadWorker::AnswerBox()
{
    {
        std::lock_guard lock(m_Mutex);
        m_BoxPending = false;
    }
    m_BoxAnswered.notify_all();
}

void CDownloadWorker::ShowBox(int a_MessageId, const QString& a_Text, BoxKind a_Kind)
{
    std::unique_lock lock(m_Mutex);
    if (m_Stopping)
        return;
    m_BoxPending = true;
    // m_Mutex is held here, so the signal must arrive queued: a direct slot calling AnswerBox
    // would block on it.
    emit BoxRequested(a_MessageId, a_Text, int(a_Kind));
    m_BoxAnswered.wait(lock, [this] { return !m_BoxPending || m_Stopping; });
}
