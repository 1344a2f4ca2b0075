#pragma once

#include "DesignerMessages.h"

#include <QString>

class CGraphElement;
class CWX700Doc;
class CWX700Project;

// A window that model code can send a message to: the view, the main window.
class CMessageTarget
{
public:
    virtual ~CMessageTarget() = default;
    virtual LRESULT SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam) = 0;
};

// The application's windows as model code sees them. The designer's main window binds
// itself; programs and tests without windows bind nothing, and every routine below
// then does nothing and answers 0 or none.
class IAppWindows
{
public:
    virtual ~IAppWindows() = default;
    virtual CMessageTarget* MainWindow() = 0;
    // The active view of the main window (of its active child frame, where it has them).
    virtual CMessageTarget* CurrentView() = 0;
    virtual CWX700Doc* ActiveDoc() = 0;
    // The project of the active document.
    virtual CWX700Project* ActiveProject() = 0;
    virtual void SetActiveDocModified(bool a_Modified) = 0;
    virtual void SetMainWindowTitle(const QString& a_Title) = 0;
};

// Binds the windows the routines below reach (null: none). The caller keeps ownership.
void SetAppWindows(IAppWindows* a_Windows);

// Binds windows for the lifetime of the guard, then restores the previous binding.
class CScopedAppWindows
{
public:
    explicit CScopedAppWindows(IAppWindows* a_Windows);
    CScopedAppWindows(const CScopedAppWindows&) = delete;
    CScopedAppWindows& operator=(const CScopedAppWindows&) = delete;
    ~CScopedAppWindows();

private:
    IAppWindows* m_pPrevious;
};

// Sends the message and answers its result; 0 without a window.
LRESULT SendToWindow(CMessageTarget* a_Window, UINT a_Message, WPARAM a_WParam = 0, LPARAM a_LParam = 0);
LRESULT SendToMainWindow(UINT a_Message, WPARAM a_WParam = 0, LPARAM a_LParam = 0);
CMessageTarget* GetCurrentView();
LRESULT SendToCurrentView(UINT a_Message, WPARAM a_WParam = 0, LPARAM a_LParam = 0);

// Tells the view that an element changed: it redraws the element's area and marks the
// document modified. A move or resize is bracketed by two calls, before and after, so
// that both the old and the new area are redrawn.
void NotifyElementChanged(CGraphElement* a_Element);

CWX700Doc* GetActiveDoc();
CWX700Project* GetActiveProject();
void SetActiveDocModified(bool a_Modified);
void SetMainWindowTitle(const QString& a_Title);
// Opens the language settings as the menu command does.
void OpenLanguageSettings();
