#pragma once

#include "RtAddress.h"

#include <cstdint>
#include <vector>

// Request status of a variable.
enum RtStatus : uint8_t { kStatusOk = 0, kStatusTimeout = 2, kStatusError = 3, kStatusNever = 15 };

// A value bound to one address record, holding the bytes last read for it.
class CRtVariable {
public:
    explicit CRtVariable(const CRtAddress& a_Address) : m_Address(a_Address) {}
    virtual ~CRtVariable() = default;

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
    std::vector<uint8_t>& DataForWrite();

private:
    CRtAddress m_Address;
    std::vector<uint8_t> m_Data;
    uint8_t m_Status = kStatusNever;
    bool m_Changed = false;
};
