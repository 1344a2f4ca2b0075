/*
 * Decodes a 12-byte address record and derives from it the sizes, ranges and keys of the data it
 * names. The record stays in its stored little-endian form, and the getters and setters work on
 * those bytes directly. Length counts elements, or bits for a bit address, while Step gives the
 * bytes behind one address, so the range functions convert between the two. The conversion
 * functions change a caller's buffer in place as the record's flags ask.
 */
#include "RtAddress.h"

#include <algorithm>
#include <cstring>

// A null record leaves all bytes zero.
CRtAddress::CRtAddress(const uint8_t* a_Record)
{
    if (a_Record)
        std::memcpy(m_Bytes.data(), a_Record, kSize);
}

uint32_t CRtAddress::Address() const
{
    return uint32_t(m_Bytes[8]) | uint32_t(m_Bytes[9]) << 8 | uint32_t(m_Bytes[10]) << 16 |
           uint32_t(m_Bytes[11]) << 24;
}

void CRtAddress::SetLength(uint32_t a_Length)
{
    m_Bytes[6] = uint8_t(a_Length);
    m_Bytes[7] = uint8_t(a_Length >> 8);
}

void CRtAddress::SetAddress(uint32_t a_Address)
{
    for (int i = 0; i < 4; ++i)
        m_Bytes[size_t(8 + i)] = uint8_t(a_Address >> (8 * i));
}

// Bits are rounded up to whole bytes: 9 bits take 2.
uint32_t CRtAddress::ByteLength() const { return IsBit() ? (Length() + 7) / 8 : Length() * ElementSize(); }

uint32_t CRtAddress::BitLength() const { return IsBit() ? Length() : ByteLength() * 8; }

// Inclusive. Two 2-byte elements at 100 with a step of 2 end at 101; with a step of 1 they cover
// four addresses and end at 103.
uint32_t CRtAddress::LastAddress() const
{
    if (IsBit())
        return Address() + Length() - 1;
    const uint32_t step = Step();
    return Address() + (step ? ByteLength() / step : 0) - 1;
}

uint32_t CRtAddress::BytesToEnd(uint32_t a_From) const
{
    const uint32_t last = LastAddress();
    if (a_From < Address() || a_From > last)
        return 0;
    // Bits from a_From to the end, rounded up: with 9 left the difference is 8, and (8 + 8) / 8
    // gives 2 bytes.
    return IsBit() ? (last - a_From + 8) / 8 : Step() * (last - a_From + 1);
}

RangeKey CRtAddress::Key() const
{
    RangeKey key;
    // The low bit keeps bit and word ranges of the same area code apart.
    key.area = uint32_t(Port()) << 24 | uint32_t(Station()) << 16 | uint32_t(AreaCode()) << 8 | (IsBit() ? 1 : 0);
    key.start = Address();
    key.length = Step() ? ByteLength() / Step() : Length();
    return key;
}

// Packs the fields in another order than Key() and without the bit marker, so the two values must
// not be compared.
uint32_t CRtAddress::AreaKey() const
{
    return uint32_t(AreaCode()) | uint32_t(Port()) << 8 | uint32_t(Station()) << 16;
}

void CRtAddress::ToHostOrder(uint8_t* a_Bytes, uint32_t a_N, bool a_Swap) const
{
    if (ReverseBytes())
        std::reverse(a_Bytes, a_Bytes + a_N);
    // Exchanges the halves after the reversal: bytes 1 2 3 4 become 3 4 1 2.
    if (a_Swap && ElementSize() == 2 && ByteLength() == 4 && a_N >= 4) {
        std::swap(a_Bytes[0], a_Bytes[2]);
        std::swap(a_Bytes[1], a_Bytes[3]);
    }
}

// Reverses within each element and not across the whole value; a trailing part shorter than an
// element stays as it is.
void CRtAddress::SwapEachElement(uint8_t* a_Bytes, uint32_t a_N) const
{
    const uint32_t size = ElementSize();
    if (!ReverseBytes() || size < 2)
        return;
    for (uint32_t at = 0; at + size <= a_N; at += size)
        std::reverse(a_Bytes + at, a_Bytes + at + size);
}

void CRtAddress::FromBcd(uint8_t* a_Bytes, uint32_t a_N) const
{
    if (!IsBcd())
        return;
    // Eight bytes hold 16 decimal digits, which still fit in 64 bits.
    const uint32_t n = std::min<uint32_t>(std::min(a_N, ByteLength()), 8);
    uint64_t value = 0, scale = 1;
    // Lowest digit first: bytes 34 12 (hex) give 4 + 30 + 200 + 1000 = 1234, written back as D2
    // 04.
    for (uint32_t i = 0; i < n; ++i)
        for (int nibble : {a_Bytes[i] & 0x0F, a_Bytes[i] >> 4}) {
            value += uint64_t(nibble) * scale;
            scale *= 10;
        }
    for (uint32_t i = 0; i < n; ++i)
        a_Bytes[i] = uint8_t(value >> (8 * i));
}

void CRtAddress::ToBcd(uint8_t* a_Bytes, uint32_t a_N) const
{
    if (!IsBcd())
        return;
    const uint32_t n = std::min<uint32_t>(std::min(a_N, ByteLength()), 8);
    uint64_t value = 0;
    for (uint32_t i = 0; i < n; ++i)
        value |= uint64_t(a_Bytes[i]) << (8 * i);
    // Digits that do not fit are dropped: 12345 in two bytes becomes 45 23 (hex), which reads as
    // 2345.
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t low = uint8_t(value % 10);
        value /= 10;
        const uint8_t high = uint8_t(value % 10);
        value /= 10;
        a_Bytes[i] = uint8_t(high << 4 | low);
    }
}
