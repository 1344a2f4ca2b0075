#pragma once

#include "AppWindows.h"

#include <QList>

// Windows for tests: a main window and a view that record every message sent to them
// and answer with a set result. Either can be taken away to stand for a program state
// without it.
class CRecordingAppWindows : public IAppWindows
{
public:
    enum class Target { MainWindow, View };
    struct Sent {
        Target m_Target;
        UINT m_Message;
        WPARAM m_WParam;
        LPARAM m_LParam;
    };

    CMessageTarget* MainWindow() override { return m_HasMainWindow ? &m_Main : nullptr; }
    CMessageTarget* CurrentView() override { return m_HasView ? &m_View : nullptr; }
    CWX700Doc* ActiveDoc() override { return m_pDoc; }
    CWX700Project* ActiveProject() override { return m_pProject; }
    void SetActiveDocModified(bool a_Modified) override { m_Modified = a_Modified; }
    void SetMainWindowTitle(const QString& a_Title) override { m_Title = a_Title; }

    QList<Sent> m_Sent;
    LRESULT m_Result = 1;
    bool m_HasMainWindow = true;
    bool m_HasView = true;
    CWX700Doc* m_pDoc = nullptr;
    CWX700Project* m_pProject = nullptr;
    bool m_Modified = false;
    QString m_Title;

private:
    class CRecordingTarget : public CMessageTarget
    {
    public:
        CRecordingTarget(CRecordingAppWindows& a_Owner, Target a_Target)
            : m_Owner(a_Owner), m_Target(a_Target) {}
        LRESULT SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam) override;

    private:
        CRecordingAppWindows& m_Owner;
        Target m_Target;
    };

    CRecordingTarget m_Main{*this, Target::MainWindow};
    CRecordingTarget m_View{*this, Target::View};
};
