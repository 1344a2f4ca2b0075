#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class CRtAddress;
class CRtRegisters;

// What a driver is told about the registers of one request.
struct RtDriverAddress {
    uint8_t station = 0;
    uint8_t area = 0;
    uint8_t kind = 0; // element size (low 4 bits) and address step (high 4)
    uint32_t address = 0;
};

// One request's data: elements (or bits) and where they are.
struct RtChunk {
    uint32_t count = 0;
    uint8_t* data = nullptr;
};

// The simulated PLC behind both worker ports: a memory per register area of
// every station of every port, created where it is first touched. Register
// 246 of the panel makes it answer with errors or time-outs on request.
class CRtVirtualPlc {
public:
    static constexpr uint32_t kDelayMs = 100;
    using Sleeper = std::function<void(uint32_t)>;

    CRtVirtualPlc(const CRtRegisters& a_Registers, Sleeper a_Sleep);
    ~CRtVirtualPlc();

    // 0 success, 2 time-out, 3 error. a_Operation 0 reads, 1 writes.
    int Driver(const RtDriverAddress* a_Address, const RtChunk* a_Chunk, uint8_t a_Port, uint8_t a_Operation);

    // Requests the driver has been given, for statistics.
    uint64_t RequestCount() const { return m_Requests.load(); }

    void Read(const CRtAddress& a_Address, uint8_t* a_Destination);
    void Write(const CRtAddress& a_Address, const uint8_t* a_Source);

private:
    static constexpr uint32_t kPageSize = 4096;
    using Page = std::array<uint8_t, kPageSize>;
    using PageTable = std::array<std::unique_ptr<Page>, 1024>;
    struct Area {
        std::array<std::unique_ptr<PageTable>, 1024> tables;
    };

    int InjectedFailure(uint8_t a_Port) const;
    Page& PageAt(Area& a_Area, uint32_t a_Byte);
    void CopyBytes(Area& a_Area, uint64_t a_Byte, uint8_t* a_Buffer, uint32_t a_N, bool a_Write);
    Area& AreaOf(uint32_t a_Key);

    const CRtRegisters& m_Registers;
    Sleeper m_Sleep;
    std::atomic<uint64_t> m_Requests{0};
    std::mutex m_Lock;
    std::unordered_map<uint32_t, std::unique_ptr<Area>> m_Areas;
};
