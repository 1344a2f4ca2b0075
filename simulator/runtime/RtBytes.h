#pragma once

#include <cstdint>

// Little-endian values of records read in place.
inline uint16_t RtU16At(const uint8_t* a_Bytes)
{
    return uint16_t(a_Bytes[0] | a_Bytes[1] << 8);
}

inline uint32_t RtU32At(const uint8_t* a_Bytes)
{
    return uint32_t(a_Bytes[0]) | uint32_t(a_Bytes[1]) << 8 | uint32_t(a_Bytes[2]) << 16 |
           uint32_t(a_Bytes[3]) << 24;
}
