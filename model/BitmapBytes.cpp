/*
 * Reverses or inverts bitmap bytes, singly or in place over a buffer; a count of 0 changes
 * nothing.
 */
#include "BitmapBytes.h"

namespace {

constexpr BYTE kBitMasks[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

} // namespace

BYTE ReverseBits(BYTE a_Value)
{
    BYTE result = 0;
    // Bit i goes to bit 7 - i: 0x13 (bits 0, 1, 4) becomes 0xC8 (bits 7, 6, 3).
    for (int i = 0; i < 8; ++i) {
        if (a_Value & kBitMasks[i])
            result |= kBitMasks[7 - i];
    }
    return result;
}

void ReverseByteBits(BYTE* a_Bytes, qsizetype a_Count)
{
    for (qsizetype i = 0; i < a_Count; ++i)
        a_Bytes[i] = ReverseBits(a_Bytes[i]);
}

BYTE InvertByte(BYTE a_Value)
{
    return static_cast<BYTE>(~a_Value);
}

void InvertBytes(BYTE* a_Bytes, qsizetype a_Count)
{
    for (qsizetype i = 0; i < a_Count; ++i)
        a_Bytes[i] = InvertByte(a_Bytes[i]);
}
