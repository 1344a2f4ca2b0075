/*
 * Measures the dialog font on each conversion and scales the edges of a rectangle by the result,
 * in quarters across and in eighths down.
 */
#include "DialogUnits.h"

#include "FontFaceResolver.h"

#include <QFont>
#include <QFontMetrics>

namespace {

struct BaseUnits {
    int m_X;
    int m_Y;
};

BaseUnits DialogBaseUnits()
{
    QFont font(SubstituteFamily(QStringLiteral("宋体")));
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average letter width, rounded: an advance of 338 gives 338 / 26 = 13, then (13 + 1) / 2 = 7.
    const int x = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return {x, metrics.height()};
}

int MulDiv(int a_Value, int a_Numerator, int a_Denominator)
{
    // Half the denominator is added to round to nearest: 5 * 7 / 4 becomes (35 + 2) / 4 = 9.
    return (a_Value * a_Numerator + a_Denominator / 2) / a_Denominator;
}

} // namespace

QRect DialogUnitsToPixels(const QRect& a_Units)
{
    const BaseUnits base = DialogBaseUnits();
    // Edges are scaled instead of sizes, so rectangles that touch in dialog units still touch in
    // pixels.
    const int left = MulDiv(a_Units.left(), base.m_X, 4);
    const int top = MulDiv(a_Units.top(), base.m_Y, 8);
    const int right = MulDiv(a_Units.left() + a_Units.width(), base.m_X, 4);
    const int bottom = MulDiv(a_Units.top() + a_Units.height(), base.m_Y, 8);
    // QRect's corner points are inclusive, hence the - 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
