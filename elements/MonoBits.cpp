/*
 * Packs dots of an image into one-bit rows and paints such rows back as points. Both directions
 * count bits from the left edge of the given rectangle, not of the image, and take the row length
 * from BytesPerRow, so rows packed by ReadBackBits can be painted by DrawMonoBits with the same
 * width and height.
 */
#include "MonoBits.h"

#include <QImage>
#include <QPainter>

void ReadBackBits(const QImage& a_Image, const QRect& a_Rect, QRgb a_Background, QByteArray& a_Rows)
{
    a_Rows.clear();
    if (a_Rect.width() < 1 || a_Rect.height() < 1)
        return;
    // Alpha is masked off here and on each pixel, so two colours that differ only in transparency
    // count as equal.
    const QRgb background = a_Background & RGB_MASK;
    a_Rows.reserve(BytesPerRow(a_Rect.width()) * a_Rect.height());
    // Images of 32-bit pixels are read through their scan lines.
    const bool direct = a_Image.format() == QImage::Format_RGB32 || a_Image.format() == QImage::Format_ARGB32;
    for (int y = a_Rect.top(); y <= a_Rect.bottom(); ++y) {
        const bool rowInside = y >= 0 && y < a_Image.height();
        const auto* line = rowInside && direct ? reinterpret_cast<const QRgb*>(a_Image.constScanLine(y)) : nullptr;
        unsigned char byte = 0;
        for (int x = a_Rect.left(); x <= a_Rect.right(); ++x) {
            const int column = x - a_Rect.left();
            const bool inside = rowInside && x >= 0 && x < a_Image.width();
            const bool ink = inside && ((line ? line[x] : a_Image.pixel(x, y)) & RGB_MASK) != background;
            if (ink)
                byte |= static_cast<unsigned char>(1u << (column % 8));
            if (column % 8 == 7) {
                a_Rows.append(static_cast<char>(byte));
                byte = 0;
            }
        }
        // Flushes the partly filled last byte. A width of 10 appends one byte at column 7 and a
        // second here, with columns 8 and 9 in bits 0 and 1; a width of 16 has already flushed
        // both bytes.
        if (a_Rect.width() % 8 != 0)
            a_Rows.append(static_cast<char>(byte));
    }
}

void DrawMonoBits(int a_Width, int a_Height, const QByteArray& a_Rows, QPainter& a_Painter,
                  const QRect& a_Rect, const QColor& a_Colour)
{
    if (a_Rows.isEmpty() || a_Height <= 0 || a_Width <= 0)
        return;
    const int stride = BytesPerRow(a_Width);
    a_Painter.save();
    a_Painter.setPen(a_Colour);
    for (int y = 0; y < a_Height; ++y) {
        for (int x = 0; x < a_Width; ++x) {
            // Widened before multiplying so that a tall bitmap with long rows does not overflow
            // int.
            const qsizetype index = qsizetype(y) * stride + x / 8;
            if (index >= a_Rows.size()) {
                a_Painter.restore();
                return;
            }
            if (!(static_cast<unsigned char>(a_Rows[index]) & (1u << (x % 8))))
                continue;
            const QPoint dot(a_Rect.left() + x, a_Rect.top() + y);
            if (a_Rect.contains(dot))
                a_Painter.drawPoint(dot);
        }
    }
    a_Painter.restore();
}
