/*
 * Turns a raw value into a position on a scale described by a range record. ScaleToLength reads
 * the type from the flag word and picks integer or floating arithmetic; both take the offset above
 * the minimum, round it and pass it through Clamp, so the result is a valid index. Nothing is kept
 * between calls, so the full record is needed each time.
 */
#include "RtRangeRecord.h"

#include "RtBytes.h"
#include "RtValueFormat.h"

#include <cmath>
#include <cstring>

namespace RtRange {

namespace {

constexpr uint32_t kTwoWordsBit = 1u << 18;
constexpr double kSmallestFloatSpan = 0.00001;

uint32_t FlagWord(const uint8_t* a_Record)
{
    return RtU32At(a_Record);
}

float FloatAt(const uint8_t* a_Bytes)
{
    const uint32_t bits = RtU32At(a_Bytes);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool IsWide(const uint8_t* a_Record)
{
    return FlagWord(a_Record) & kTwoWordsBit;
}

int Clamp(double a_X, int a_N)
{
    if (!(a_X >= 0))  // also NaN
        return 0;
    // Compared as a double before the conversion, because converting a double outside the range of
    // int is undefined.
    if (a_X >= a_N)
        return a_N - 1;
    return int(a_X);
}

int ScaleInteger(const uint8_t* a_Record, const uint8_t* a_Value, int a_N)
{
    const uint32_t type = Type(a_Record);
    const bool wide = IsWide(a_Record);
    int64_t value = 0, maximum = 0, minimum = 0;
    if (type == kSigned) {
        // The value is sign-extended from its own width while the limits are 32-bit in either
        // case: a 16-bit 0xFFFF is -1 here and 65535 in the unsigned branch.
        value = wide ? int64_t(int32_t(RtU32At(a_Value))) : int64_t(int16_t(RtU16At(a_Value)));
        maximum = int32_t(RtU32At(a_Record + 4));
        minimum = int32_t(RtU32At(a_Record + 8));
    } else {
        value = wide ? int64_t(RtU32At(a_Value)) : int64_t(RtU16At(a_Value));
        maximum = RtU32At(a_Record + 4);
        minimum = RtU32At(a_Record + 8);
    }
    const int64_t range = maximum - minimum > 0 ? maximum - minimum : 1;
    const int64_t offset = value - minimum;
    if (offset < 0)
        return 0;
    // Adding half the range rounds to nearest. With limits 0 and 100 and a_N 50, value 33 gives
    // (1650 + 50) / 100 = 17, and value 100 gives 50, which Clamp lowers to 49.
    return Clamp(double((int64_t(a_N) * offset + range / 2) / range), a_N);
}

int ScaleFloating(const uint8_t* a_Record, const uint8_t* a_Value, int a_N)
{
    double value = 0;
    if (Type(a_Record) == kFloat) {
        value = FloatAt(a_Value);
    } else {
        std::memcpy(&value, a_Value, sizeof value);
    }
    const double maximum = FloatAt(a_Record + 4);
    const double minimum = FloatAt(a_Record + 8);
    double range = maximum - minimum;
    // Written as a negation so that a NaN span, like equal or reversed limits, takes the smallest
    // span and the division below never meets zero.
    if (!(range >= kSmallestFloatSpan))
        range = kSmallestFloatSpan;
    if (std::isnan(value))
        value = 0;
    return Clamp(std::trunc((range * 0.5 + a_N * (value - minimum)) / range), a_N);
}

} // namespace

uint32_t Type(const uint8_t* a_Record)
{
    return (FlagWord(a_Record) >> 8) & 0x0F;
}

uint32_t Direction(const uint8_t* a_Record)
{
    return (FlagWord(a_Record) >> 12) & 0x03;
}

// The range record has the flag word of a value format.
uint32_t ValueSize(const uint8_t* a_Record)
{
    return CRtValueFormat(a_Record, kRecordSize).ValueSize();
}

int ScaleToLength(const uint8_t* a_Record, const uint8_t* a_Value, int a_N)
{
    if (a_N <= 0)
        return 0;
    switch (Type(a_Record)) {
    case kSigned:
    case kUnsigned:
    case kHex:
        return ScaleInteger(a_Record, a_Value, a_N);
    case kFloat:
    case kDouble:
        return ScaleFloating(a_Record, a_Value, a_N);
    default:
        return 0;
    }
}

} // namespace RtRange
