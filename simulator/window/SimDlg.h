#pragma once

#include "BeepLimiter.h"
#include "RtHost.h"
#include "RtLcd.h"
#include "RtRuntime.h"
#include "SimCommandLine.h"
#include "SimSkin.h"
#include "SkinTable.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <QWidget>

// The simulator window: the skin with the LCD drawn into it. A 95 ms timer
// advances the runtime's ticks and a 25 ms timer runs its main step, so the
// event loop stays free between steps; mouse presses on key areas set the
// key word.
class CSimDlg : public QWidget, private IRtHost {
    Q_OBJECT
public:
    static constexpr int kTickMs = 95;
    static constexpr int kStepMs = 25;

    CSimDlg(const SimCommandLine& a_CommandLine, const QString& a_ProgramDir, QWidget* a_Parent = nullptr);
    ~CSimDlg() override;

    // The start-up; false with a message when the window cannot be shown.
    bool Init(QString* a_Message);
    // A message about the image or its retentive file to show once the
    // window is up, or empty.
    QString ImageMessage() const { return m_ImageMessage; }

    CRtRuntime& Runtime() { return m_Runtime; }
    const CSimSkin& Skin() const { return m_Skin; }
    // The picture the window paints: the skin with the current LCD.
    QImage ComposeFrame();

protected:
    void paintEvent(QPaintEvent* a_Event) override;
    void mousePressEvent(QMouseEvent* a_Event) override;
    void mouseDoubleClickEvent(QMouseEvent* a_Event) override;
    void mouseReleaseEvent(QMouseEvent* a_Event) override;
    void mouseMoveEvent(QMouseEvent* a_Event) override;
    void wheelEvent(QWheelEvent* a_Event) override;
    void keyPressEvent(QKeyEvent* a_Event) override;

private:
    enum MouseMode { kMouseNone, kMouseKey, kMouseDrag };

    void Beep() override;
    void RequestRepaint() override;
    void Sleep(uint32_t a_Milliseconds) override;
    std::time_t Now() override;
    bool RunsPortThreads() const override { return true; }
    void ShowPopup(const QPoint& a_GlobalPos);
    void Quit();

    const SkinEntry& m_SkinEntry;
    QString m_ImagePath;
    QString m_ProgramDir;
    QString m_ImageMessage;
    CRtRuntime m_Runtime;
    CRtLcd m_Lcd;
    CSimSkin m_Skin;
    QTimer m_TickTimer;
    QTimer m_StepTimer;
    MouseMode m_MouseMode = kMouseNone;
    QPoint m_DragFrom{-1, -1};
    QElapsedTimer m_BeepClock;
    CBeepLimiter m_BeepLimiter;
};
