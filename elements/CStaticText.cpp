#include "CStaticText.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CWX700Doc.h"
#include "ColorRef.h"
#include "CompileCaches.h"
#include "DotFont.h"
#include "ElementRecordHead.h"
#include "FontText.h"
#include "ImageResources.h"
#include "ProjectLangFont.h"

#include <QImage>
#include <QPainter>

IMPLEMENT_SERIAL(CStaticText, CGraphElement, 0)

namespace {

constexpr DWORD kVersion = 2;
constexpr int kPixelHeights[CStaticText::kSizeCount] = {8, 12, 16, 24, 32};
constexpr quint32 kDefaultSize = 2;
constexpr quint32 kLargestBuiltinSize = 2;
constexpr quint8 kReverseFlag = 0x10;

} // namespace

CStaticText::CStaticText() : m_FontName(GetProjectLangFont(0))
{
    m_Type = ElementStaticText;
}

int CStaticText::GetPixelHeight() const
{
    return kPixelHeights[m_Size < kSizeCount ? m_Size : kDefaultSize];
}

bool CStaticText::HasBuiltinFontForSize() const
{
    return m_Size <= kLargestBuiltinSize;
}

bool CStaticText::UsesBuiltinFont() const
{
    return m_Size == 0 || (HasBuiltinFontForSize() && m_UseBuiltin);
}

void CStaticText::SetText(const QString& a_Text)
{
    m_Text = a_Text;
    RecalcSize();
}

void CStaticText::SetFontSize(quint32 a_Size)
{
    m_Size = a_Size;
    RecalcSize();
}

void CStaticText::SetFontName(const QString& a_FontName)
{
    m_FontName = a_FontName;
    RecalcSize();
}

void CStaticText::SetUseBuiltinFont(quint32 a_UseBuiltin)
{
    m_UseBuiltin = a_UseBuiltin;
    RecalcSize();
}

int CStaticText::TextWidth(const QString& a_Text)
{
    if (UsesBuiltinFont())
        return DotFontWidth(DotFontIndex(GetPixelHeight())) * int(a_Text.size());
    if (!FindPointSizeForHeight(m_Font, m_FontName, GetPixelHeight()))
        return 0;
    return GetTextExtentInFont(m_Font, a_Text).width();
}

void CStaticText::RecalcSize()
{
    m_Height = GetPixelHeight();
    m_Width = TextWidth(m_Text);
}

bool CStaticText::TruncateToScreenWidth(QString& a_Text)
{
    bool cut = false;
    while (!a_Text.isEmpty() && TextWidth(a_Text) > g_ScreenWidth) {
        a_Text.chop(1);
        cut = true;
    }
    return cut;
}

void CStaticText::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_Text << m_Size << m_Reserved << m_FontName << m_UseBuiltin;
        return;
    }
    DWORD version = 0;
    ar >> version >> m_Text >> m_Size >> m_Reserved >> m_FontName;
    m_UseBuiltin = 0;
    if (version >= 2)
        ar >> m_UseBuiltin;
}

CGraphElement* CStaticText::Clone() const
{
    auto* copy = new CStaticText;
    copy->CopyFrom(*this);
    return copy;
}

void CStaticText::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* text = dynamic_cast<const CStaticText*>(&a_Source);
    if (!text)
        return;
    m_Text = text->m_Text;
    m_Size = text->m_Size;
    m_Reserved = text->m_Reserved;
    m_FontName = text->m_FontName;
    m_UseBuiltin = text->m_UseBuiltin;
}

void CStaticText::Draw(QPainter& a_Painter)
{
    RecalcSize();
    if (m_Width > 0 && m_Height > 0) {
        const QRgb background = RgbFromColorRef(m_Reverse ? kLcdInkColorRef : kLcdBackgroundColorRef);
        const QRgb ink = RgbFromColorRef(m_Reverse ? kLcdBackgroundColorRef : kLcdInkColorRef);
        QImage dots(m_Width, m_Height, QImage::Format_RGB32);
        dots.fill(background);
        if (UsesBuiltinFont()) {
            QPainter painter(&dots);
            DrawDotFontText(painter, dots.rect(), m_Text, QColor(ink), DotFontIndex(GetPixelHeight()));
        } else {
            DrawTextInFont(dots, QPoint(0, 0), m_Text, m_Font, ink);
        }
        DrawBitmap(a_Painter, dots);
    }
    CGraphElement::Draw(a_Painter);
}

void CStaticText::Compile(CByteArray& a_Image)
{
    RecalcSize();
    const quint32 listSlot = AppendElementRecordHead(a_Image, *this, {}, kAddrModeNone, kTextListBit).first();
    AppendU8(a_Image, kAttributeWordUnits);
    AppendU8(a_Image, m_Reverse ? kReverseFlag : 0);
    AppendU16LE(a_Image, 0);

    PatchOffset(a_Image, listSlot, CompileTextList(a_Image));
}

// One list per text, size and font, shared by every such static text.
quint32 CStaticText::CompileTextList(CByteArray& a_Image)
{
    const bool builtin = UsesBuiltinFont();
    const QString face = builtin ? QString() : m_FontName;
    const CompileKey key = MakeCompileKey(QStringLiteral("STATIC_TEXT"), m_Text, m_Size, face);
    if (const auto found = CompiledTableMap().Find(key))
        return *found;
    const quint32 list = AppendOffsetList(a_Image, 1);
    const int kind = builtin ? kFontKindBuiltin : kFontKindWindows;
    PatchOffset(a_Image, OffsetListSlot(list, 0), CompileFontText(a_Image, m_Text, m_FontName, GetPixelHeight(), kind));
    CompiledTableMap().Store(key, list);
    return list;
}
