#pragma once

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QtGlobal>

class CByteArray;
class QPainter;

// The image resources that element records point to (bitmaps, glyphs, texts),
// the 1-bit BMP reader and the text engine, as the element base reaches them. The model knows
// no rendering: the element library implements this interface and binds it
// when its classes are registered (RegisterElementClasses). Every compile
// operation gives the absolute image offset of the record it found or
// appended, or 0.
class IImageResources
{
public:
    virtual ~IImageResources() = default;

    virtual quint32 CompileBitmapFile(CByteArray& a_Image, const QString& a_Path) = 0;
    virtual quint32 CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path) = 0;
    virtual quint32 CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName,
                                    int a_PixelSize, int a_FontKind) = 0;
    virtual quint32 CompileFontText(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                                    int a_PixelSize, int a_FontKind) = 0;
    virtual quint32 CompileFontTextTable(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                                         int a_PixelSize, int a_FontKind) = 0;
    // Reads a 1-bit BMP file into the monochrome pixel format; false after a
    // message naming the file.
    virtual bool LoadSingleColorBitmap(const QString& a_Path, quint16& a_Width, quint16& a_Height,
                                       QByteArray& a_Rows) = 0;
    // Draws a text in a face at the point size that makes it a_PixelHeight
    // pixels high, the first cell's top left at a_TopLeft, ink dots only.
    // False when the face has no such size.
    virtual bool DrawFontText(QPainter& a_Painter, const QPoint& a_TopLeft, const QString& a_Text,
                              const QString& a_FaceName, int a_PixelHeight, const QColor& a_Colour) = 0;
};

// The bound implementation, or null before the element library is registered.
// The caller keeps ownership of what it binds.
IImageResources* GetImageResources();
void SetImageResources(IImageResources* a_Resources);
