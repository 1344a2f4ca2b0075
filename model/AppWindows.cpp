/*
 * Lets model code reach the application's windows through one global pointer without knowing any
 * window class. The accessors test the pointer on each call, and messages end in SendToWindow,
 * which also covers a bound object that has no such window at the moment.
 */
#include "AppWindows.h"

namespace {

// Not owned: whoever binds the windows must unbind or replace them before they are destroyed.
IAppWindows* g_AppWindows = nullptr;

} // namespace

void SetAppWindows(IAppWindows* a_Windows)
{
    g_AppWindows = a_Windows;
}

CScopedAppWindows::CScopedAppWindows(IAppWindows* a_Windows)
    : m_pPrevious(g_AppWindows)
{
    g_AppWindows = a_Windows;
}

CScopedAppWindows::~CScopedAppWindows()
{
    // Nested guards must end in reverse order of their creation, or an outdated pointer is put
    // back. A SetAppWindows call made during the guard's lifetime is undone here.
    g_AppWindows = m_pPrevious;
}

LRESULT SendToWindow(CMessageTarget* a_Window, UINT a_Message, WPARAM a_WParam, LPARAM a_LParam)
{
    return a_Window ? a_Window->SendMessage(a_Message, a_WParam, a_LParam) : 0;
}

LRESULT SendToMainWindow(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam)
{
    return SendToWindow(g_AppWindows ? g_AppWindows->MainWindow() : nullptr, a_Message, a_WParam, a_LParam);
}

CMessageTarget* GetCurrentView()
{
    return g_AppWindows ? g_AppWindows->CurrentView() : nullptr;
}

LRESULT SendToCurrentView(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam)
{
    return SendToWindow(GetCurrentView(), a_Message, a_WParam, a_LParam);
}

void NotifyElementChanged(CGraphElement* a_Element)
{
    SendToCurrentView(UM_ELEMENT_CHANGED, reinterpret_cast<WPARAM>(a_Element), 0);
}

CWX700Doc* GetActiveDoc()
{
    return g_AppWindows ? g_AppWindows->ActiveDoc() : nullptr;
}

CWX700Project* GetActiveProject()
{
    return g_AppWindows ? g_AppWindows->ActiveProject() : nullptr;
}

void SetActiveDocModified(bool a_Modified)
{
    if (g_AppWindows)
        g_AppWindows->SetActiveDocModified(a_Modified);
}

void SetMainWindowTitle(const QString& a_Title)
{
    if (g_AppWindows)
        g_AppWindows->SetMainWindowTitle(a_Title);
}

void OpenLanguageSettings()
{
    SendToMainWindow(kWmCommand, ID_LANGUAGE_SETTINGS, 0);
}
