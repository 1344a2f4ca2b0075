/*
 * Turns text into numbers and numbers into text for the four data modes. Parsing runs in two
 * stages: ParseDigits collects the sign and a 64-bit magnitude without regard to the target type,
 * then SignedSaturating or WcsToULong fits them to the range of the result. The two
 * ParseByDataMode functions share Parse and differ only in how they report a hexadecimal value of
 * all ones. Formatting goes the other way and works on the low 32 bits alone. No state is kept
 * between calls.
 */
#include "DataModeText.h"

#include <limits>

namespace {

// Digits of a number as the C library's conversions read it: the sign, and
// the magnitude (clamped once it passes 64 bits).
struct ParsedDigits
{
    bool m_Negative = false;
    quint64 m_Magnitude = 0;
    bool m_TooLarge = false; // passed 64 bits
};

bool IsCSpace(QChar a_Char)
{
    const char16_t c = a_Char.unicode();
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Gives 99 for a character that is neither an ASCII digit nor letter. That lies above every base
// up to 36, so the digit loop stops there.
int DigitValue(QChar a_Char)
{
    const char16_t c = a_Char.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return 99;
}

ParsedDigits ParseDigits(const QString& a_Text, int a_Base)
{
    ParsedDigits result;
    qsizetype i = 0;
    const qsizetype n = a_Text.size();
    while (i < n && IsCSpace(a_Text[i]))
        ++i;
    if (i < n && (a_Text[i] == u'+' || a_Text[i] == u'-'))
        result.m_Negative = a_Text[i++] == u'-';
    // The prefix is skipped only when a hexadecimal digit follows it: "0x1F" is read as 1F, while
    // "0xg" stops at the x and gives 0.
    if (a_Base == 16 && i + 2 < n && a_Text[i] == u'0' && (a_Text[i + 1] == u'x' || a_Text[i + 1] == u'X')
        && DigitValue(a_Text[i + 2]) < 16)
        i += 2;
    const quint64 limit = std::numeric_limits<quint64>::max();
    for (; i < n; ++i) {
        const int digit = DigitValue(a_Text[i]);
        if (digit >= a_Base)
            break;
        // Tested before multiplying, because the product itself could wrap. In base 10 with digit
        // 6 the largest magnitude that still passes is 1844674407370955160. Once the flag is set
        // the magnitude means nothing, so callers look at the flag as well.
        if (result.m_Magnitude > (limit - static_cast<quint64>(digit)) / static_cast<quint64>(a_Base))
            result.m_TooLarge = true;
        else
            result.m_Magnitude = result.m_Magnitude * static_cast<quint64>(a_Base) + static_cast<quint64>(digit);
    }
    return result;
}

// A signed conversion that saturates at [-(a_MaxPositive + 1), a_MaxPositive].
qint64 SignedSaturating(const ParsedDigits& a_Digits, quint64 a_MaxPositive)
{
    if (a_Digits.m_Negative) {
        // The negative side reaches one further than the positive one: with 0x7FFFFFFF,
        // "-2147483648" passes unchanged and "-2147483649" stops at -2147483648. Subtracting 1
        // last keeps the 64-bit limit from overflowing.
        if (a_Digits.m_TooLarge || a_Digits.m_Magnitude > a_MaxPositive + 1)
            return -static_cast<qint64>(a_MaxPositive) - 1;
        // Negated while still unsigned, since a magnitude of 2^63 has no positive qint64 to
        // negate.
        return static_cast<qint64>(0 - a_Digits.m_Magnitude);
    }
    if (a_Digits.m_TooLarge || a_Digits.m_Magnitude > a_MaxPositive)
        return static_cast<qint64>(a_MaxPositive);
    return static_cast<qint64>(a_Digits.m_Magnitude);
}

qint64 Parse(const QString& a_Text, quint32 a_Mode, bool a_MarkAllOnes)
{
    switch (a_Mode) {
    case DataModeOct:
        return WcsToLong(a_Text, 8);
    case DataModeDec:
    case DataModeDecSigned:
        return WToI64(a_Text);
    case DataModeHex: {
        const quint32 value = WcsToULong(a_Text, 16);
        // The mark lies one above the 32-bit range, so no ordinary result equals it. Clamped input
        // and "-1" arrive here as 0xFFFFFFFF too and are marked alike.
        if (a_MarkAllOnes && value == 0xFFFFFFFFu)
            return 0x100000000LL;
        return value;
    }
    default:
        return 0;
    }
}

} // namespace

qint32 WcsToLong(const QString& a_Text, int a_Base)
{
    return static_cast<qint32>(SignedSaturating(ParseDigits(a_Text, a_Base), 0x7FFFFFFF));
}

quint32 WcsToULong(const QString& a_Text, int a_Base)
{
    const ParsedDigits digits = ParseDigits(a_Text, a_Base);
    if (digits.m_TooLarge || digits.m_Magnitude > 0xFFFFFFFFu)
        return 0xFFFFFFFFu;
    const quint32 value = static_cast<quint32>(digits.m_Magnitude);
    // A minus sign wraps modulo 2^32, so "-1" gives 0xFFFFFFFF. The range check above sees the
    // magnitude only.
    return digits.m_Negative ? 0u - value : value;
}

qint64 WToI64(const QString& a_Text)
{
    return SignedSaturating(ParseDigits(a_Text, 10), 0x7FFFFFFFFFFFFFFFull);
}

qint32 WToI(const QString& a_Text)
{
    return static_cast<qint32>(SignedSaturating(ParseDigits(a_Text, 10), 0x7FFFFFFF));
}

qint64 ParseByDataMode(const QString& a_Text, quint32 a_Mode)
{
    return Parse(a_Text, a_Mode, true);
}

qint64 ParseByDataModeRaw(const QString& a_Text, quint32 a_Mode)
{
    return Parse(a_Text, a_Mode, false);
}

QString FormatByDataMode(qint64 a_Value, quint32 a_Mode)
{
    // The upper half is dropped: the marked value 0x100000000 is written as 0, and -1 in
    // hexadecimal as FFFFFFFF.
    const quint32 low = static_cast<quint32>(a_Value);
    switch (a_Mode) {
    case DataModeOct: return QString::number(low, 8);
    case DataModeDec: return QString::number(low);
    case DataModeHex: return QString::number(low, 16).toUpper();
    case DataModeDecSigned: return QString::number(static_cast<qint32>(low));
    default: return QString();
    }
}

QString FormatWithRadixMark(qint64 a_Value, quint32 a_Mode)
{
    switch (a_Mode) {
    case DataModeOct: return QLatin1Char('0') + FormatByDataMode(a_Value, a_Mode);
    case DataModeHex: return FormatByDataMode(a_Value, a_Mode) + QLatin1Char('H');
    default: return FormatByDataMode(a_Value, a_Mode);
    }
}

QString MakeDigitMask(quint32 a_Mode, qint64 a_Max)
{
    // An unknown mode counts as decimal: its own value as a base could be 0
    // or 1, and no letter stands for it in the address editor.
    quint64 base = 10;
    QChar letter = u'D';
    switch (a_Mode) {
    case DataModeOct: base = 8; letter = u'O'; break;
    case DataModeHex: base = 16; letter = u'H'; break;
    default: break;
    }
    int digits = 1;
    if (a_Max > 0) {
        const quint64 max = static_cast<quint64>(a_Max);
        for (quint64 power = base; power <= max; power *= base) {
            ++digits;
            // Stops before a multiplication that would pass max, which also keeps power from
            // wrapping near the top of 64 bits. For 255 in base 16, power 16 makes two digits, and
            // 16 > 255 / 16 = 15 ends the loop.
            if (power > max / base)
                break;
        }
    }
    return QString(digits, letter);
}
