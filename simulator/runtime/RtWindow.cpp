/*
 * Places a window relative to its parent, hands the part of it on the LCD to the window manager as
 * dirty and keeps a rate limiter per window.
 */
#include "RtWindow.h"

#include "RtRuntime.h"

int CRtWindow::Load(uint32_t) { return 0; }

void CRtWindow::Attach(const RtRect& a_Rect, CRtWindow* a_Parent, uint32_t a_Key, uint32_t a_State)
{
    if (a_Rect.IsValid())
        m_Rect = a_Rect;
    m_Parent = a_Parent;
    m_State |= a_State;
    m_Key = a_Key;
    Load(a_Key);
}

void CRtWindow::Invalidate() { m_Runtime.WindowManager().AddDirty(VisibleRect()); }

RtRect CRtWindow::ScreenRect() const
{
    return m_Parent ? m_Rect.Offset(m_Parent->m_Rect.left, m_Parent->m_Rect.top) : m_Rect;
}

RtRect CRtWindow::VisibleRect() const { return ScreenRect().Intersect(m_Runtime.WindowManager().Rect()); }

bool CRtWindow::RateLimit(uint32_t a_Interval)
{
    const uint32_t now = m_Runtime.Ticks().Count();
    // The unsigned difference stays right when the tick count wraps: now 5 and last 0xFFFFFFFB
    // give 10.
    if (now - m_LastTick < a_Interval)
        return false;
    m_LastTick = now;
    return true;
}
