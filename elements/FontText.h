#pragma once

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

class CPointFont;
class QImage;

// Sets a_Font to the point size at which a_FaceName is a_PixelHeight dots
// high (its cell height: win ascent plus win descent) and returns true; false
// when no size gives that height. Each face and height is searched once per
// process: the size found, or the failure, is remembered until the process
// ends.
bool GetFontPointSizeForHeight(CPointFont& a_Font, const QString& a_FaceName, int a_PixelHeight);

// The same search; the designer's callers know it by this name. The result
// does not depend on any screen.
inline bool FindPointSizeForHeight(CPointFont& a_Font, const QString& a_FaceName, int a_PixelHeight)
{
    return GetFontPointSizeForHeight(a_Font, a_FaceName, a_PixelHeight);
}

// Width (the sum of the characters' advances) and height (the font's cell
// height) of a text in a font.
QSize GetTextExtentInFont(const CPointFont& a_Font, const QString& a_Text);

// Paints a text's ink dots in a_Colour into a_Target, the first cell's top left
// at a_TopLeft, each character one advance after the one before it. Nothing
// outside the image is touched.
void DrawTextInFont(QImage& a_Target, QPoint a_TopLeft, const QString& a_Text, const CPointFont& a_Font,
                    QRgb a_Colour);
