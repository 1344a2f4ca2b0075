#pragma once

#include "Types.h"

#include <QtGlobal>

// Bit-order reversal (bit 0 becomes bit 7) and inversion of bitmap bytes.
BYTE ReverseBits(BYTE a_Value);
void ReverseByteBits(BYTE* a_Bytes, qsizetype a_Count);
BYTE InvertByte(BYTE a_Value);
void InvertBytes(BYTE* a_Bytes, qsizetype a_Count);
