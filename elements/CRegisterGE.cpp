/*
 * Turns a number format (type, digits, decimals, size) into a sample picture for the designer and
 * a record for the panel image. BuildSampleText gives the text from which RecalcSize takes the
 * width; Draw and Compile both call RecalcSize first, because SetFontSize is the only setter that
 * refreshes the size. Compile writes the head, the format word, the optional limit and scale pairs
 * and the grade word, then the glyph list, whose offset it patches back into the head. BuildFlags
 * has to announce exactly the optional words that Compile appends.
 */
#include "CRegisterGE.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CompileCaches.h"
#include "ElementRecordHead.h"
#include "ImageResources.h"

#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CRegisterGE, CGraphElement, 0)

const QString CRegisterGE::kLargeFace = QStringLiteral("宋体");

namespace {

constexpr DWORD kVersion = 3;

// The format word.
constexpr quint32 kTypeShift = 8;
constexpr quint32 kScalingBit = 1u << 12;
constexpr quint32 kPasswordBit = 1u << 13;
constexpr quint32 kInputBit = 1u << 14;
constexpr quint32 kReverseBit = 1u << 15;
constexpr quint32 kFillZeroBit = 1u << 16;
constexpr quint32 kLimitsBit = 1u << 17;
constexpr quint32 kTwoWordsBit = 1u << 18;
// Left alignment has no bit of its own: it is the state with neither alignment bit set.
constexpr quint32 kAlignCentreBit = 1u << 19;
constexpr quint32 kAlignRightBit = 1u << 20;
constexpr quint32 kKeepLevelBit = 1u << 21;
// Field width takes bits 24 to 27 and decimals bits 28 to 31; BuildFlags masks both to four bits,
// so each holds 0 to 15.
constexpr quint32 kFieldWidthShift = 24;
constexpr quint32 kDecimalsShift = 28;
// The grade record: one unit, the grade from bit 10.
constexpr quint32 kGradeShift = 10;

} // namespace

CRegisterGE::CRegisterGE()
{
    m_Type = ElementRegister;
    m_Addr.Init(CAddr::Word, 0);
    RecalcSize();
}

// Decides whether a place for the minus sign is reserved, both in the sample text and in the field
// width of the format word; the two must agree.
bool CRegisterGE::IsSignedFamily() const
{
    return m_DataType == TypeSigned || m_DataType == TypeFloat || m_DataType == TypeDouble;
}

bool CRegisterGE::UsesBuiltinFont() const
{
    return TextSizeHasBuiltinFont(m_Size);
}

int CRegisterGE::GetPixelHeight() const
{
    return TextPixelHeight(m_Size);
}

ElementTextFont CRegisterGE::TextFont() const
{
    return {kLargeFace, GetPixelHeight(), UsesBuiltinFont()};
}

void CRegisterGE::SetDataType(quint32 a_Type)
{
    m_DataType = a_Type;
    if (m_DataType == TypePassword)
        m_Grade = 0;
}

void CRegisterGE::SetFontSize(quint32 a_Size)
{
    m_Size = a_Size;
    RecalcSize();
}

quint32 CRegisterGE::GetFocusNumber() const
{
    if (!m_InputAllowed)
        return kNoFocus;
    return m_FocusNumber == kNoFocus ? 1 : m_FocusNumber;
}

// Unsigned and password fields return the same string and so can share one glyph list; the default
// branch serves the signed, float and double types.
QString CRegisterGE::GetCharSet() const
{
    switch (m_DataType) {
    case TypeUnsigned:
    case TypePassword:
        return QStringLiteral("*.0123456789");
    case TypeHex:
        return QStringLiteral("*0123456789ABCDEF");
    default:
        return QStringLiteral("*-.0123456789");
    }
}

// Numbers the places 1 to 9, then 0, across integer digits and decimals together. A signed field
// with 4 digits and 2 decimals gives "-1234.56"; with 0 digits and 2 decimals it gives "-0.12".
// Fill zero makes each digit 0, as in "-0000.00".
QString CRegisterGE::BuildSampleText() const
{
    if (m_DataType == TypePassword)
        return QString(m_DataWidth == WidthOneWord ? 5 : 10, u'*');
    if (m_DataType == TypeHex)
        return QString(m_Digits, u'F');
    QString digits;
    for (int i = 1; i <= m_Digits + m_Decimals; ++i)
        digits += QString::number(m_FillZero ? 0 : i < 10 ? i : i - 10);
    // With no integer digits the point comes from the "0." prefix below, so inserting it here too
    // would double it.
    if (m_Digits > 0 && m_Decimals > 0)
        digits.insert(m_Digits, u'.');
    QString text = IsSignedFamily() ? QStringLiteral("-") : QString();
    if (m_Digits == 0)
        text += QStringLiteral("0.");
    return text + digits;
}

void CRegisterGE::RecalcSize()
{
    m_Height = GetPixelHeight();
    m_Width = TextFont().TextWidth(BuildSampleText());
}

// Packs the format into one word. A new element (signed, 4 digits, no decimals, right-aligned)
// gives 0x05100001: field width 5 with the sign, the right-align bit, type 0 and one unit.
quint32 CRegisterGE::BuildFlags() const
{
    // Counts 32-bit words: this format word, plus two for the limits and two for the scale, so 5
    // with both on. It must match what Compile appends after the head.
    quint32 units = 1;
    if (m_LimitsOn)
        units += 2;
    if (m_ScalingOn)
        units += 2;
    // A password is stored as an unsigned number with the password bit set, so the type field
    // never holds TypePassword.
    const quint32 type = m_DataType == TypePassword ? TypeUnsigned : m_DataType;
    quint32 flags = units | (type & 0xF) << kTypeShift;
    if (m_ScalingOn)
        flags |= kScalingBit;
    if (m_DataType == TypePassword)
        flags |= kPasswordBit;
    if (m_InputAllowed)
        flags |= kInputBit;
    if (m_Reverse)
        flags |= kReverseBit;
    if (m_FillZero)
        flags |= kFillZeroBit;
    if (m_LimitsOn)
        flags |= kLimitsBit;
    if (m_DataWidth == WidthTwoWords)
        flags |= kTwoWordsBit;
    if (m_Align == AlignRight)
        flags |= kAlignRightBit;
    else if (m_Align == AlignCentre)
        flags |= kAlignCentreBit;
    if (m_KeepLevel)
        flags |= kKeepLevelBit;
    // Counts characters, not digits: the point, the sign and the lone leading 0 each take a place.
    // Signed with 4 digits and 2 decimals gives 4 + 2 + 1 + 1 = 8.
    quint32 fieldWidth = quint32(m_Digits) + m_Decimals;
    if (m_Decimals > 0)
        ++fieldWidth;
    if (IsSignedFamily())
        ++fieldWidth;
    if (m_Digits == 0)
        ++fieldWidth;
    flags |= (fieldWidth & 0xF) << kFieldWidthShift;
    flags |= (quint32(m_Decimals) & 0xF) << kDecimalsShift;
    return flags;
}

quint32 CRegisterGE::CompileLimit(double a_Value) const
{
    // TypeDouble is narrowed to single precision too, so each value takes one word whatever its
    // type.
    if (m_DataType == TypeFloat || m_DataType == TypeDouble) {
        const float single = float(a_Value);
        quint32 bits = 0;
        std::memcpy(&bits, &single, sizeof bits);
        return bits;
    }
    // NaN becomes 0 and the value is clamped before the cast, since converting an out-of-range
    // double to an integer is undefined. For example, -2.7 becomes -2 in a signed field and 0 in
    // an unsigned one.
    const double whole = std::isnan(a_Value) ? 0.0 : std::trunc(a_Value);
    if (m_DataType == TypeUnsigned || m_DataType == TypeHex)
        return quint32(std::clamp(whole, 0.0, 4294967295.0));
    return quint32(qint32(std::clamp(whole, -2147483648.0, 2147483647.0)));
}

// Reading must follow the writing order field by field. New fields go at the end of the list,
// under a higher kVersion and a version test, and m_Addr stays last for both directions.
void CRegisterGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_DataType << m_Digits << m_Decimals << m_DataWidth << m_FillZero << m_Size
           << m_InputAllowed << m_Grade << m_LimitsOn << m_InputUpper << m_InputLower << m_ScalingOn << m_ScaleUpper
           << m_ScaleLower << m_Align << m_KeepLevel;
    } else {
        DWORD version = 0;
        ar >> version >> m_DataType >> m_Digits >> m_Decimals >> m_DataWidth >> m_FillZero >> m_Size
            >> m_InputAllowed >> m_Grade >> m_LimitsOn >> m_InputUpper >> m_InputLower >> m_ScalingOn
            >> m_ScaleUpper >> m_ScaleLower;
        // Set before the version tests, so a version 1 file gets right alignment and no
        // keep-level, and a version 2 file only the latter.
        m_Align = AlignRight;
        m_KeepLevel = 0;
        if (version >= 2)
            ar >> m_Align;
        if (version >= 3)
            ar >> m_KeepLevel;
    }
    m_Addr.Serialize(ar);
}

CGraphElement* CRegisterGE::Clone() const
{
    auto* copy = new CRegisterGE;
    copy->CopyFrom(*this);
    return copy;
}

void CRegisterGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* source = dynamic_cast<const CRegisterGE*>(&a_Source);
    // A source of another class passes on only its base-class part; the register fields stay as
    // they are.
    if (!source)
        return;
    m_DataType = source->m_DataType;
    m_Digits = source->m_Digits;
    m_Decimals = source->m_Decimals;
    m_DataWidth = source->m_DataWidth;
    m_FillZero = source->m_FillZero;
    m_Size = source->m_Size;
    m_InputAllowed = source->m_InputAllowed;
    m_Grade = source->m_Grade;
    m_LimitsOn = source->m_LimitsOn;
    m_InputUpper = source->m_InputUpper;
    m_InputLower = source->m_InputLower;
    m_ScalingOn = source->m_ScalingOn;
    m_ScaleUpper = source->m_ScaleUpper;
    m_ScaleLower = source->m_ScaleLower;
    m_Align = source->m_Align;
    m_KeepLevel = source->m_KeepLevel;
    m_Addr.CopyFrom(source->m_Addr);
}

void CRegisterGE::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
}

void CRegisterGE::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

void CRegisterGE::Draw(QPainter& a_Painter)
{
    RecalcSize();
    if (m_Width > 0 && m_Height > 0)
        DrawBitmap(a_Painter, TextFont().Render(QSize(m_Width, m_Height), 0, BuildSampleText(), m_Reverse));
    CGraphElement::Draw(a_Painter);
}

void CRegisterGE::Compile(CByteArray& a_Image)
{
    RecalcSize();
    const quint32 listSlot =
        AppendElementRecordHead(a_Image, *this, {&m_Addr}, kAddrModeCyclic, kTextListBit).first();
    AppendU32LE(a_Image, BuildFlags());
    if (m_LimitsOn) {
        AppendU32LE(a_Image, CompileLimit(m_InputUpper));
        AppendU32LE(a_Image, CompileLimit(m_InputLower));
    }
    if (m_ScalingOn) {
        AppendU32LE(a_Image, CompileLimit(m_ScaleUpper));
        AppendU32LE(a_Image, CompileLimit(m_ScaleLower));
    }
    // SetGrade or a loaded file can still give a password field a grade after SetDataType cleared
    // it, so it is forced to 0 here. Otherwise grade 3 gives 1 + 3 * 1024 = 3073.
    const quint32 grade = m_DataType == TypePassword ? 0 : m_Grade;
    AppendU32LE(a_Image, 1 + (grade << kGradeShift));
    // The list is appended behind the finished record, so its offset is known only now and goes
    // into the slot kept from the head.
    PatchOffset(a_Image, listSlot, CompileCharSet(a_Image));
}

// One list per character set, size and font, shared by every such register.
quint32 CRegisterGE::CompileCharSet(CByteArray& a_Image)
{
    const QString charSet = GetCharSet();
    const QString face = UsesBuiltinFont() ? QString() : kLargeFace;
    const CompileKey key = MakeCompileKey(QStringLiteral("REGISTER_TEXT"), charSet, m_Size, face);
    return CompileStateList(a_Image, key, 1, [&](int) {
        return CompileFontText(a_Image, charSet, kLargeFace, GetPixelHeight(), kFontKindBuiltin);
    });
}
