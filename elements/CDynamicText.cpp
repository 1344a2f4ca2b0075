/*
 * Keeps the 256 value/text pairs of a register-driven text, stores them in the project file, draws
 * a preview and compiles them into the panel image. Measuring, truncating, drawing and compiling
 * take the font from the same size, name and built-in flag, so a change to one of these alters the
 * width, and the setters recalculate it. Edits made through GetState do not, which is why Draw and
 * Compile call RecalcSize themselves. Compile first reduces the states to a map sorted by value,
 * then writes the values and their texts by walking that map twice in the same order.
 */
#include "CDynamicText.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CWX700Doc.h"
#include "ElementRecordHead.h"
#include "ImageResources.h"
#include "MessageSink.h"
#include "ProjectLangFont.h"
#include "TextUtils.h"

#include <QStringList>

#include <algorithm>
#include <set>

IMPLEMENT_SERIAL(CDynamicText, CGraphElement, 0)

namespace {

// Written at the front of the element's own data, after the base class part. A field added later
// needs a higher number here and a guarded read in Serialize, as the two constants below provide.
constexpr DWORD kVersion = 3;
constexpr DWORD kFirstVersionWithAlign = 2;
constexpr DWORD kFirstVersionWithBuiltinFlag = 3;
constexpr quint8 kReverseFlag = 0x10;
constexpr int kAlignShift = 5;
enum : quint8 { ImageAlignLeft = 0, ImageAlignCentre = 1, ImageAlignRight = 2 };

// The order in which the project file holds the states: in groups of sixteen
// by number / 16, each group from its highest number down (15 to 1, 31 to
// 16, ..., 255 to 240), and state 256 last.
const std::array<int, CDynamicText::kStateCount>& FileOrder()
{
    // Built once, on the first call, and shared by every element afterwards.
    static const auto order = [] {
        std::array<int, CDynamicText::kStateCount> numbers{};
        size_t at = 0;
        // Sixteen groups give 15 + 15 * 16 = 255 numbers, because the lower bound of 1 keeps the
        // non-existent state 0 out of the first group. That leaves exactly the last slot, index
        // 255, for state 256.
        for (int group = 0; group < 16; ++group)
            for (int number = group * 16 + 15; number >= std::max(group * 16, 1); --number)
                numbers[at++] = number;
        numbers[at] = CDynamicText::kStateCount;
        return numbers;
    }();
    return order;
}

} // namespace

CDynamicText::CDynamicText() : m_FontName(GetProjectLangFont(0))
{
    m_Type = ElementDynamicText;
    m_Addr.Init(CAddr::Word, 0);
}

int CDynamicText::GetPixelHeight() const
{
    return TextPixelHeight(m_Size);
}

bool CDynamicText::HasBuiltinFontForSize() const
{
    return TextSizeHasBuiltinFont(m_Size);
}

bool CDynamicText::UsesBuiltinFont() const
{
    return TextUsesBuiltinFont(m_Size, m_UseBuiltin);
}

// Put together afresh on each call, so it follows the current settings and nothing has to be
// invalidated when they change.
ElementTextFont CDynamicText::TextFont() const
{
    return {m_FontName, GetPixelHeight(), UsesBuiltinFont()};
}

void CDynamicText::SetFontSize(quint32 a_Size)
{
    m_Size = a_Size;
    RecalcSize();
}

void CDynamicText::SetFontName(const QString& a_FontName)
{
    m_FontName = a_FontName;
    RecalcSize();
}

void CDynamicText::SetUseBuiltinFont(quint32 a_UseBuiltin)
{
    m_UseBuiltin = a_UseBuiltin;
    RecalcSize();
}

int CDynamicText::MeasureTexts()
{
    const ElementTextFont font = TextFont();
    int widest = 0;
    for (const CTextItem& state : m_States)
        widest = std::max(widest, font.TextWidth(state.GetDisplayText()));
    return widest;
}

bool CDynamicText::TruncateToScreenWidth(QString& a_Text) const
{
    return TextFont().TruncateToWidth(a_Text, g_ScreenWidth);
}

void CDynamicText::RecalcSize()
{
    m_Height = GetPixelHeight();
    m_Width = MeasureTexts();
}

qint64 CDynamicText::GetMaxStateValue() const
{
    qint64 highest = -1;
    for (const CTextItem& state : m_States)
        if (!state.GetValueText().isEmpty())
            highest = std::max(highest, state.GetValue());
    return highest;
}

// Values count as the image holds them, as 32-bit numbers.
bool CDynamicText::HasRoomForValue(int a_Number, qint64 a_Value) const
{
    // State a_Number is left out, since its present value is about to be replaced. A value another
    // state already holds always fits, as it adds no entry; a new one fits only while the others
    // hold at most 254 different values.
    std::set<qint32> values;
    for (int number = 1; number <= kStateCount; ++number) {
        const CTextItem& state = GetState(number);
        if (number != a_Number && !state.GetValueText().isEmpty())
            values.insert(qint32(state.GetValue()));
    }
    return values.count(qint32(a_Value)) > 0 || values.size() < size_t(kMaxCompiledStates);
}

void CDynamicText::ClearStatesAbove(qint64 a_Limit)
{
    for (CTextItem& state : m_States) {
        if (!state.GetValueText().isEmpty() && state.GetValue() > a_Limit)
            state.SetValueText(QString());  // empties the display text too
    }
}

// Does nothing while an installed font is in use, so such texts keep their other characters.
// Dropped characters make a text narrower, hence the new size at the end.
void CDynamicText::FilterTextsForBuiltinFont()
{
    if (!UsesBuiltinFont())
        return;
    for (CTextItem& state : m_States)
        state.SetDisplayText(KeepVisibleAscii(state.GetDisplayText()));
    RecalcSize();
}

bool CDynamicText::HasDoubleByteText() const
{
    return std::any_of(m_States.begin(), m_States.end(),
                       [](const CTextItem& a_State) { return CountNonAsciiChars(a_State.GetDisplayText()) > 0; });
}

QString CDynamicText::GetShownText() const
{
    for (const CTextItem& state : m_States)
        if (!state.GetDisplayText().isEmpty())
            return state.GetDisplayText();
    return QString();
}

quint8 CDynamicText::CompiledAlignBits(quint32 a_Align)
{
    switch (a_Align) {
    case AlignRight:
        return ImageAlignRight << kAlignShift;
    case AlignCentre:
        return ImageAlignCentre << kAlignShift;
    default:
        return ImageAlignLeft << kAlignShift;
    }
}

// With a width of 100 and a text of 30 dots, right gives 70 and centre 35; an odd remainder such
// as 71 also gives 35.
int CDynamicText::AlignedX(quint32 a_Align, int a_Width, int a_TextWidth)
{
    switch (a_Align) {
    case AlignRight:
        return a_Width - a_TextWidth;
    case AlignCentre:
        return (a_Width - a_TextWidth) / 2;
    default:
        return 0;
    }
}

void CDynamicText::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_Size << m_Reserved << m_FontName << m_Align << m_UseBuiltin;
    } else {
        DWORD version = 0;
        ar >> version >> m_Size >> m_Reserved >> m_FontName;
        // Files of version 1 hold no alignment and those before version 3 no built-in flag. Both
        // are set to their defaults before the guarded reads, so nothing from the object's earlier
        // state survives loading.
        m_Align = AlignLeft;
        if (version >= kFirstVersionWithAlign)
            ar >> m_Align;
        m_UseBuiltin = 0;
        if (version >= kFirstVersionWithBuiltinFlag)
            ar >> m_UseBuiltin;
    }
    // Saving and loading walk the same order, and the address follows the last state. Changing
    // either would make existing project files load into the wrong states.
    for (int number : FileOrder())
        GetState(number).Serialize(ar);
    m_Addr.Serialize(ar);
}

CGraphElement* CDynamicText::Clone() const
{
    auto* copy = new CDynamicText;
    copy->CopyFrom(*this);
    return copy;
}

// The base part is copied from any element; the rest only when the source is a dynamic text too.
// m_ValueMap is not copied, because Compile rebuilds it.
void CDynamicText::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* text = dynamic_cast<const CDynamicText*>(&a_Source);
    if (!text)
        return;
    m_Addr.CopyFrom(text->m_Addr);
    m_Size = text->m_Size;
    m_Reserved = text->m_Reserved;
    m_FontName = text->m_FontName;
    m_UseBuiltin = text->m_UseBuiltin;
    m_Align = text->m_Align;
    for (size_t i = 0; i < m_States.size(); ++i)
        m_States[i].CopyFrom(text->m_States[i]);
}

void CDynamicText::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
}

void CDynamicText::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

// The element's picture is as wide as its widest text; the text shown sits
// in it by its own width, as the panel places it.
void CDynamicText::Draw(QPainter& a_Painter)
{
    RecalcSize();
    if (m_Width > 0 && m_Height > 0) {
        const ElementTextFont font = TextFont();
        const QString shown = GetShownText();
        const int x = AlignedX(m_Align, m_Width, font.TextWidth(shown));
        DrawBitmap(a_Painter, font.Render(QSize(m_Width, m_Height), x, shown, m_Reverse));
    }
    CGraphElement::Draw(a_Painter);
}

QList<int> CDynamicText::BuildValueMap()
{
    m_ValueMap.clear();
    QList<int> leftOut;
    for (int number = 1; number <= kStateCount; ++number) {
        const CTextItem& state = GetState(number);
        if (state.GetValueText().isEmpty())
            continue;
        const auto value = qint32(state.GetValue());
        // Tested before the room check, so a repeat of an entered value is not reported as left
        // out when the map is full. With 256 different values, states 1 to 255 are entered and
        // only 256 is returned.
        if (m_ValueMap.count(value))
            continue;
        if (m_ValueMap.size() < size_t(kMaxCompiledStates))
            m_ValueMap.emplace(value, state.GetDisplayText());
        else
            leftOut.append(number);
    }
    return leftOut;
}

// The reverse flag is bit 4, just below the alignment bits, so the two never overlap: reversed and
// centred gives 0x10 | 0x20 = 0x30.
quint8 CDynamicText::AttributeFlags() const
{
    return quint8((m_Reverse ? kReverseFlag : 0) | CompiledAlignBits(m_Align));
}

void CDynamicText::Compile(CByteArray& a_Image)
{
    const QList<int> leftOut = BuildValueMap();
    if (!leftOut.isEmpty()) {
        QStringList numbers;
        for (int number : leftOut)
            numbers.append(QString::number(number));
        ShowMessage(QStringLiteral("[CDynamicText::Compile]%1 has more than %2 different values; "
                                   "state %3 is left out of the image")
                        .arg(m_Name).arg(kMaxCompiledStates).arg(numbers.join(QStringLiteral(", "))));
    }
    // Brings the size up to date before the element is handed to the record head.
    RecalcSize();
    const quint32 listSlot = AppendElementRecordHead(a_Image, *this, {&m_Addr}, kAddrModeCyclic, kTextListBit).first();
    AppendU8(a_Image, kAttributeWordUnits);
    AppendU8(a_Image, AttributeFlags());
    AppendU16LE(a_Image, 0);

    AppendU16LE(a_Image, quint16(m_ValueMap.size()));
    for (const auto& entry : m_ValueMap)
        AppendU16LE(a_Image, quint16(entry.first));

    // The list's position is known only once CompileTexts has appended it, so the slot reserved in
    // the head is filled in last.
    PatchOffset(a_Image, listSlot, CompileTexts(a_Image));
}

// One text per value, in value order, right after the values; the list is
// this element's own, its texts are shared with every identical text.
quint32 CDynamicText::CompileTexts(CByteArray& a_Image)
{
    // The cast to one byte loses nothing, since BuildValueMap stops at 255 entries.
    const quint32 list = AppendOffsetList(a_Image, quint8(m_ValueMap.size()));
    const int kind = UsesBuiltinFont() ? kFontKindBuiltin : kFontKindWindows;
    int index = 0;
    // Slot n gets the text of the nth value Compile wrote, which holds only while both loops walk
    // the unchanged map.
    for (const auto& entry : m_ValueMap)
        PatchOffset(a_Image, OffsetListSlot(list, index++),
                    CompileFontText(a_Image, entry.second, m_FontName, GetPixelHeight(), kind));
    return list;
}
