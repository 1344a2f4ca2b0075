#pragma once

#include "CObject.h"
#include "CRect.h"
#include "CXmlPersist.h"

#include <QImage>
#include <QPoint>
#include <QString>

class CByteArray;
class QPainter;

// Element type codes, written into the image per element.
enum ElementType : quint32 {
    ElementLamp = 0,
    ElementFunctionKey = 1,
    ElementStaticText = 2,
    ElementDynamicText = 3,
    ElementRegister = 4,
    ElementBar = 5,
    ElementTrend = 6,
    ElementPicture = 7,
    ElementCache = 8, // no element class has this code
    ElementAscii = 9,
    ElementEventList = 10,
    ElementTypeCount = 11,
};

// Name prefixes of new elements' default names, by type code.
extern const char16_t* const ElementNamePrefixes[ElementTypeCount];
// The prefix of a type; empty for a code outside the table.
QString ElementNamePrefix(quint32 a_Type);

constexpr quint32 kNoFocus = 0xFFFF;

// The largest panel the element records can describe: they count dots in
// single bytes, 0 to 255.
constexpr int kMaxPanelDots = 256;
constexpr quint16 kUnnumbered = 0xFFFF;

// Font kinds that elements ask their texts in: a Windows font, or the
// built-in dot font.
constexpr int kFontKindWindows = 1;
constexpr int kFontKindBuiltin = 2;

// Four lines through the rectangle's corners (right and bottom as given),
// dotted in one colour (COLORREF) on the canvas.
void DrawDottedOutline(QPainter& a_Painter, const CRect& a_Rect, quint32 a_ColorRef);

// Whether the canvas labels elements with their names (on by default); the
// main window switches it.
extern int g_ShowElementLabels;

// Base of every display element: number, name, type, rectangle in panel dots,
// double-size and reverse flags, focus number. A frame owns its elements.
class CGraphElement : public CObject, public CXmlPersist
{
    DECLARE_SERIAL(CGraphElement)

public:
    CGraphElement() = default;

    // Reading refuses (CArchiveException) an element that cannot lie on any
    // panel: a negative left, top, width or height, a corner beyond the last
    // dot or a size beyond the largest panel.
    void Serialize(CArchive& ar) override;
    // Whether the geometry can lie on a panel, at least in part.
    bool HasPanelGeometry() const;

    // A new element of the same class made equal by CopyFrom; the base class
    // makes none.
    virtual CGraphElement* Clone() const;
    // Copies name, rectangle, attribute words, double size, reverse and type;
    // not the number, the focus number or the selected flag.
    virtual void CopyFrom(const CGraphElement& a_Source);

    // Appends the element's record to the image; the base appends nothing.
    virtual void Compile(CByteArray& a_Image);
    // Appends the rectangle bytes left, top, right, bottom (inclusive). The
    // panel counts dots in single bytes: a rectangle reaching outside dots 0
    // to 255 is cut to them, with a message naming the element, and the right
    // and bottom edges never lie before the left and top.
    virtual void CompileRect(CByteArray& a_Image);

    // Image resources, written once per image (see IImageResources); each
    // gives the record's absolute offset, or 0.
    virtual quint32 CompileBitmapFile(CByteArray& a_Image, const QString& a_Path);
    virtual quint32 CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path);
    virtual quint32 CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName,
                                    int a_PixelSize, int a_FontKind);
    virtual quint32 CompileFontText(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                                    int a_PixelSize, int a_FontKind);
    virtual quint32 CompileFontTextTable(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                                         int a_PixelSize, int a_FontKind);
    // Reads a 1-bit BMP file into the monochrome pixel format; false after a
    // message.
    virtual bool LoadSingleColorBitmap(const QString& a_Path, quint16& a_Width, quint16& a_Height,
                                       QByteArray& a_Rows);
    // Whether a text of this pixel size and font kind is drawn with the dot
    // fonts: a Windows font only at 8 dots, the built-in font at 8, 12 and 16.
    static bool IsBuiltinFontSize(int a_PixelSize, int a_FontKind);

    // Canvas drawing in canvas pixels. A monochrome bitmap is stretched into
    // the rectangle in the LCD colours, its white (1) dots as background and
    // its black (0) dots as ink; other bitmaps are stretched as they are.
    virtual void DrawBitmapInRect(QPainter& a_Painter, QImage a_Bitmap, const CRect& a_Rect);
    virtual void DrawBitmap(QPainter& a_Painter, QImage a_Bitmap);
    // A file that does not load as a bitmap draws nothing.
    virtual void DrawBitmapFileInRect(QPainter& a_Painter, const QString& a_Path, const CRect& a_Rect);
    virtual void DrawBitmapFile(QPainter& a_Painter, const QString& a_Path);
    // Draws the element; the base draws the name label. Element classes draw
    // their content, then call the base.
    virtual void Draw(QPainter& a_Painter);
    virtual void DrawSelectFrame(QPainter& a_Painter);
    // The name, 18 pixels above the element, while labels are switched on.
    virtual void DrawName(QPainter& a_Painter);

    virtual void SetPos(const QPoint& a_Point);
    // True for a point inside the rectangle grown by 1 dot on every side, the
    // grown right and bottom edges excluded.
    virtual bool HitTest(const QPoint& a_Point) const;
    virtual void RevalidateAddresses();
    virtual void SwapPorts(int a_PortA, int a_PortB);
    // Resize handles: 1 top, 2 right, 3 bottom, 4 left, 0 none.
    virtual int HitTestHandle(const QPoint& a_Point);
    virtual int GetActiveHandle() const;
    virtual void ResizeByHandle(int a_Handle, const QPoint& a_Offset);
    virtual void DrawFocusFrame(QPainter& a_Painter);
    virtual quint32 GetFocusNumber() const;
    virtual void SetFocusNumber(quint32 a_Number);

    quint16 GetID() const { return m_ID; }
    // Sets the number and renames the element to its type's prefix and the
    // number; the type must be set first.
    void SetID(quint16 a_ID);
    QString GetName() const { return m_Name; }
    void SetName(const QString& a_Name) { m_Name = a_Name; }
    quint32 GetType() const { return m_Type; }
    void SetType(quint32 a_Type) { m_Type = a_Type; }

    qint32 GetLeft() const { return m_Left; }
    qint32 GetTop() const { return m_Top; }
    qint32 GetWidth() const { return m_Width; }
    qint32 GetHeight() const { return m_Height; }
    void SetLeft(qint32 a_Value) { m_Left = a_Value; }
    void SetTop(qint32 a_Value) { m_Top = a_Value; }
    void SetWidth(qint32 a_Value) { m_Width = a_Value; }
    void SetHeight(qint32 a_Value) { m_Height = a_Value; }
    CRect GetRect() const;
    void SetRect(const CRect& a_Rect);
    // The rectangle in canvas pixels (2 per dot).
    CRect GetDisplayRect() const;

    quint32 IsReverse() const { return m_Reverse; }
    void SetReverse(quint32 a_Reverse) { m_Reverse = a_Reverse; }

    quint16 m_ID = kUnnumbered;
    qint32 m_Left = 0;
    qint32 m_Top = 0;
    qint32 m_Width = 0;
    qint32 m_Height = 0;
    quint32 m_Attr1 = 0;
    quint32 m_Attr2 = 0;
    quint32 m_DoubleSize = 0;
    quint32 m_Reverse = 0;
    QString m_Name;
    quint32 m_Type = 0;
    quint32 m_FocusNumber = kNoFocus;
    quint32 m_Selected = 0;
};
