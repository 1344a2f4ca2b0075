/*
 * Gives display elements their shared behaviour: archiving, copying, hit testing, canvas drawing
 * and the rectangle part of the compiled image. Geometry is held in panel dots as left, top, width
 * and height; drawing converts it to canvas pixels through GetDisplayRect, while CompileRect turns
 * it into inclusive byte edges. Bitmap and font work is passed on to the shared image resources,
 * and yields nothing when none are set. Several virtual methods are empty here, so an element
 * class overrides just what it supports.
 */
#include "CGraphElement.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "ColorRef.h"
#include "Coordinates.h"
#include "IImageResources.h"
#include "MessageSink.h"
#include "SaturatingInt.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

#include <algorithm>

IMPLEMENT_SERIAL(CGraphElement, CObject, 0)

const char16_t* const ElementNamePrefixes[ElementTypeCount] = {
    u"LED", u"FK", u"ST", u"DT", u"REG", u"BAR", u"TREND", u"PIC", u"CACHE", u"ASCII", u"EV",
};

int g_ShowElementLabels = 1;

namespace {

constexpr DWORD kElementVersion = 1;
constexpr int kLastDot = kMaxPanelDots - 1;

// The name label: "MS Sans Serif", 18 pixels high, drawn 18 pixels above the
// element.
const QString kLabelFace = QStringLiteral("MS Sans Serif");
constexpr int kLabelHeight = 18;

// Clamps before narrowing: a plain cast would wrap dot 256 round to 0 and put the edge on the
// opposite side of the panel.
BYTE DotByte(qint64 a_Value)
{
    return BYTE(std::clamp<qint64>(a_Value, 0, kLastDot));
}

// Goes by width and height because QRect counts its right and bottom as inside the rectangle,
// while a CRect here ends one past its last dot.
QRect ToQRect(const CRect& a_Rect)
{
    return QRect(a_Rect.left, a_Rect.top, a_Rect.Width(), a_Rect.Height());
}

} // namespace

void DrawDottedOutline(QPainter& a_Painter, const CRect& a_Rect, quint32 a_ColorRef)
{
    a_Painter.save();
    QPen pen(ColorFromColorRef(a_ColorRef), 1, Qt::DotLine);
    // A cosmetic pen stays 1 pixel wide whatever scale the painter has.
    pen.setCosmetic(true);
    a_Painter.setPen(pen);
    const QPoint corners[] = {{a_Rect.left, a_Rect.top}, {a_Rect.right, a_Rect.top},
                              {a_Rect.right, a_Rect.bottom}, {a_Rect.left, a_Rect.bottom}};
    // The modulo joins the last corner to the first, which closes the outline.
    for (int i = 0; i < 4; ++i)
        a_Painter.drawLine(corners[i], corners[(i + 1) % 4]);
    a_Painter.restore();
}

QString ElementNamePrefix(quint32 a_Type)
{
    return a_Type < ElementTypeCount ? QString::fromUtf16(ElementNamePrefixes[a_Type]) : QString();
}

// The stored order differs from the member order: height comes before width, and both before left
// and top. Writing and reading must be changed together. The selected flag is not stored.
void CGraphElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kElementVersion << m_Name << m_ID << m_Attr2 << m_Attr1 << m_DoubleSize << m_Reverse
           << static_cast<DWORD>(m_Height) << static_cast<DWORD>(m_Width) << m_Type
           << static_cast<DWORD>(m_Left) << static_cast<DWORD>(m_Top) << m_FocusNumber;
        return;
    }
    DWORD version = 0;
    ar >> version >> m_Name >> m_ID >> m_Attr2 >> m_Attr1 >> m_DoubleSize >> m_Reverse >> m_Height
       >> m_Width >> m_Type >> m_Left >> m_Top >> m_FocusNumber;
    // Checked after the whole record is read, since the test needs all four geometry values. The
    // exception leaves the bad values in the element, so the caller must discard it.
    if (!HasPanelGeometry())
        throw CArchiveException(CArchiveException::generic, QStringLiteral("element outside every panel"));
}

// Position and size are tested separately, so an element may still hang over the edge: left 200
// with width 100 passes, and CompileRect cuts it later.
bool CGraphElement::HasPanelGeometry() const
{
    const auto inRange = [](qint32 a_Value, int a_Max) { return a_Value >= 0 && a_Value <= a_Max; };
    return inRange(m_Left, kLastDot) && inRange(m_Top, kLastDot) && inRange(m_Width, kMaxPanelDots)
           && inRange(m_Height, kMaxPanelDots);
}

// Callers must expect null: CHMIFrame::CopyFrom skips an element that gives no clone.
CGraphElement* CGraphElement::Clone() const
{
    return nullptr;
}

// The number is left out because it is unique per type within a frame; a fresh clone stays at
// kUnnumbered until a frame numbers it.
void CGraphElement::CopyFrom(const CGraphElement& a_Source)
{
    m_Name = a_Source.m_Name;
    m_Left = a_Source.m_Left;
    m_Top = a_Source.m_Top;
    m_Width = a_Source.m_Width;
    m_Height = a_Source.m_Height;
    m_Attr1 = a_Source.m_Attr1;
    m_Attr2 = a_Source.m_Attr2;
    m_DoubleSize = a_Source.m_DoubleSize;
    m_Reverse = a_Source.m_Reverse;
    m_Type = a_Source.m_Type;
}

void CGraphElement::Compile(CByteArray&)
{
}

void CGraphElement::CompileRect(CByteArray& a_Image)
{
    // The edges are inclusive, hence the minus 1, and a width or height below 1 counts as 1. Left
    // 200 with width 100 gives right 299, which is cut to 255 with a message; left 10 with width 0
    // gives right 10. The 64-bit sums cannot overflow.
    const qint64 right = qint64(m_Left) + std::max(m_Width, 1) - 1;
    const qint64 bottom = qint64(m_Top) + std::max(m_Height, 1) - 1;
    const BYTE bytes[4] = {DotByte(m_Left), DotByte(m_Top), DotByte(right), DotByte(bottom)};
    if (bytes[0] != m_Left || bytes[1] != m_Top || bytes[2] != right || bytes[3] != bottom)
        ShowMessage(QStringLiteral("[CGraphElement::CompileRect]%1 reaches beyond dot 255; its rectangle is cut")
                        .arg(m_Name));
    for (const BYTE dot : bytes)
        AppendU8(a_Image, dot);
}

// This and the next methods forward to the shared resources. With none installed they append
// nothing and return 0, the value for no record.
quint32 CGraphElement::CompileBitmapFile(CByteArray& a_Image, const QString& a_Path)
{
    IImageResources* resources = GetImageResources();
    return resources ? resources->CompileBitmapFile(a_Image, a_Path) : 0;
}

quint32 CGraphElement::CompileBitmapFileAsChar(CByteArray& a_Image, const QString& a_Path)
{
    IImageResources* resources = GetImageResources();
    return resources ? resources->CompileBitmapFileAsChar(a_Image, a_Path) : 0;
}

quint32 CGraphElement::CompileFontChar(CByteArray& a_Image, QChar a_Char, const QString& a_FaceName,
                                       int a_PixelSize, int a_FontKind)
{
    IImageResources* resources = GetImageResources();
    return resources ? resources->CompileFontChar(a_Image, a_Char, a_FaceName, a_PixelSize, a_FontKind) : 0;
}

quint32 CGraphElement::CompileFontText(CByteArray& a_Image, const QString& a_Text, const QString& a_FaceName,
                                       int a_PixelSize, int a_FontKind)
{
    IImageResources* resources = GetImageResources();
    return resources ? resources->CompileFontText(a_Image, a_Text, a_FaceName, a_PixelSize, a_FontKind) : 0;
}

quint32 CGraphElement::CompileFontTextTable(CByteArray& a_Image, const QString& a_Text,
                                            const QString& a_FaceName, int a_PixelSize, int a_FontKind)
{
    IImageResources* resources = GetImageResources();
    return resources ? resources->CompileFontTextTable(a_Image, a_Text, a_FaceName, a_PixelSize, a_FontKind) : 0;
}

bool CGraphElement::LoadSingleColorBitmap(const QString& a_Path, quint16& a_Width, quint16& a_Height,
                                          QByteArray& a_Rows)
{
    IImageResources* resources = GetImageResources();
    // Without resources the result is false and the output parameters keep their values.
    return resources && resources->LoadSingleColorBitmap(a_Path, a_Width, a_Height, a_Rows);
}

bool CGraphElement::IsBuiltinFontSize(int a_PixelSize, int a_FontKind)
{
    if (a_FontKind == kFontKindWindows)
        return a_PixelSize == 8;
    if (a_FontKind == kFontKindBuiltin)
        return a_PixelSize == 8 || a_PixelSize == 12 || a_PixelSize == 16;
    return false;
}

// The bitmap is taken by value, so recolouring its table leaves the caller's image as it was.
void CGraphElement::DrawBitmapInRect(QPainter& a_Painter, QImage a_Bitmap, const CRect& a_Rect)
{
    if (a_Bitmap.isNull())
        return;
    if (a_Bitmap.depth() == 1) {
        // As a monochrome bitmap drawn on the screen: black dots take the ink
        // colour, white dots the background, whichever index holds them.
        QList<QRgb> colours = a_Bitmap.colorTable();
        for (QRgb& colour : colours)
            colour = RgbFromColorRef(qGray(colour) < 128 ? kLcdInkColorRef : kLcdBackgroundColorRef);
        a_Bitmap.setColorTable(colours);
    }
    a_Painter.save();
    // Smoothing would blend neighbouring dots into in-between colours when the bitmap is
    // stretched; without it each dot keeps hard edges.
    a_Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    a_Painter.drawImage(ToQRect(a_Rect), a_Bitmap);
    a_Painter.restore();
}

void CGraphElement::DrawBitmap(QPainter& a_Painter, QImage a_Bitmap)
{
    DrawBitmapInRect(a_Painter, std::move(a_Bitmap), GetDisplayRect());
}

void CGraphElement::DrawBitmapFileInRect(QPainter& a_Painter, const QString& a_Path, const CRect& a_Rect)
{
    // Only a regular file is a picture: reading a FIFO or a device would wait
    // for ever.
    if (!QFileInfo(a_Path).isFile())
        return;
    DrawBitmapInRect(a_Painter, QImage(a_Path), a_Rect);
}

void CGraphElement::DrawBitmapFile(QPainter& a_Painter, const QString& a_Path)
{
    DrawBitmapFileInRect(a_Painter, a_Path, GetDisplayRect());
}

// An element class that draws its content first gets the label painted over it.
void CGraphElement::Draw(QPainter& a_Painter)
{
    DrawName(a_Painter);
}

void CGraphElement::DrawSelectFrame(QPainter& a_Painter)
{
    DrawDottedOutline(a_Painter, GetDisplayRect(), kSelectFrameColorRef);
}

void CGraphElement::DrawFocusFrame(QPainter& a_Painter)
{
    DrawDottedOutline(a_Painter, GetDisplayRect(), kFocusFrameColorRef);
}

void CGraphElement::DrawName(QPainter& a_Painter)
{
    IImageResources* resources = GetImageResources();
    if (!g_ShowElementLabels || !resources)
        return;
    const CRect rect = GetDisplayRect();
    // The same constant sets the text height and the upward shift, so the label's foot meets the
    // element's top edge. Both are canvas pixels, not panel dots.
    resources->DrawFontText(a_Painter, QPoint(rect.left, rect.top - kLabelHeight), m_Name, kLabelFace, kLabelHeight,
                            ColorFromColorRef(kLabelColorRef));
}

// Moves the element without changing its size. The point is in panel dots and is not limited to
// the panel here.
void CGraphElement::SetPos(const QPoint& a_Point)
{
    m_Left = a_Point.x();
    m_Top = a_Point.y();
}

bool CGraphElement::HitTest(const QPoint& a_Point) const
{
    // Left 10 with width 20 accepts x from 9 to 30, one dot more than the element covers on either
    // side. The sums are 64-bit so that extreme positions cannot overflow.
    return a_Point.x() >= qint64(m_Left) - 1 && a_Point.x() <= qint64(m_Left) + m_Width
           && a_Point.y() >= qint64(m_Top) - 1 && a_Point.y() <= qint64(m_Top) + m_Height;
}

// The base holds no register address, so this and SwapPorts have nothing to update.
void CGraphElement::RevalidateAddresses()
{
}

void CGraphElement::SwapPorts(int, int)
{
}

// The base offers no resize handles: 0 means none, and ResizeByHandle ignores its arguments.
int CGraphElement::HitTestHandle(const QPoint&)
{
    return 0;
}

int CGraphElement::GetActiveHandle() const
{
    return 0;
}

void CGraphElement::ResizeByHandle(int, const QPoint&)
{
}

quint32 CGraphElement::GetFocusNumber() const
{
    return m_FocusNumber;
}

// Setting kNoFocus takes the element out of the focus list that its frame compiles.
void CGraphElement::SetFocusNumber(quint32 a_Number)
{
    m_FocusNumber = a_Number;
}

void CGraphElement::SetID(quint16 a_ID)
{
    m_ID = a_ID;
    // Replaces any name set before. A lamp given number 3 becomes LED3; a type outside the table
    // leaves the bare number.
    m_Name = ElementNamePrefix(m_Type) + QString::number(a_ID);
}

// Right and bottom lie one past the last dot: left 10 with width 20 gives right 30. The saturating
// sum holds at the integer limit where a plain one would overflow.
CRect CGraphElement::GetRect() const
{
    return CRect{m_Left, m_Top, SaturatingAdd(m_Left, m_Width), SaturatingAdd(m_Top, m_Height)};
}

// The inverse of GetRect: the far edges are kept as sizes, so a later SetPos moves the whole
// rectangle.
void CGraphElement::SetRect(const CRect& a_Rect)
{
    m_Left = a_Rect.left;
    m_Top = a_Rect.top;
    m_Width = a_Rect.Width();
    m_Height = a_Rect.Height();
}

CRect CGraphElement::GetDisplayRect() const
{
    return RectToView(GetRect());
}
