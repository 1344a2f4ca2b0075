/*
 * Turns raw host-order values into display text and entered text back into values, as the flag
 * word directs. Format and Parse pick the integer or the floating path by type; both paths map
 * linearly between the PLC range (values 1 and 2, upper first) and the shown range (values 3 and
 * 4, upper first) when scaling is on. Formatted numbers end in FitWidth, which pads them or
 * replaces them with stars. Parsing checks the entry in shown units before it scales back, so the
 * limits apply to what the user typed.
 */
#include "RtValueFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kValueCount = 4;

// Fixed-point text of a floating value with a_Decimals places, in the "C"
// form whatever the locale; grows its buffer as a large value needs.
template <class Float>
std::string FixedText(Float a_Value, int a_Decimals)
{
    std::string text(32, '\0');
    for (;;) {
        const auto result = std::to_chars(text.data(), text.data() + text.size(), a_Value, std::chars_format::fixed,
                                          a_Decimals);
        if (result.ec == std::errc()) {
            text.resize(size_t(result.ptr - text.data()));
            return text;
        }
        // to_chars reports an error when the text does not fit; a large double can need over 300
        // digits, so the buffer doubles until it does.
        text.resize(text.size() * 2);
    }
}

// The whole text read as a number of the given base; false when any part of
// it is not.
template <class Number>
bool ReadWhole(const std::string& a_Text, Number& a_Value, int a_Base)
{
    if (a_Text.empty())
        return false;
    const char* end = a_Text.data() + a_Text.size();
    const auto result = std::from_chars(a_Text.data(), end, a_Value, a_Base);
    // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
    // check on the end pointer.
    return result.ec == std::errc() && result.ptr == end;
}

template <class Float>
bool ReadWholeFloat(const std::string& a_Text, Float& a_Value)
{
    if (a_Text.empty())
        return false;
    const char* end = a_Text.data() + a_Text.size();
    const auto result = std::from_chars(a_Text.data(), end, a_Value, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", which the last test refuses.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(a_Value);
}

std::string HexText(uint64_t a_Value)
{
    // Sixteen digits hold any 64-bit value in hex, so the conversion cannot run out of room.
    std::string text(16, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), a_Value, 16);
    text.resize(size_t(result.ptr - text.data()));
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return char(std::toupper(c)); });
    return text;
}

} // namespace

CRtValueFormat::CRtValueFormat(const uint8_t* a_Record, uint32_t a_Size)
{
    if (a_Size >= 4)
        std::memcpy(&m_Flags, a_Record, 4);
    // Value n ends at byte 8 + 4n, so a 12-byte record fills two values and the others stay 0.
    for (uint32_t n = 0; n < kValueCount && 8 + 4 * n <= a_Size; ++n)
        std::memcpy(&m_Values[n], a_Record + 4 + 4 * n, 4);
}

int32_t CRtValueFormat::IntValue(int a_N) const { return int32_t(m_Values[a_N]); }

float CRtValueFormat::FloatValue(int a_N) const
{
    float value = 0;
    std::memcpy(&value, &m_Values[a_N], sizeof value);
    return value;
}

uint32_t CRtValueFormat::ValueSize() const
{
    switch (GetType()) {
    case kSigned:
    case kUnsigned:
    case kHex:
        return Is32Bit() ? 4 : 2;
    case kFloat:
        return 4;
    case kDouble:
        return 8;
    default:
        return 0;
    }
}

bool CRtValueFormat::Format(const uint8_t* a_Value, std::string& a_Text) const
{
    // The password flag is separate from the type: it hides the text here without reading a_Value,
    // while Parse still goes by the type.
    if (IsPassword()) {
        a_Text.assign(Width(), '*');
        return true;
    }
    switch (GetType()) {
    case kSigned:
    case kUnsigned:
    case kHex:
        return FormatInteger(a_Value, a_Text);
    case kFloat:
    case kDouble:
        return FormatFloat(a_Value, a_Text);
    default:
        a_Text.clear();
        return true;
    }
}

// Values 1-4 as numbers of the integer types: signed for the signed type,
// unsigned for the others.
namespace {
// The raw word 0xFFFFFFFF becomes -1 when signed and 4294967295 otherwise.
int64_t AsTyped(uint32_t a_Raw, bool a_Signed) { return a_Signed ? int64_t(int32_t(a_Raw)) : int64_t(a_Raw); }
} // namespace

bool CRtValueFormat::FormatInteger(const uint8_t* a_Value, std::string& a_Text) const
{
    const bool isSigned = GetType() == kSigned;
    int64_t v = 0;
    if (Is32Bit()) {
        uint32_t raw = 0;
        std::memcpy(&raw, a_Value, 4);
        v = AsTyped(raw, isSigned);
    } else {
        const uint16_t raw = uint16_t(a_Value[0] | a_Value[1] << 8);
        v = isSigned ? int64_t(int16_t(raw)) : int64_t(raw);
    }
    if (IsScaled()) {
        const int64_t v1 = AsTyped(m_Values[0], isSigned), v2 = AsTyped(m_Values[1], isSigned);
        const int64_t v3 = AsTyped(m_Values[2], isSigned), v4 = AsTyped(m_Values[3], isSigned);
        // At least 1, so that equal or reversed bounds cannot cause a division by zero.
        const int64_t plcRange = std::max<int64_t>(v1 - v2, 1);
        const int64_t shownRange = std::max<int64_t>(v3 - v4, 1);
        // Adding half the PLC range rounds to the nearest number for values from v2 upwards. With
        // PLC range 0 to 1000 and shown range 0 to 100, 455 gives (45500 + 500) / 1000 = 46.
        v = (shownRange * (v - v2) + plcRange / 2) / plcRange + v4;
    }
    if (GetType() == kHex)
        a_Text = HexText(uint64_t(v) & (Is32Bit() || IsScaled() ? 0xFFFFFFFFu : 0xFFFFu));
    else
        a_Text = std::to_string(v);

    const uint32_t decimals = Decimals();
    if (decimals > 0 && a_Text.find('.') == std::string::npos) {
        const size_t sign = a_Text[0] == '-' ? 1 : 0;
        // Zeros are added until a digit stands before the point: -5 with 2 decimals becomes -005,
        // then -0.05.
        if (a_Text.size() - sign <= decimals)
            a_Text.insert(sign, decimals + 1 - (a_Text.size() - sign), '0');
        a_Text.insert(a_Text.size() - decimals, 1, '.');
    }
    return FitWidth(a_Text);
}

bool CRtValueFormat::FormatFloat(const uint8_t* a_Value, std::string& a_Text) const
{
    double v = 0;
    if (GetType() == kDouble) {
        std::memcpy(&v, a_Value, sizeof v);
    } else {
        float single = 0;
        std::memcpy(&single, a_Value, sizeof single);
        v = single;
    }
    if (IsScaled()) {
        const double plcRange = std::max<double>(FloatValue(0) - FloatValue(1), 0.00001);
        const double shownRange = std::max<double>(FloatValue(2) - FloatValue(3), 0.00001);
        // Scaled floating values move in whole steps from value 4. With PLC range 0 to 100 and
        // shown range 0 to 10, 37 gives (50 + 370) / 100 = 4.2, cut to 4.
        v = std::trunc((plcRange * 0.5 + shownRange * (v - FloatValue(1))) / plcRange) + FloatValue(3);
    }
    if (!std::isfinite(v)) {
        // One star more than the width sends FitWidth down its overflow path, which also puts the
        // point in place.
        a_Text.assign(Width() + 1, '*');
        FitWidth(a_Text);
        return false;
    }
    a_Text = GetType() == kDouble ? FixedText(v, int(Decimals())) : FixedText(float(v), int(Decimals()));
    return FitWidth(a_Text);
}

// Leading zeros up to the width; a text still too long becomes stars (with
// the point kept in its place).
bool CRtValueFormat::FitWidth(std::string& a_Text) const
{
    const size_t width = Width();
    // The width counts sign and point, and zeros go after a minus: -42 at width 5 becomes -0042.
    if (FillZero() && a_Text.size() < width)
        a_Text.insert(a_Text[0] == '-' ? 1 : 0, width - a_Text.size(), '0');
    if (a_Text.size() <= width)
        return true;
    a_Text.assign(width, '*');
    // Width 6 with 2 decimals gives ***.**; the test against the width keeps the index from going
    // below zero.
    if (Decimals() > 0 && Decimals() < width)
        a_Text[width - Decimals() - 1] = '.';
    return false;
}

bool CRtValueFormat::Parse(const std::string& a_Text, uint8_t* a_Value) const
{
    switch (GetType()) {
    case kSigned:
    case kUnsigned:
    case kHex:
        return ParseInteger(a_Text, a_Value);
    case kFloat:
    case kDouble:
        return ParseFloat(a_Text, a_Value);
    default:
        return false;
    }
}

bool CRtValueFormat::ParseInteger(const std::string& a_Text, uint8_t* a_Value) const
{
    std::string digits = a_Text;
    std::string fraction;
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        fraction = digits.substr(point + 1);
        digits.erase(point);
        if (fraction.find_first_not_of("0123456789") != std::string::npos)
            return false;
    }
    // The fraction is padded or cut to the configured decimals and joined to the digits, the
    // inverse of the point that FormatInteger inserts. With 2 decimals, 12.5 becomes 1250, 12
    // becomes 1200 and 12.567 becomes 1256.
    fraction.resize(Decimals(), '0');
    digits += fraction;

    const bool isSigned = GetType() == kSigned;
    int64_t v = 0;
    if (GetType() == kHex) {
        uint32_t hex = 0;
        if (!ReadWhole(digits, hex, 16))
            return false;
        v = hex;
    } else if (isSigned) {
        int32_t value = 0;
        if (!ReadWhole(digits, value, 10))
            return false;
        v = value;
    } else {
        uint32_t value = 0;
        // For an unsigned target from_chars takes no minus sign, so a negative entry fails here,
        // as does one above 32 bits.
        if (!ReadWhole(digits, value, 10))
            return false;
        v = value;
    }
    const int64_t v1 = AsTyped(m_Values[0], isSigned), v2 = AsTyped(m_Values[1], isSigned);
    if (IsScaled()) {
        const int64_t v3 = AsTyped(m_Values[2], isSigned), v4 = AsTyped(m_Values[3], isSigned);
        if (v < v4 || v > v3)
            return false;
        const int64_t plcRange = std::max<int64_t>(v1 - v2, 1);
        const int64_t shownRange = std::max<int64_t>(v3 - v4, 1);
        // The inverse of the scaling in FormatInteger, with the ranges exchanged. With the ranges
        // 0 to 1000 and 0 to 100, an entry of 46 gives (46000 + 50) / 100 = 460, so a value shown
        // and entered again may differ from the first one.
        v = (plcRange * (v - v4) + shownRange / 2) / shownRange + v2;
    } else if (HasLimits() && (v < v2 || v > v1)) {
        return false;
    }
    // The variable's own width and sign.
    const int64_t low = isSigned ? (Is32Bit() ? INT32_MIN : INT16_MIN) : 0;
    const int64_t high = isSigned ? (Is32Bit() ? INT32_MAX : INT16_MAX) : (Is32Bit() ? UINT32_MAX : UINT16_MAX);
    // Needed after scaling too, as the PLC range comes from 32-bit values and may exceed a 16-bit
    // variable.
    if (v < low || v > high)
        return false;
    const uint32_t raw = uint32_t(v);
    // Four bytes are copied for 16-bit types as well, so a_Value needs room for four.
    std::memcpy(a_Value, &raw, 4);
    return true;
}

bool CRtValueFormat::ParseFloat(const std::string& a_Text, uint8_t* a_Value) const
{
    double v = 0;
    if (!ReadWholeFloat(a_Text, v))
        return false;
    // The limits are stored as single floats: compare at that precision, so
    // a field accepts its own limit.
    const float shown = float(v);
    if (IsScaled()) {
        if (shown < FloatValue(3) || shown > FloatValue(2))
            return false;
        const double plcRange = std::max<double>(FloatValue(0) - FloatValue(1), 0.00001);
        const double shownRange = std::max<double>(FloatValue(2) - FloatValue(3), 0.00001);
        // As in FormatFloat, the result moves in whole steps, here from value 2.
        v = std::trunc((shownRange * 0.5 + plcRange * (v - FloatValue(3))) / shownRange) + FloatValue(1);
    } else if (HasLimits() && (shown < FloatValue(1) || shown > FloatValue(0))) {
        return false;
    }
    if (GetType() == kDouble) {
        std::memcpy(a_Value, &v, sizeof v);
        return true;
    }
    // The entry was read as a double, so it may be finite and still too large for a float.
    if (std::fabs(v) > double(std::numeric_limits<float>::max()))
        return false;
    const float single = float(v);
    std::memcpy(a_Value, &single, sizeof single);
    return true;
}
