#include "RtVariable.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t>& CRtVariable::DataForWrite()
{
    if (m_Data.size() != m_Address.ByteLength())
        m_Data.assign(m_Address.ByteLength(), 0);
    return m_Data;
}

uint32_t CRtVariable::Store(const uint8_t* a_Bytes, uint32_t a_N)
{
    std::vector<uint8_t>& data = DataForWrite();
    const uint32_t n = std::min<uint32_t>(a_N, uint32_t(data.size()));
    if (n && std::memcmp(data.data(), a_Bytes, n) != 0) {
        std::memcpy(data.data(), a_Bytes, n);
        m_Changed = true;
    }
    return n;
}

uint32_t CRtVariable::Load(uint8_t* a_Destination, uint32_t a_N) const
{
    const uint32_t n = std::min<uint32_t>(a_N, uint32_t(m_Data.size()));
    if (n)
        std::memcpy(a_Destination, m_Data.data(), n);
    return n;
}

uint32_t CRtVariable::Value() const
{
    uint32_t value = 0;
    for (size_t i = 0; i < std::min<size_t>(4, m_Data.size()); ++i)
        value |= uint32_t(m_Data[i]) << (8 * i);
    return value;
}
