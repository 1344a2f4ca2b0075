#pragma once

#include "RtAddress.h"
#include "RtRangeTree.h"

#include <cstdint>
#include <vector>

// Request status of a variable.
enum RtStatus : uint8_t { kStatusOk = 0, kStatusTimeout = 2, kStatusError = 3, kStatusNever = 15 };

// A value bound to one address record, holding the bytes last read for it.
// Poll blocks are variables too: merged ranges that the port reads at once.
class CRtVariable : public CRtRangeNode {
public:
    explicit CRtVariable(const CRtAddress& a_Address) : m_Address(a_Address) {}
    // A copy with the same status and bytes and its own address.
    CRtVariable(const CRtVariable& a_Other);
    CRtVariable& operator=(const CRtVariable&) = delete;

    RangeKey NodeKey() const override { return m_Address.Key(); }

    const CRtAddress& Address() const { return m_Address; }
    CRtAddress& Address() { return m_Address; }
    uint8_t Status() const { return m_Status; }
    void SetStatus(uint8_t a_Status) { m_Status = a_Status; }
    bool HasValue() const { return m_Status == kStatusOk && !m_Data.empty(); }
    bool IsChanged() const { return m_Changed; }
    void ClearChanged() { m_Changed = false; }

    // Takes min(n, byte length) bytes; marks the variable changed when they
    // differ from what it held. Returns the count taken.
    uint32_t Store(const uint8_t* a_Bytes, uint32_t a_N);
    uint32_t Load(uint8_t* a_Destination, uint32_t a_N) const;
    // The held bytes as a little-endian number (at most 4 bytes).
    uint32_t Value() const;
    const std::vector<uint8_t>& Data() const { return m_Data; }
    // The held bytes, allocated (zeroed) for the address's length.
    std::vector<uint8_t>& DataForWrite();

    // This variable's part of a poll block, into a_Destination; 0 and nothing
    // copied when the block's last read failed.
    uint32_t ExtractFrom(const CRtVariable& a_Block, uint8_t* a_Destination) const;
    // Writes a_Source as this variable's part of a_Block's bytes.
    void InsertInto(CRtVariable& a_Block, const uint8_t* a_Source) const;
    // Widens this block to take in a_Other when the port's gap and size
    // limits allow (a_PortRecord: its 36-byte record).
    bool CanMerge(const CRtVariable& a_Other, const uint8_t* a_PortRecord);

private:
    CRtAddress m_Address;
    std::vector<uint8_t> m_Data;
    uint8_t m_Status = kStatusNever;
    bool m_Changed = false;
};
