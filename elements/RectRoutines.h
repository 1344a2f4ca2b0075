#pragma once

#include "CRect.h"

#include <QPoint>

class QPainter;

// Rectangle routines of the canvas, its commands and tools. Rectangles are
// left, top, right, bottom with right and bottom exclusive.

// True when a's top-left and bottom-right dots (right - 1, bottom - 1) both
// lie in b.
bool IsRectInside(const CRect& a_Inner, const CRect& a_Outer);

// Moves a_Rect, keeping its size, to line up with a_Reference: 0 left edges,
// 1 horizontal centres, 2 right edges, 3 top edges, 4 vertical centres, 5
// bottom edges; any other mode leaves it.
void AlignRect(CRect& a_Rect, const CRect& a_Reference, int a_Mode);

// 0 left, 1 right, 2 top, 3 bottom, 4 width, 5 height; any other index is
// given back unchanged.
int GetRectSide(const CRect& a_Rect, int a_Index);

// The offset that moves a's centre onto b's (centres rounded toward zero):
// mode 0 only x, mode 1 only y, any other mode both.
QPoint GetCenterOffset(const CRect& a_From, const CRect& a_To, int a_Mode);

// Lines from (left, top) to (right, top), (right, bottom), (left, bottom) and
// back, with the painter's current pen.
void DrawRectOutline(QPainter& a_Painter, const CRect& a_Rect);
