#pragma once

#include "CRect.h"

#include <QtGlobal>

class CGraphElement;

// The element kinds the creation tool can place, and what a new one holds.

// Whether the canvas has an element class of the type to create.
bool CanCreateElement(quint32 a_Type);
// The outline size an insert of the type starts with (dots, at 0, 0).
CRect InsertOutlineOf(quint32 a_Type, const CRect& a_Screen);
// A new element of the type in the rectangle, with its initial content;
// a_Picture is the picture number for a picture element. None for a type the
// canvas cannot create.
CGraphElement* CreateElementOfType(quint32 a_Type, const CRect& a_Rect, quint32 a_Picture);
