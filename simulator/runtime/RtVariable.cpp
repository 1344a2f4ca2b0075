/*
 * Holds the bytes of one address and moves them between a single variable and a poll block that
 * covers it. CanMerge widens a block's range, Store fills it after a read, and ExtractFrom then
 * cuts out each variable's part; InsertInto goes the other way. Bits are placed by their distance
 * from the block's first address, other values by the bytes left to the block's end.
 */
#include "RtVariable.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t>& CRtVariable::DataForWrite()
{
    // A changed length discards the old bytes and starts from zeros; with the length unchanged the
    // held bytes stay.
    if (m_Data.size() != m_Address.ByteLength())
        m_Data.assign(m_Address.ByteLength(), 0);
    return m_Data;
}

uint32_t CRtVariable::Store(const uint8_t* a_Bytes, uint32_t a_N)
{
    std::vector<uint8_t>& data = DataForWrite();
    const uint32_t n = std::min<uint32_t>(a_N, uint32_t(data.size()));
    // A new buffer holds zeros, so a first value of all zeros does not set m_Changed.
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

// The range node base is built afresh, so the copy takes over none of the source's node state.
CRtVariable::CRtVariable(const CRtVariable& a_Other)
    : CRtRangeNode(), m_Address(a_Other.m_Address), m_Data(a_Other.m_Data), m_Status(a_Other.m_Status),
      m_Changed(a_Other.m_Changed)
{
}

namespace {

bool GetBit(const std::vector<uint8_t>& a_Bytes, uint32_t a_Bit)
{
    // A bit past the end of the buffer reads as off.
    return a_Bit / 8 < a_Bytes.size() && (a_Bytes[a_Bit / 8] >> (a_Bit % 8)) & 1;
}

void PutBit(uint8_t* a_Bytes, uint32_t a_Bit, bool a_On)
{
    const uint8_t mask = uint8_t(1 << (a_Bit % 8));
    a_Bytes[a_Bit / 8] = a_On ? uint8_t(a_Bytes[a_Bit / 8] | mask) : uint8_t(a_Bytes[a_Bit / 8] & ~mask);
}

} // namespace

uint32_t CRtVariable::ExtractFrom(const CRtVariable& a_Block, uint8_t* a_Destination) const
{
    if (a_Block.m_Status != kStatusOk || a_Block.m_Data.empty())
        return 0;
    const CRtAddress& block = a_Block.m_Address;
    if (m_Address.IsBit()) {
        const uint32_t first = m_Address.Address() > block.Address() ? m_Address.Address() - block.Address() : 0;
        // The count is cut at the block's end and is negative when the variable starts beyond it,
        // which copies nothing. For a 32-bit block at 100 and 16 bits at 120, first is 20 and 12
        // bits are copied, returned as 2 bytes.
        const int64_t count = std::min<int64_t>(int64_t(block.BitLength()) - first, m_Address.BitLength());
        for (int64_t i = 0; i < count; ++i)
            PutBit(a_Destination, uint32_t(i), GetBit(a_Block.m_Data, first + uint32_t(i)));
        return count > 0 ? uint32_t(count + 7) / 8 : 0;
    }
    const uint32_t length = block.ByteLength();
    const uint32_t rest = block.BytesToEnd(m_Address.Address());
    if (!length || !rest)
        return 0;
    // The offset is counted back from the end: 8 bytes left of a 20-byte block gives start 12. A
    // rest longer than the block gives start 0.
    const uint32_t start = (length - std::min(rest, length)) % length;
    const uint32_t n = std::min({rest, m_Address.ByteLength(), uint32_t(a_Block.m_Data.size()) - start});
    std::memcpy(a_Destination, a_Block.m_Data.data() + start, n);
    return n;
}

void CRtVariable::InsertInto(CRtVariable& a_Block, const uint8_t* a_Source) const
{
    const CRtAddress& block = a_Block.m_Address;
    // The block's bytes are allocated here if need be, and its status is not looked at, so it can
    // be filled before any read.
    std::vector<uint8_t>& data = a_Block.DataForWrite();
    if (m_Address.IsBit()) {
        const uint32_t first = m_Address.Address() > block.Address() ? m_Address.Address() - block.Address() : 0;
        const int64_t count = std::min<int64_t>(int64_t(block.BitLength()) - first, m_Address.BitLength());
        for (int64_t i = 0; i < count; ++i)
            PutBit(data.data(), first + uint32_t(i), (a_Source[i / 8] >> (i % 8)) & 1);
        return;
    }
    const uint32_t length = block.ByteLength();
    const uint32_t rest = block.BytesToEnd(m_Address.Address());
    if (!length || !rest)
        return;
    const uint32_t start = (length - std::min(rest, length)) % length;
    const uint32_t n = std::min({rest, m_Address.ByteLength(), uint32_t(data.size()) - start});
    std::memcpy(data.data() + start, a_Source, n);
}

// On failure the block is left as it was; on success its address, length and bytes change.
bool CRtVariable::CanMerge(const CRtVariable& a_Other, const uint8_t* a_PortRecord)
{
    if (!a_PortRecord || m_Address.Key().area != a_Other.m_Address.Key().area)
        return false;
    const bool otherLower = a_Other.m_Address.Address() <= m_Address.Address();
    const CRtAddress& lower = otherLower ? a_Other.m_Address : m_Address;
    const CRtAddress& higher = otherLower ? m_Address : a_Other.m_Address;
    const uint32_t step = m_Address.Step();
    uint32_t gapLimit = 0, sizeLimit = 0;
    if (m_Address.IsBit()) {
        gapLimit = a_PortRecord[31];
        sizeLimit = uint32_t(a_PortRecord[28] | a_PortRecord[29] << 8);
    } else if (step) {
        // The record's limits count two-byte units and are converted to addresses: 10 gives 20
        // addresses at step 1 and 10 at step 2.
        gapLimit = 2u * a_PortRecord[30] / step;
        sizeLimit = 2u * uint32_t(a_PortRecord[26] | a_PortRecord[27] << 8) / step;
    }
    // Adjacent ranges have gap 1 and overlapping ones 0 or less, so a limit of 0 joins only ranges
    // that share an address.
    const int64_t gap = int64_t(higher.Address()) - int64_t(lower.LastAddress());
    const uint32_t last = std::max(lower.LastAddress(), higher.LastAddress());
    const int64_t span = int64_t(last) - int64_t(lower.Address());
    if (gap > int64_t(gapLimit) || span > int64_t(sizeLimit) || span + 1 > 0xFFFF)
        return false;
    const uint32_t start = lower.Address();
    // lower or higher is a reference to m_Address, so start and span must be worked out before
    // this call changes it.
    m_Address.SetAddress(start);
    uint32_t length = uint32_t(span) + 1;
    if (m_Address.ElementSize())
        length = (step * length + m_Address.ElementSize() - 1) / m_Address.ElementSize();
    // For multi-byte elements the length is rounded up: 5 addresses at step 1 with 2-byte elements
    // make 3 elements.
    m_Address.SetLength(length);
    // The old bytes were laid out from the old start and would be wrong for the widened range.
    m_Data.clear();
    return true;
}
