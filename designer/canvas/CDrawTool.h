#pragma once

#include <QPoint>
#include <Qt>

class CDrawWnd;

// A canvas tool: the canvas hands it every left press, mouse move and left
// release, with the point in panel dots. Each tool is identified by its
// shape; the current one is the tool whose shape is g_CurrentToolShape.
class CDrawTool
{
public:
    enum Shape : int { CreateShape = 0, SelectShape = 1 };

    explicit CDrawTool(int a_Shape);
    CDrawTool(const CDrawTool&) = delete;
    CDrawTool& operator=(const CDrawTool&) = delete;
    virtual ~CDrawTool();

    virtual void OnLButtonDown(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) = 0;
    virtual void OnMouseMove(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) = 0;
    // The base returns the canvas to selecting: select tool current, nothing
    // armed, no insert outline.
    virtual void OnLButtonUp(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point);

    int Shape() const { return m_Shape; }
    // The last press or move, in view pixels, stored by the canvas.
    QPoint m_ViewPoint;

private:
    int m_Shape;
};

// The current tool; none when no tool has the current shape.
CDrawTool* FindTool();
// Arms an insert of the element type: the creation tool becomes current.
// The caller has set the canvas's tracking flag and the outline's size.
void SelectCreateTool(CDrawWnd& a_Canvas, quint32 a_ElementType);
// Returns to the select tool with nothing armed.
void ResetToSelectTool();

extern int g_CurrentToolShape;
extern quint32 g_CreateType;
// Library number of the picture the picture insert chose.
extern quint32 g_CreatePicture;
// 1 while an insert is armed.
extern int g_InsertArmed;
