#include "CAsciiGE.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"

#include <algorithm>

IMPLEMENT_SERIAL(CAsciiGE, CGraphElement, 0)

namespace {
constexpr DWORD kVersion = 1;
constexpr quint8 kReverseFlag = 0x10;
constexpr char16_t kFirstGlyph = 32;
constexpr char16_t kLastGlyph = 126;

const QString& SongFace()
{
    static const QString face = QStringLiteral("宋体");
    return face;
}
} // namespace

CAsciiGE::CAsciiGE()
{
    m_Type = ElementAscii;
    m_Addr.Init(CAddr::Word, 0);
    FitAddrLength();
    RecalcSize();
}

void CAsciiGE::SetCharCount(quint32 a_Count)
{
    m_CharCount = a_Count;
    FitAddrLength();
}

void CAsciiGE::FitAddrLength()
{
    quint64 words = (quint64(m_CharCount) + 1) / 2;
    if (m_Addr.m_Width != CAddr::Word)
        words += words % 2;
    m_Addr.m_Length = quint32(std::min<quint64>(words, UINT32_MAX));
}

QString CAsciiGE::GlyphSet()
{
    QString set;
    for (char16_t c = kFirstGlyph; c <= kLastGlyph; ++c)
        set += QChar(c);
    return set;
}

QString CAsciiGE::GetSampleText() const
{
    return QString(int(std::min<quint32>(m_CharCount, kMaxPanelDots)), QLatin1Char('A'));
}

ElementTextFont CAsciiGE::TextFont() const
{
    return {SongFace(), TextPixelHeight(UsedSize()), TextSizeHasBuiltinFont(UsedSize())};
}

quint32 CAsciiGE::UsedSize() const
{
    return m_Size < kTextSizeCount ? m_Size : kDefaultTextSize;
}

void CAsciiGE::SetFontSize(quint32 a_Size)
{
    m_Size = a_Size;
    RecalcSize();
}

void CAsciiGE::RecalcSize()
{
    m_Height = TextPixelHeight(UsedSize());
    m_Width = TextFont().TextWidth(GetSampleText());
}

void CAsciiGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_CharCount << m_Size;
    } else {
        DWORD version = 0;
        ar >> version >> m_CharCount >> m_Size;
    }
    m_Addr.Serialize(ar);
}

CGraphElement* CAsciiGE::Clone() const
{
    auto* copy = new CAsciiGE;
    copy->CopyFrom(*this);
    return copy;
}

void CAsciiGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* ascii = dynamic_cast<const CAsciiGE*>(&a_Source);
    if (!ascii)
        return;
    m_CharCount = ascii->m_CharCount;
    m_Size = ascii->m_Size;
    m_Addr.CopyFrom(ascii->m_Addr);
}

// A changed port puts the address back on the panel's first word; it still
// spans the string's characters.
void CAsciiGE::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
    FitAddrLength();
}

void CAsciiGE::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

// The picture is never larger than the largest panel, whatever the count.
void CAsciiGE::Draw(QPainter& a_Painter)
{
    RecalcSize();
    const QSize size(std::clamp(m_Width, 0, kMaxPanelDots), std::clamp(m_Height, 0, kMaxPanelDots));
    if (!size.isEmpty())
        DrawBitmap(a_Painter, TextFont().Render(size, 0, GetSampleText(), m_Reverse));
    CGraphElement::Draw(a_Painter);
}

void CAsciiGE::Compile(CByteArray& a_Image)
{
    RecalcSize();
    const quint32 listSlot = AppendElementRecordHead(a_Image, *this, {&m_Addr}, kAddrModeCyclic, kTextListBit).first();
    AppendU8(a_Image, kAttributeWordUnits);
    AppendU8(a_Image, m_Reverse ? kReverseFlag : 0);
    AppendU8(a_Image, quint8(m_CharCount));
    AppendU8(a_Image, 0);
    PatchOffset(a_Image, listSlot, CompileGlyphSet(a_Image));
}

// One glyph-set list per size, shared by every ASCII element of that size.
quint32 CAsciiGE::CompileGlyphSet(CByteArray& a_Image)
{
    const QString set = GlyphSet();
    const quint32 size = UsedSize();
    const QString face = TextSizeHasBuiltinFont(size) ? QString() : SongFace();
    const CompileKey key = MakeCompileKey(QStringLiteral("ASCII_TEXT"), set, size, face);
    if (const auto found = CompiledTableMap().Find(key))
        return *found;
    const quint32 list = AppendOffsetList(a_Image, 1);
    PatchOffset(a_Image, OffsetListSlot(list, 0),
                CompileFontText(a_Image, set, SongFace(), TextPixelHeight(size), kFontKindBuiltin));
    CompiledTableMap().Store(key, list);
    return list;
}
