#pragma once

#include "AppWindows.h"
#include "CWX700Doc.h"
#include "CRecordingMessageSink.h"
#include "MessageSink.h"
#include "UserInput.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>

class CGraphElement;
class CWX700Project;
class QPoint;

inline void PrintTo(const QString& a_Text, std::ostream* a_Out)
{
    *a_Out << '"' << a_Text.toStdString() << '"';
}

// The designer's windows as a panel reaches them: the view records what it is
// told (elements changed, tree rebuilds, panels refilled) and the document's
// modified flag.
class CPanelWindows : public IAppWindows, public CMessageTarget
{
public:
    CMessageTarget* MainWindow() override { return this; }
    CMessageTarget* CurrentView() override { return this; }
    CWX700Doc* ActiveDoc() override { return m_pDoc; }
    CWX700Project* ActiveProject() override { return m_pDoc ? m_pDoc->GetProject() : nullptr; }
    void SetActiveDocModified(bool a_Modified) override { m_bModified = a_Modified; }
    void SetMainWindowTitle(const QString&) override {}
    LRESULT SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam) override;

    int Count(UINT a_Message) const;
    void Reset();

    CWX700Doc* m_pDoc = nullptr;
    bool m_bModified = false;
    QList<UINT> m_Messages;
};

// A project of panel model 1 (a 192 x 64-dot screen, ports COM0, COM1 and CAN)
// held by a document, current while the object lives, with the protocol
// library of the program folder for the ports it uses. The panels under test
// live in a shown, active window.
class CPanelTestBench
{
public:
    static constexpr quint32 kModbusMaster = 1;
    static constexpr quint32 kSiemensPpi = 20;
    static constexpr quint32 kCanOpen = 30;
    static constexpr quint32 kNoSuchProtocol = 999;

    // The protocol of each port; 0: the port is not used.
    struct Ports
    {
        quint32 m_Com0 = 0;
        quint32 m_Com1 = 0;
        quint32 m_Can = 0;
    };

    // No port used.
    CPanelTestBench();
    explicit CPanelTestBench(Ports a_Ports, int a_ScreenWidth = 192, int a_ScreenHeight = 64);
    ~CPanelTestBench();

    CWX700Doc& Doc() { return m_Doc; }
    CWX700Project& Project() { return *m_Doc.GetProject(); }
    // Sets the screen size that the panels read (0 x 0: no panel model).
    void SetScreen(int a_Width, int a_Height) { m_Doc.SetPanelSize(a_Width, a_Height); }
    // Puts the panel into the window, shown, and makes the window active.
    void Host(QWidget* a_pPanel);
    QWidget& Window() { return m_Window; }

    CPanelWindows m_Windows;
    CRecordingMessageSink m_Sink;

private:
    CScopedMessageSink m_SinkScope{&m_Sink};
    CScopedAppWindows m_WindowsScope{&m_Windows};
    CWX700Doc m_Doc;
    QWidget m_Window;
};

// The compiled rectangle bytes of the element: left, top, right, bottom.
QByteArray CompiledRect(CGraphElement& a_Element);
// The project file bytes of the element alone.
QByteArray ElementRecordBytes(CGraphElement& a_Element);
