#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QRgb>

class QImage;
class QPainter;

// The monochrome pixel format of every glyph and bitmap the panel shows: rows
// from top to bottom, each BytesPerRow(width) bytes starting on a byte
// boundary, bit 0 the leftmost dot, 1 = ink.

// Never overflows, whatever width a damaged file claims.
constexpr int BytesPerRow(int a_Width) { return int((qint64(a_Width) + 7) / 8); }

// Empties a_Rows and fills it with the dots of a_Rect in a_Image: a dot is ink
// where the pixel's colour differs from a_Background. Pixels outside the image
// read as background. A rectangle less than 1 wide or high gives no bytes.
void ReadBackBits(const QImage& a_Image, const QRect& a_Rect, QRgb a_Background, QByteArray& a_Rows);

// Paints the ink dots of a bitmap in the pixel format with a_Colour, its top
// left at a_Rect's top left, clipped to a_Rect; background dots are left as
// they are. Rows shorter than the format needs simply end the drawing early.
void DrawMonoBits(int a_Width, int a_Height, const QByteArray& a_Rows, QPainter& a_Painter,
                  const QRect& a_Rect, const QColor& a_Colour);
