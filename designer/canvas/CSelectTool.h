#pragma once

#include "CDrawTool.h"

// Selects by click, Ctrl-click and rubber band, drags the selection and
// resizes an element by its handles.
class CSelectTool : public CDrawTool
{
public:
    CSelectTool() : CDrawTool(SelectShape) {}

    void OnLButtonDown(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) override;
    void OnMouseMove(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) override;
    void OnLButtonUp(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) override;
};
