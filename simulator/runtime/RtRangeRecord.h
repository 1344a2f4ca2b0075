#pragma once

#include <cstdint>

// The 12-byte range record of the bar and of a trend's curves: a flag word
// (size in 4-byte units in bits 0-7, the value type in bits 8-11, the bar's
// direction in bits 12-13, 32-bit integers in bit 18), the maximum at byte 4
// and the minimum at byte 8 (32-bit integers, read unsigned for the unsigned
// and hexadecimal types, or 32-bit floats).
namespace RtRange {

enum ValueType : uint32_t { kSigned = 0, kUnsigned = 1, kHex = 2, kFloat = 3, kDouble = 4 };
constexpr uint32_t kRecordSize = 12;

uint32_t Type(const uint8_t* a_Record);
uint32_t Direction(const uint8_t* a_Record);

// Bytes of one value: 4 for the integer types with the 32-bit bit, else 2;
// 4 for floats, 8 for doubles; 0 for any other type.
uint32_t ValueSize(const uint8_t* a_Record);

// The value's place in 0 .. a_N - 1 between minimum and maximum, rounded to
// the nearest step: below the minimum gives 0, at or above the maximum
// a_N - 1. A span of zero or less counts as the smallest step (1, or 0.00001
// for the floating types); the arithmetic is 64-bit, and a value that is not
// a number counts as 0. a_Value holds ValueSize bytes, little-endian.
int ScaleToLength(const uint8_t* a_Record, const uint8_t* a_Value, int a_N);

} // namespace RtRange
