/*
 * Converts points and rectangles between view coordinates and panel dots, two view units to a dot,
 * and offers containment and clamping for rectangles. The conversions go through RoundHalfUp and
 * saturating arithmetic, so extreme values stop at the integer limits instead of overflowing.
 */
#include "Coordinates.h"

#include "SaturatingInt.h"

int RoundHalfUp(double a_Value)
{
    const int truncated = SaturatedIntFromDouble(a_Value);
    // Only a fraction above one half adds 1: 2.5 gives 2 and 2.75 gives 3.
    return SaturatingAdd(truncated, a_Value - truncated > 0.5 ? 1 : 0);
}

namespace {

int ViewToDot(int a_Value)
{
    // View 3 and 4 both give dot 2, and 5 gives 3.
    return RoundHalfUp((a_Value + 1.0) / 2.0);
}

int DotToView(int a_Value)
{
    // The fraction is exactly one half for dots from 0 up, so it drops out and dot 3 gives view 6.
    return RoundHalfUp(2.0 * a_Value + 0.5);
}

} // namespace

QPoint PointToPanel(const QPoint& a_View)
{
    return QPoint(ViewToDot(a_View.x()), ViewToDot(a_View.y()));
}

CRect RectToPanel(const CRect& a_View)
{
    const int left = ViewToDot(a_View.left);
    const int top = ViewToDot(a_View.top);
    // The size is converted on its own, so equal widths stay equal wherever the rectangle lies.
    // View 3 to 8 becomes 2 to 5, whereas converting 8 directly would give 4.
    return CRect{left, top, SaturatingAdd(left, ViewToDot(a_View.Width())),
                 SaturatingAdd(top, ViewToDot(a_View.Height()))};
}

CRect RectToView(const CRect& a_Panel)
{
    const int left = DotToView(a_Panel.left);
    const int top = DotToView(a_Panel.top);
    return CRect{left, top, SaturatingAdd(left, DotToView(a_Panel.Width())),
                 SaturatingAdd(top, DotToView(a_Panel.Height()))};
}

QPoint PointQuarter(const QPoint& a_Point)
{
    return QPoint(RoundHalfUp(a_Point.x() / 4.0), RoundHalfUp(a_Point.y() / 4.0));
}

QPoint PointTimes4(const QPoint& a_Point)
{
    // Widening before the multiplication keeps the product exact until it is saturated.
    return QPoint(SaturatedInt(qint64(a_Point.x()) * 4), SaturatedInt(qint64(a_Point.y()) * 4));
}

int RectContains(const CRect& a_Outer, const CRect& a_Inner)
{
    return a_Inner.left >= a_Outer.left && a_Inner.top >= a_Outer.top && a_Inner.right <= a_Outer.right
                   && a_Inner.bottom <= a_Outer.bottom
               ? 1
               : 0;
}

namespace {

// The shift that brings [a_Low, a_High) into [a_Min, a_Max): first right, then left.
int ClampShift(int a_Low, int a_High, int a_Min, int a_Max)
{
    int shift = 0;
    if (a_Low < a_Min)
        shift = a_Min - a_Low;
    // This replaces the first shift, so the upper bound wins when the span is too long: -5 to 20
    // within 0 to 10 shifts by -10 and becomes -15 to 10.
    if (a_High + shift > a_Max)
        shift = a_Max - a_High;
    return shift;
}

} // namespace

CRect ClampRectInto(const CRect& a_Bounds, const CRect& a_Rect)
{
    const int dx = ClampShift(a_Rect.left, a_Rect.right, a_Bounds.left, a_Bounds.right);
    const int dy = ClampShift(a_Rect.top, a_Rect.bottom, a_Bounds.top, a_Bounds.bottom);
    return CRect{a_Rect.left + dx, a_Rect.top + dy, a_Rect.right + dx, a_Rect.bottom + dy};
}
