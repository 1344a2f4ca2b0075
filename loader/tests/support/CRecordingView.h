#pragma once

#include "CDownloadView.h"
#include "CSleeper.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records what a download sequence shows.
class CRecordingView : public CDownloadView {
public:
    void ShowBox(int a_MessageId, const QString& a_Text, BoxKind) override
    {
        m_Boxes.append(a_MessageId);
        m_BoxTexts.append(a_Text);
    }
    void SetProgressText(const QString& a_Text) override { m_Texts.append(a_Text); }
    void SetProgressRange(int a_Lower, int a_Upper) override { m_Ranges.append({a_Lower, a_Upper}); }
    void SetProgressPos(int) override {}
    void StepProgress() override { ++m_Steps; }

    QList<int> m_Boxes;
    QStringList m_BoxTexts;
    QStringList m_Texts;
    QList<QPair<int, int>> m_Ranges;
    int m_Steps = 0;
};

// Records every wait and spends only a hundredth of it (none with a divisor
// of 0). A test whose emulator restarts sets m_BeforeEachWait to wait for it
// (CEmulatorHarness::WaitWhileRestarting), so no reconnect depends on how
// fast the emulator's thread comes back.
class CScaledSleeper : public CSleeper {
public:
    explicit CScaledSleeper(int a_Divisor = 100) : m_Divisor(a_Divisor) {}
    void Sleep(int a_Milliseconds) override;

    QList<int> m_Waits;
    std::function<void()> m_BeforeEachWait;

private:
    int m_Divisor;
};
