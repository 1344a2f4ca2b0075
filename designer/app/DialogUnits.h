#pragma once

#include <QRect>

// Converts a rectangle in dialog units to pixels with the base units of the
// designer's dialog font, "宋体" 9 points: x by the average character width
// / 4, y by the character height / 8.
QRect DialogUnitsToPixels(const QRect& a_Units);
