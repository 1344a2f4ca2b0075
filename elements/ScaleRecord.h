#pragma once

#include <QtGlobal>

class CByteArray;

// The range record of the bar and of a trend's curve, 12 bytes: a first word
// (size 3 in 4-byte units in byte 0, the data type in the low nibble of
// byte 1, bit 18 set for two-word values; the bar adds its direction in the
// high nibble of byte 1), then the full-scale and the zero-scale value.

// Data types of the bar and the trend.
enum ScaleDataType : quint32 {
    kScaleSigned = 0,
    kScaleUnsigned = 1,
    kScaleHex = 2,
    kScaleFloat = 3,
    kScaleDouble = 4,
};

// A scale value as the panel reads it: the float32 bits for the floating
// types; otherwise the value truncated toward zero and written modulo 2^32
// (so 4294967295 of an unsigned two-word range is FF FF FF FF and -1 of a
// signed one is too); a value that is not a number writes 0.
quint32 ScaleValueBits(double a_Value, quint32 a_DataType);

// Appends the 12-byte range record; a_Direction is 0 for a trend's curve.
void AppendRangeRecord(CByteArray& a_Image, quint32 a_DataType, quint32 a_DataWidth, quint32 a_Direction,
                       double a_FullScale, double a_ZeroScale);
