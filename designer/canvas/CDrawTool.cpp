/*
 * Keeps the register of tools and the global state that says which one is current. The constructor
 * enters each tool in a shared list, FindTool looks up the current shape there, and arming or
 * resetting just changes the globals, so a switch takes effect at the next lookup.
 */
#include "CDrawTool.h"

#include "CCreateTool.h"
#include "CDrawWnd.h"
#include "CSelectTool.h"

#include <QList>

int g_CurrentToolShape = CDrawTool::SelectShape;
quint32 g_CreateType = 0;
quint32 g_CreatePicture = 0;
int g_InsertArmed = 0;

namespace {

QList<CDrawTool*>& ToolList()
{
    // First used inside a tool's constructor, so the list is complete before that tool is and
    // outlives it; the destructors still need it.
    static QList<CDrawTool*> tools;
    return tools;
}

// One tool of each kind for the life of the process.
void EnsureTools()
{
    static CSelectTool selectTool;
    static CCreateTool createTool;
}

} // namespace

CDrawTool::CDrawTool(int a_Shape) : m_Shape(a_Shape)
{
    ToolList().append(this);
}

CDrawTool::~CDrawTool()
{
    ToolList().removeAll(this);
}

void CDrawTool::OnLButtonUp(CDrawWnd& a_Canvas, Qt::KeyboardModifiers, const QPoint&)
{
    ResetToSelectTool();
    a_Canvas.SetInsertFlag(false);
    a_Canvas.SetInsertOutline(CRect());
    a_Canvas.update();
}

CDrawTool* FindTool()
{
    EnsureTools();
    for (CDrawTool* tool : ToolList()) {
        if (tool->Shape() == g_CurrentToolShape)
            return tool;
    }
    return nullptr;
}

void SelectCreateTool(CDrawWnd& a_Canvas, quint32 a_ElementType)
{
    a_Canvas.setFocus();
    g_CurrentToolShape = CDrawTool::CreateShape;
    g_CreateType = a_ElementType;
    g_InsertArmed = 1;
    a_Canvas.update();
}

void ResetToSelectTool()
{
    g_CurrentToolShape = CDrawTool::SelectShape;
    g_InsertArmed = 0;
}
