/*
 * Tests, moves and measures rectangles whose right and bottom edges lie one past the last dot.
 * AlignRect reduces each mode to a single shift along one axis, which Offset applies to both
 * opposite edges so that the size is kept.
 */
#include "RectRoutines.h"

#include <QPainter>

namespace {

bool DotInside(int a_X, int a_Y, const CRect& a_Rect)
{
    return a_X >= a_Rect.left && a_X < a_Rect.right && a_Y >= a_Rect.top && a_Y < a_Rect.bottom;
}

void Offset(CRect& a_Rect, int a_Dx, int a_Dy)
{
    a_Rect.left += a_Dx;
    a_Rect.right += a_Dx;
    a_Rect.top += a_Dy;
    a_Rect.bottom += a_Dy;
}

// The offset that centres [a_Low, a_High) on [a_RefLow, a_RefHigh).
int CentringOffset(int a_Low, int a_High, int a_RefLow, int a_RefHigh)
{
    // Half the difference in size, plus the step from one low edge to the other. Centring 10..30
    // on 0..100 gives 80 / 2 - 10 + 0 = 30, so the range becomes 40..60. An odd difference is
    // rounded toward zero.
    return (a_RefHigh - a_High - a_RefLow + a_Low) / 2 - a_Low + a_RefLow;
}

} // namespace

bool IsRectInside(const CRect& a_Inner, const CRect& a_Outer)
{
    // The last dots are compared because the exclusive edges of an inner rectangle that touches
    // the outer one would themselves fall outside.
    return DotInside(a_Inner.left, a_Inner.top, a_Outer) && DotInside(a_Inner.right - 1, a_Inner.bottom - 1, a_Outer);
}

void AlignRect(CRect& a_Rect, const CRect& a_Reference, int a_Mode)
{
    switch (a_Mode) {
    case 0:
        Offset(a_Rect, a_Reference.left - a_Rect.left, 0);
        break;
    case 1:
        Offset(a_Rect, CentringOffset(a_Rect.left, a_Rect.right, a_Reference.left, a_Reference.right), 0);
        break;
    case 2:
        Offset(a_Rect, a_Reference.right - a_Rect.right, 0);
        break;
    case 3:
        Offset(a_Rect, 0, a_Reference.top - a_Rect.top);
        break;
    case 4:
        Offset(a_Rect, 0, CentringOffset(a_Rect.top, a_Rect.bottom, a_Reference.top, a_Reference.bottom));
        break;
    case 5:
        Offset(a_Rect, 0, a_Reference.bottom - a_Rect.bottom);
        break;
    default:
        break;
    }
}

int GetRectSide(const CRect& a_Rect, int a_Index)
{
    switch (a_Index) {
    case 0: return a_Rect.left;
    case 1: return a_Rect.right;
    case 2: return a_Rect.top;
    case 3: return a_Rect.bottom;
    case 4: return a_Rect.Width();
    case 5: return a_Rect.Height();
    default: return a_Index;
    }
}

QPoint GetCenterOffset(const CRect& a_From, const CRect& a_To, int a_Mode)
{
    // Each centre is halved before subtracting, so the result can differ by a dot from
    // AlignRect's: from 0..3 to 0..10 this gives 5 - 1 = 4, while CentringOffset gives 7 / 2 = 3.
    const int dx = (a_To.left + a_To.right) / 2 - (a_From.left + a_From.right) / 2;
    const int dy = (a_To.top + a_To.bottom) / 2 - (a_From.top + a_From.bottom) / 2;
    if (a_Mode == 0)
        return QPoint(dx, 0);
    if (a_Mode == 1)
        return QPoint(0, dy);
    return QPoint(dx, dy);
}

void DrawRectOutline(QPainter& a_Painter, const CRect& a_Rect)
{
    // The lines run on the exclusive edges themselves, so the outline reaches one dot past the
    // rectangle's last column and row.
    const QPoint corners[] = {{a_Rect.left, a_Rect.top}, {a_Rect.right, a_Rect.top},
                              {a_Rect.right, a_Rect.bottom}, {a_Rect.left, a_Rect.bottom}};
    for (int i = 0; i < 4; ++i)
        a_Painter.drawLine(corners[i], corners[(i + 1) % 4]);
}
