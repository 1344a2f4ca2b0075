/*
 * Turns the element base's calls into calls on the free functions that compile bitmaps and text,
 * and draws text for the designer itself. The compile methods pass their arguments straight
 * through and return what the free function returns. DrawFontText takes its font from the
 * process-wide cache, renders the text into an image of its own and then copies that to the
 * painter. The class keeps no state between calls.
 */
#include "CElementImageResources.h"

#include "CFontSizeCache.h"
#include "CPointFont.h"
#include "FontText.h"
#include "ImageResources.h"
#include "SingleColorBmp.h"

#include <QImage>
#include <QPainter>

quint32 CElementImageResources::CompileBitmapFile(CByteArray& a_Image, const QString& a_Path)
{
    // The leading :: picks the free function; without it the name would mean this method, which
    // would call itself without end. The same holds for the other compile methods.
    return ::CompileBitmapFile(a_Image, a_Path);
}

quint32 CElementImageResources::CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path)
{
    return ::CompileBitmapFileAsChar(a_Image, a_Path);
}

quint32 CElementImageResources::CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName,
                                                int a_PixelSize, int a_FontKind)
{
    return ::CompileFontChar(a_Image, a_Char, a_FaceName, a_PixelSize, a_FontKind);
}

quint32 CElementImageResources::CompileFontText(CByteArray& a_Image, const QString& a_Text,
                                                const QString& a_FaceName, int a_PixelSize, int a_FontKind)
{
    return ::CompileFontText(a_Image, a_Text, a_FaceName, a_PixelSize, a_FontKind);
}

quint32 CElementImageResources::CompileFontTextTable(CByteArray& a_Image, const QString& a_Text,
                                                     const QString& a_FaceName, int a_PixelSize, int a_FontKind)
{
    return ::CompileFontTextTable(a_Image, a_Text, a_FaceName, a_PixelSize, a_FontKind);
}

bool CElementImageResources::LoadSingleColorBitmap(const QString& a_Path, quint16& a_Width, quint16& a_Height,
                                                   QByteArray& a_Rows)
{
    SingleColorBitmap bitmap;
    if (!::LoadSingleColorBitmap(a_Path, bitmap))
        return false;
    // The outputs are written only after a successful load, so a caller's values stay as they were
    // when this returns false.
    a_Width = bitmap.width;
    a_Height = bitmap.height;
    a_Rows = bitmap.rows;
    return true;
}

bool CElementImageResources::DrawFontText(QPainter& a_Painter, const QPoint& a_TopLeft, const QString& a_Text,
                                          const QString& a_FaceName, int a_PixelHeight, const QColor& a_Colour)
{
    const CPointFont* font = CFontSizeCache::ForHeight(a_FaceName, a_PixelHeight);
    if (!font)
        return false;
    const QSize extent = GetTextExtentInFont(*font, a_Text);
    // A text without extent counts as drawn, since there is nothing to show; false is kept for a
    // missing font.
    if (extent.isEmpty())
        return true;
    QImage text(extent, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the clear ground lets what the painter already
    // shows stay visible between the glyph dots.
    text.fill(Qt::transparent);
    DrawTextInFont(text, QPoint(0, 0), a_Text, *font, a_Colour.rgba());
    a_Painter.drawImage(a_TopLeft, text);
    return true;
}
