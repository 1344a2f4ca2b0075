#pragma once

#include "RtRangeTree.h"

#include <array>
#include <cstdint>

// An address record of the image as the runtime reads it.
class CRtAddress {
public:
    static constexpr uint32_t kSize = 12;
    static constexpr uint8_t kPanelPort = 255;
    enum PanelArea : uint8_t { kAreaLW = 255, kAreaLWBit = 249, kAreaRW = 254, kAreaRWBit = 248 };

    CRtAddress() = default;
    explicit CRtAddress(const uint8_t* a_Record);

    const uint8_t* Bytes() const { return m_Bytes.data(); }
    uint8_t Flags() const { return m_Bytes[1]; }
    bool ReverseBytes() const { return m_Bytes[1] & 0x01; }
    bool IsBcd() const { return m_Bytes[1] & 0x80; }
    uint8_t Port() const { return m_Bytes[2]; }
    bool IsPanel() const { return Port() == kPanelPort; }
    uint8_t Station() const { return m_Bytes[3]; }
    uint8_t AreaCode() const { return m_Bytes[4]; }
    uint8_t KindByte() const { return m_Bytes[5]; }
    // Bytes per element: 0 for a bit address, 2 or 4 otherwise.
    uint32_t ElementSize() const { return m_Bytes[5] & 0x0F; }
    bool IsBit() const { return ElementSize() == 0; }
    uint32_t Step() const { return m_Bytes[5] > 15 ? uint32_t(m_Bytes[5] >> 4) : ElementSize(); }
    uint32_t Length() const { return uint32_t(m_Bytes[6] | m_Bytes[7] << 8); }
    uint32_t Address() const;

    void SetLength(uint32_t a_Length);
    void SetAddress(uint32_t a_Address);

    uint32_t ByteLength() const;
    uint32_t BitLength() const;
    uint32_t LastAddress() const;
    uint32_t BytesToEnd(uint32_t a_From) const;
    RangeKey Key() const;
    uint32_t AreaKey() const;

    // Byte order and BCD conversions of a value of this address. a_Swap
    // exchanges the 16-bit halves of a 32-bit value of 16-bit elements.
    void ToHostOrder(uint8_t* a_Bytes, uint32_t a_N, bool a_Swap) const;
    void SwapEachElement(uint8_t* a_Bytes, uint32_t a_N) const;
    void FromBcd(uint8_t* a_Bytes, uint32_t a_N) const;
    void ToBcd(uint8_t* a_Bytes, uint32_t a_N) const;

private:
    std::array<uint8_t, kSize> m_Bytes{};
};
