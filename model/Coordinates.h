#pragma once

#include "CRect.h"

#include <QPoint>

// Panel dots and canvas pixels: the canvas shows every dot as 2 x 2 pixels.
// "Rounded" here means: toward zero, plus 1 only when the dropped fraction is
// greater than 0.5. Results beyond the range of int stop at its end, so a
// damaged rectangle converts without overflowing.
int RoundHalfUp(double a_Value);

QPoint PointToPanel(const QPoint& a_View);
CRect RectToPanel(const CRect& a_View);
CRect RectToView(const CRect& a_Panel);
QPoint PointQuarter(const QPoint& a_Point);
QPoint PointTimes4(const QPoint& a_Point);
// 1 when a_Inner lies within a_Outer (edges may touch).
int RectContains(const CRect& a_Outer, const CRect& a_Inner);
// Moves a_Rect, keeping its size, into a_Bounds: right when it starts left of
// them, then left when it ends right of them; likewise vertically.
CRect ClampRectInto(const CRect& a_Bounds, const CRect& a_Rect);
