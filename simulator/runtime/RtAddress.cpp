#include "RtAddress.h"

#include <cstring>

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

uint32_t CRtAddress::ByteLength() const { return IsBit() ? (Length() + 7) / 8 : Length() * ElementSize(); }

uint32_t CRtAddress::BitLength() const { return IsBit() ? Length() : ByteLength() * 8; }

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
    return IsBit() ? (last - a_From + 8) / 8 : Step() * (last - a_From + 1);
}

RangeKey CRtAddress::Key() const
{
    RangeKey key;
    key.area = uint32_t(Port()) << 24 | uint32_t(Station()) << 16 | uint32_t(AreaCode()) << 8 | (IsBit() ? 1 : 0);
    key.start = Address();
    key.length = Step() ? ByteLength() / Step() : Length();
    return key;
}

uint32_t CRtAddress::AreaKey() const
{
    return uint32_t(AreaCode()) | uint32_t(Port()) << 8 | uint32_t(Station()) << 16;
}
