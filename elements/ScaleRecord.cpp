/*
 * Encodes a scale range as three little-endian words, both limits going through ScaleValueBits
 * with the same data type.
 */
#include "ScaleRecord.h"

#include "ByteBuffer.h"

#include <bit>
#include <cmath>

namespace {
constexpr quint8 kRangeRecordUnits = 3;
constexpr quint32 kTwoWordsBit = 0x40000;
constexpr double kTwoTo32 = 4294967296.0;
} // namespace

quint32 ScaleValueBits(double a_Value, quint32 a_DataType)
{
    if (a_DataType == kScaleFloat || a_DataType == kScaleDouble)
        return std::bit_cast<quint32>(float(a_Value));
    if (!std::isfinite(a_Value))
        return 0;
    // Brings the value into 0..2^32 - 1, since converting a double outside that range to quint32
    // is undefined; -1 becomes 4294967295.
    double wrapped = std::fmod(std::trunc(a_Value), kTwoTo32);
    if (wrapped < 0)
        wrapped += kTwoTo32;
    return quint32(wrapped);
}

void AppendRangeRecord(CByteArray& a_Image, quint32 a_DataType, quint32 a_DataWidth, quint32 a_Direction,
                       double a_FullScale, double a_ZeroScale)
{
    // Direction 2 with type 3 gives 0x2303, or 0x42303 for two-word values.
    quint32 first = kRangeRecordUnits + ((((a_Direction & 0x0F) << 4) + (a_DataType & 0x0F)) << 8);
    if (a_DataWidth == 1)
        first += kTwoWordsBit;
    AppendU32LE(a_Image, first);
    AppendU32LE(a_Image, ScaleValueBits(a_FullScale, a_DataType));
    AppendU32LE(a_Image, ScaleValueBits(a_ZeroScale, a_DataType));
}
