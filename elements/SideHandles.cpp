/*
 * Finds, drags and draws the handles at the middles of an element's sides. The number returned by
 * HitTestSideHandle is what ResizeBySideHandle expects, and 0 there changes nothing. Hit testing
 * uses GetRect while drawing uses GetDisplayRect, so a point must be converted to the element's
 * own dots before it is tested.
 */
#include "SideHandles.h"

#include "CGraphElement.h"
#include "CWX700Doc.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>

namespace {
constexpr int kHandleReach = 2;
constexpr int kHandleSide = 4;

bool Near(int a_A, int a_B)
{
    // The comparison is strict: a distance of 0 or 1 hits, 2 does not.
    return std::abs(a_A - a_B) < kHandleReach;
}
} // namespace

int HitTestSideHandle(const CGraphElement& a_Element, const QPoint& a_Point)
{
    const CRect rect = a_Element.GetRect();
    const int mx = (rect.left + rect.right) / 2;
    const int my = (rect.top + rect.bottom) / 2;
    const int x = a_Point.x();
    const int y = a_Point.y();
    // On a small element the handles overlap and the first match wins, so top is preferred to
    // right, bottom and left.
    if (Near(y, rect.top) && Near(x, mx))
        return 1;
    if (Near(x, rect.right) && Near(y, my))
        return 2;
    if (Near(y, rect.bottom) && Near(x, mx))
        return 3;
    if (Near(x, rect.left) && Near(y, my))
        return 4;
    return 0;
}

void ResizeBySideHandle(CGraphElement& a_Element, int a_Handle, const QPoint& a_Offset, int a_MinWidth,
                        int a_MinHeight)
{
    // Held in 64 bits so that the sums below cannot overflow before they are compared with the
    // limits.
    const qint64 left = a_Element.m_Left, top = a_Element.m_Top;
    const qint64 width = a_Element.m_Width, height = a_Element.m_Height;
    const qint64 dx = a_Offset.x(), dy = a_Offset.y();
    switch (a_Handle) {
    case 1:
        // The bottom edge stays put: top 50, height 40 and dy -10 give top 40, height 50. A move
        // past a limit is ignored as a whole, not shortened to fit, and only the side being moved
        // is checked against the panel.
        if (height - dy >= a_MinHeight && top + dy >= 0) {
            a_Element.m_Top = qint32(top + dy);
            a_Element.m_Height = qint32(height - dy);
        }
        break;
    case 2:
        // The sum is the exclusive right edge, so it may equal the screen width.
        if (width + dx >= a_MinWidth && left + width + dx <= g_ScreenWidth)
            a_Element.m_Width = qint32(width + dx);
        break;
    case 3:
        if (height + dy >= a_MinHeight && top + height + dy <= g_ScreenHeight)
            a_Element.m_Height = qint32(height + dy);
        break;
    case 4:
        if (width - dx >= a_MinWidth && left + dx >= 0) {
            a_Element.m_Left = qint32(left + dx);
            a_Element.m_Width = qint32(width - dx);
        }
        break;
    default:
        break;
    }
}

void DrawSideHandles(QPainter& a_Painter, const CGraphElement& a_Element)
{
    const CRect rect = a_Element.GetDisplayRect();
    const int mx = (rect.left + rect.right) / 2;
    const int my = (rect.top + rect.bottom) / 2;
    const QPoint middles[] = {{mx, rect.top}, {rect.right, my}, {mx, rect.bottom}, {rect.left, my}};
    a_Painter.save();
    a_Painter.setPen(QPen(Qt::white, 1));
    a_Painter.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the size it is given, hence the
    // side less 1: around 100 the outline spans 98 to 101.
    for (const QPoint& middle : middles)
        a_Painter.drawRect(middle.x() - kHandleSide / 2, middle.y() - kHandleSide / 2, kHandleSide - 1,
                           kHandleSide - 1);
    a_Painter.restore();
}
