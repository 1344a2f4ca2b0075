/*
 * Declares an adapter without data members, so one instance can serve every element and its calls
 * depend on no order among themselves.
 */
#pragma once

#include "IImageResources.h"

// The element library's image resources (ImageResources.h, SingleColorBmp.h)
// and text engine (FontText.h) behind the interface the element base reaches
// them through.
class CElementImageResources : public IImageResources
{
public:
    quint32 CompileBitmapFile(CByteArray& a_Image, const QString& a_Path) override;
    quint32 CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path) override;
    quint32 CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName, int a_PixelSize,
                            int a_FontKind) override;
    quint32 CompileFontText(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                            int a_PixelSize, int a_FontKind) override;
    quint32 CompileFontTextTable(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                                 int a_PixelSize, int a_FontKind) override;
    // Hands out the bitmap as separate values, so callers need not know the SingleColorBitmap
    // type; on false they are left untouched.
    bool LoadSingleColorBitmap(const QString& a_Path, quint16& a_Width, quint16& a_Height,
                               QByteArray& a_Rows) override;
    // Returns false only when the font cache has no font for this face and height.
    bool DrawFontText(QPainter& a_Painter, const QPoint& a_TopLeft, const QString& a_Text,
                      const QString& a_FaceName, int a_PixelHeight, const QColor& a_Colour) override;
};
