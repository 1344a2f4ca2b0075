/*
 * Answers driver requests from memory in place of a real PLC. Driver first applies the failures
 * switched on in a simulation register, then the delay, and rebuilds an address record from the
 * request to hand to Read or Write. Each area is a sparse two-level page table that grows when
 * touched, and both directions go through CopyBytes. Read and Write hold m_Lock for the whole
 * access; the helpers below them take no lock and rely on that.
 */
#include "RtVirtualPlc.h"

#include "RtAddress.h"
#include "RtRegisters.h"

#include <algorithm>
#include <cstring>

CRtVirtualPlc::CRtVirtualPlc(const CRtRegisters& a_Registers, Sleeper a_Sleep)
    : m_Registers(a_Registers), m_Sleep(std::move(a_Sleep))
{
}

CRtVirtualPlc::~CRtVirtualPlc() = default;

int CRtVirtualPlc::InjectedFailure(uint8_t a_Port) const
{
    const uint16_t switches = uint16_t(m_Registers.GetWord(CRtRegisters::kRegSimulation));
    struct Injection {
        uint16_t bit;
        uint8_t port;
        int result;
    };
    constexpr Injection kInjections[] = {{1 << 2, 0, 2}, {1 << 3, 0, 3}, {1 << 4, 1, 2}, {1 << 5, 1, 3}};
    // The first match wins, so with bits 2 and 3 both set port 0 gets result 2.
    for (const Injection& i : kInjections)
        if ((switches & i.bit) && a_Port == i.port)
            return i.result;
    return 0;
}

int CRtVirtualPlc::Driver(const RtDriverAddress* a_Address, const RtChunk* a_Chunk, uint8_t a_Port,
                          uint8_t a_Operation)
{
    ++m_Requests;
    // An injected failure is counted as a request but returns before the delay and leaves the
    // memory untouched.
    if (const int failure = InjectedFailure(a_Port))
        return failure;
    if (m_Sleep)
        m_Sleep(kDelayMs);
    if (!a_Address || !a_Chunk || !a_Chunk->data)
        return 2;
    uint8_t record[12] = {3, 0, a_Port, a_Address->station, a_Address->area, a_Address->kind,
                          uint8_t(a_Chunk->count), uint8_t(a_Chunk->count >> 8)};
    // The address goes in low byte first: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        record[8 + i] = uint8_t(a_Address->address >> (8 * i));
    const CRtAddress address(record);
    // Any other operation code touches no memory and still returns 0.
    if (a_Operation == 0)
        Read(address, a_Chunk->data);
    else if (a_Operation == 1)
        Write(address, a_Chunk->data);
    return 0;
}

CRtVirtualPlc::Area& CRtVirtualPlc::AreaOf(uint32_t a_Key)
{
    std::unique_ptr<Area>& area = m_Areas[a_Key];
    if (!area)
        area = std::make_unique<Area>();
    return *area;
}

CRtVirtualPlc::Page& CRtVirtualPlc::PageAt(Area& a_Area, uint32_t a_Byte)
{
    // The top 10 bits choose the table and the next 10 the page: byte 0x403010 lies in table 1,
    // page 3.
    std::unique_ptr<PageTable>& table = a_Area.tables[a_Byte >> 22];
    if (!table)
        table = std::make_unique<PageTable>();
    std::unique_ptr<Page>& page = (*table)[(a_Byte >> 12) & 1023];
    if (!page)
        page = std::make_unique<Page>(Page{});
    return *page;
}

void CRtVirtualPlc::CopyBytes(Area& a_Area, uint64_t a_Byte, uint8_t* a_Buffer, uint32_t a_N, bool a_Write)
{
    // The position is 64 bits wide so that it cannot wrap to the start of the area; bytes beyond
    // the 32-bit range are not copied.
    while (a_N && a_Byte <= UINT32_MAX) {
        const uint32_t offset = uint32_t(a_Byte % kPageSize);
        // A piece ends at the page boundary, since neighbouring pages are separate allocations.
        const uint32_t piece = std::min(a_N, kPageSize - offset);
        Page& page = PageAt(a_Area, uint32_t(a_Byte));
        if (a_Write)
            std::memcpy(page.data() + offset, a_Buffer, piece);
        else
            std::memcpy(a_Buffer, page.data() + offset, piece);
        a_Buffer += piece;
        a_Byte += piece;
        a_N -= piece;
    }
}

void CRtVirtualPlc::Read(const CRtAddress& a_Address, uint8_t* a_Destination)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Area& area = AreaOf(a_Address.AreaKey());
    if (!a_Address.IsBit()) {
        CopyBytes(area, uint64_t(a_Address.Address()) * a_Address.Step(), a_Destination, a_Address.ByteLength(),
                  false);
        return;
    }
    const uint32_t o = a_Address.Address() % 8;
    const uint32_t n = a_Address.BitLength();
    // One spare zero byte lets the loop below read buffer[i + 1] for the last byte. Six bits at
    // address 13 have shift 5 and need 2 bytes plus the spare one.
    std::vector<uint8_t> buffer((n + o + 7) / 8 + 1, 0);
    CopyBytes(area, a_Address.Address() / 8, buffer.data(), uint32_t(buffer.size() - 1), false);
    for (uint32_t i = 0; i < a_Address.ByteLength(); ++i)
        a_Destination[i] = uint8_t((buffer[i] >> o) | (o ? buffer[i + 1] << (8 - o) : 0));
    if (n % 8)
        a_Destination[n / 8] &= uint8_t((1u << (n % 8)) - 1);
}

void CRtVirtualPlc::Write(const CRtAddress& a_Address, const uint8_t* a_Source)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    Area& area = AreaOf(a_Address.AreaKey());
    if (!a_Address.IsBit()) {
        // CopyBytes takes a writable buffer for both directions, so the constant source is copied
        // first.
        std::vector<uint8_t> bytes(a_Source, a_Source + a_Address.ByteLength());
        CopyBytes(area, uint64_t(a_Address.Address()) * a_Address.Step(), bytes.data(), uint32_t(bytes.size()),
                  true);
        return;
    }
    const uint32_t first = a_Address.Address();
    const uint32_t n = a_Address.BitLength();
    const uint32_t o = first % 8;
    std::vector<uint8_t> buffer((n + o + 7) / 8, 0);
    // The bytes are read first so that bits around the written range keep their values; the lock
    // keeps other requests out until they are written back.
    CopyBytes(area, first / 8, buffer.data(), uint32_t(buffer.size()), false);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t bit = o + i;
        const uint8_t mask = uint8_t(1 << (bit % 8));
        if ((a_Source[i / 8] >> (i % 8)) & 1)
            buffer[bit / 8] |= mask;
        else
            buffer[bit / 8] &= uint8_t(~mask);
    }
    CopyBytes(area, first / 8, buffer.data(), uint32_t(buffer.size()), true);
}
