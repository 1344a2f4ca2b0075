#pragma once

#include <QPoint>

class CGraphElement;
class QPainter;

// The four resize handles of the bar, the trend and the event list, in the
// middle of each side: 1 top, 2 right, 3 bottom, 4 left, 0 none.

// The handle within 2 dots of a_Point (in dots), tried in that order.
int HitTestSideHandle(const CGraphElement& a_Element, const QPoint& a_Point);

// Moves the side of a_Handle by a_Offset dots when the element stays at least
// a_MinWidth x a_MinHeight and inside the panel (g_ScreenWidth x
// g_ScreenHeight); otherwise nothing changes.
void ResizeBySideHandle(CGraphElement& a_Element, int a_Handle, const QPoint& a_Offset, int a_MinWidth,
                        int a_MinHeight);

// 4 x 4-pixel white outlines centred on the middles of the four sides of the
// element's display rectangle.
void DrawSideHandles(QPainter& a_Painter, const CGraphElement& a_Element);
