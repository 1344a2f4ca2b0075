#pragma once

#include "CDownloadPortFactory.h"
#include "CDownloadSequence.h"
#include "CDownloadView.h"

#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class CInterruptibleSleeper;

// Runs one download sequence at a time on its own thread. The thread never
// touches a widget: everything it shows leaves as a queued signal, and a
// message box holds the thread until the user-interface thread has shown it
// and called AnswerBox.
class CDownloadWorker : public QObject, private CDownloadView {
    Q_OBJECT
public:
    explicit CDownloadWorker(QObject* a_Parent = nullptr);
    ~CDownloadWorker() override;

    void SetPortFactory(PortFactory a_Factory) { m_Factory = std::move(a_Factory); }
    // False while a download runs.
    bool Start(const QString& a_PackagePath, bool a_ForceUpdate);
    bool IsRunning() const { return m_Thread.joinable(); }
    // Cancels a running download and waits for its thread; nothing is shown
    // after this. True when a download was running and did not succeed.
    bool Stop();
    void AnswerBox();

signals:
    void BoxRequested(int a_MessageId, const QString& a_Text, int a_Kind);
    void ProgressTextChanged(const QString& a_Text);
    void ProgressRangeChanged(int a_Lower, int a_Upper);
    void ProgressPosChanged(int a_Position);
    void ProgressStepped();
    // The download thread has ended and is joined; a_Result is a
    // CDownloadSequence::Result.
    void Finished(int a_Result);
    // Emitted by the download thread as its last act.
    void ThreadEnded(int a_Result);

private:
    void Run(const QString& a_PackagePath, bool a_ForceUpdate);
    void OnFinished(int a_Result);

    void ShowBox(int a_MessageId, const QString& a_Text, BoxKind a_Kind) override;
    void SetProgressText(const QString& a_Text) override { emit ProgressTextChanged(a_Text); }
    void SetProgressRange(int a_Lower, int a_Upper) override { emit ProgressRangeChanged(a_Lower, a_Upper); }
    void SetProgressPos(int a_Position) override { emit ProgressPosChanged(a_Position); }
    void StepProgress() override { emit ProgressStepped(); }

    PortFactory m_Factory = CreateDownloadPort;
    std::thread m_Thread;
    std::unique_ptr<CInterruptibleSleeper> m_Sleeper;
    std::unique_ptr<CDownloadSequence> m_Sequence;
    std::mutex m_Mutex;
    std::condition_variable m_BoxAnswered;
    bool m_BoxPending = false;
    bool m_Stopping = false;
    // Written by the download thread before it ends, read after the join.
    CDownloadSequence::Result m_Result = CDownloadSequence::Result::Succeeded;
};
