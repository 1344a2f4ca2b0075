#pragma once

#include "CDrawTool.h"

// Places one element of the armed type: the outline follows the pointer in
// 4-dot steps inside the screen, and a press creates the element there.
class CCreateTool : public CDrawTool
{
public:
    CCreateTool() : CDrawTool(CreateShape) {}

    void OnLButtonDown(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) override;
    void OnMouseMove(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) override;
    void OnLButtonUp(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point) override;

private:
    bool m_bPressed = false;
};
