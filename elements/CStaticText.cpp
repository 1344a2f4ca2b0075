/*
 * Keeps a line of text whose size is derived from its content and font, draws it for the designer
 * and compiles it into the panel image. The text, size and font setters each end in RecalcSize;
 * Draw and Compile repeat it, because loading and direct changes to the public fields bypass the
 * setters. Compile writes a short record whose head points to a glyph list, and CompileTextList
 * takes that list from the table cache when an equal text was compiled before.
 */
#include "CStaticText.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CWX700Doc.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"
#include "ElementText.h"
#include "ImageResources.h"
#include "ProjectLangFont.h"

IMPLEMENT_SERIAL(CStaticText, CGraphElement, 0)

namespace {

constexpr DWORD kVersion = 2;
constexpr quint8 kReverseFlag = 0x10;

} // namespace

CStaticText::CStaticText() : m_FontName(GetProjectLangFont(0))
{
    m_Type = ElementStaticText;
}

int CStaticText::GetPixelHeight() const
{
    return TextPixelHeight(m_Size);
}

bool CStaticText::HasBuiltinFontForSize() const
{
    return TextSizeHasBuiltinFont(m_Size);
}

bool CStaticText::UsesBuiltinFont() const
{
    return TextUsesBuiltinFont(m_Size, m_UseBuiltin);
}

ElementTextFont CStaticText::TextFont() const
{
    return {m_FontName, GetPixelHeight(), UsesBuiltinFont()};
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

void CStaticText::RecalcSize()
{
    m_Height = GetPixelHeight();
    m_Width = TextFont().TextWidth(m_Text);
}

// Shortens the caller's string, not m_Text, and measures with the current size and font, so those
// must be set first.
bool CStaticText::TruncateToScreenWidth(QString& a_Text)
{
    return TextFont().TruncateToWidth(a_Text, g_ScreenWidth);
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
    // Version 1 files do not hold the flag; clearing it first keeps an old value of this object
    // from surviving the load.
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
    if (m_Width > 0 && m_Height > 0)
        DrawBitmap(a_Painter, TextFont().Render(QSize(m_Width, m_Height), 0, m_Text, m_Reverse));
    CGraphElement::Draw(a_Painter);
}

void CStaticText::Compile(CByteArray& a_Image)
{
    RecalcSize();
    const quint32 listSlot = AppendElementRecordHead(a_Image, *this, {}, kAddrModeNone, kTextListBit).first();
    AppendU8(a_Image, kAttributeWordUnits);
    // Reverse is a flag in the element's own record and not part of the list's key, so a normal
    // and a reversed copy of a text share their glyphs.
    AppendU8(a_Image, m_Reverse ? kReverseFlag : 0);
    AppendU16LE(a_Image, 0);

    PatchOffset(a_Image, listSlot, CompileTextList(a_Image));
}

// One list per text, size and font, shared by every such static text.
quint32 CStaticText::CompileTextList(CByteArray& a_Image)
{
    const bool builtin = UsesBuiltinFont();
    // The font name is left out of the key when the dot font is used: two equal texts at 8 dots
    // share one list even if their m_FontName differs.
    const QString face = builtin ? QString() : m_FontName;
    const CompileKey key = MakeCompileKey(QStringLiteral("STATIC_TEXT"), m_Text, m_Size, face);
    // The offset holds only for the image being built, which is why the caches must be emptied
    // before each build.
    if (const auto found = CompiledTableMap().Find(key))
        return *found;
    // The one-slot list is reserved first and the text's record goes behind it; its offset then
    // fills the slot. The list is stored in the cache only once it is complete.
    const quint32 list = AppendOffsetList(a_Image, 1);
    const int kind = builtin ? kFontKindBuiltin : kFontKindWindows;
    PatchOffset(a_Image, OffsetListSlot(list, 0), CompileFontText(a_Image, m_Text, m_FontName, GetPixelHeight(), kind));
    CompiledTableMap().Store(key, list);
    return list;
}
