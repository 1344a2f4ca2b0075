#pragma once

#include "CRect.h"

#include <QList>
#include <QPoint>

// Where the align, spacing and centre commands put the selected elements,
// given their rectangles in selection order; each result is the new top-left
// of every rectangle, in the same order. Divisions truncate toward zero.

// Sides: 0 left, 1 horizontal centre, 2 right, 3 top, 4 vertical centre,
// 5 bottom, all against the last rectangle, which stays.
QList<QPoint> AlignedTopLefts(const QList<CRect>& a_Rects, int a_Side);
// Equal gaps between the rectangles along 0 horizontal / 1 vertical: the
// leftmost and the rightmost stay, the others follow one another by the gap.
// Empty when the gap would be below 1 dot or there are fewer than three.
QList<QPoint> SpacedTopLefts(const QList<CRect>& a_Rects, int a_Direction);
// The shift that centres a_Bounds on a_Screen: 0 horizontally, 1 vertically,
// 2 both.
QPoint CentreShift(const CRect& a_Bounds, const CRect& a_Screen, int a_Direction);
// The union of the rectangles; empty for none.
CRect BoundsOf(const QList<CRect>& a_Rects);
