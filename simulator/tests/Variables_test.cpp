// Address records as the runtime reads them, value conversions, and the
// variable operations that poll blocks are built from.
#include "ImageWriter.h"
#include "RtVariable.h"
#include "RtVirtualPlc.h"
#include "RtRegisters.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace fixture;

CRtAddress Addr(const AddrRecord& a_Record) { return CRtAddress(a_Record.data()); }

// Fills the part of a port record that merging depends on: the block size limits in words at bytes
// 26 and 27 and in bits at 28 and 29, low byte first, then the gaps for words and bits at 30 and
// 31.
std::array<uint8_t, 36> PortRecord(uint16_t a_Words, uint16_t a_Bits, uint8_t a_WordGap, uint8_t a_BitGap)
{
    std::array<uint8_t, 36> r{};
    r[26] = uint8_t(a_Words), r[27] = uint8_t(a_Words >> 8);
    r[28] = uint8_t(a_Bits), r[29] = uint8_t(a_Bits >> 8);
    r[30] = a_WordGap, r[31] = a_BitGap;
    return r;
}

TEST(RtAddress, DerivedLengthsAndKeys)
{
    // Bits pack eight to a byte, so 12 bits from 100 take 2 bytes and end at 111. From 104 on 8
    // bits are left, hence 1 byte; 99 lies before the start and gives 0.
    const CRtAddress bits = Addr(PlcAddress(1, 2, 0x10, 0, 100, 12));
    EXPECT_EQ(bits.ByteLength(), 2u);
    EXPECT_EQ(bits.BitLength(), 12u);
    EXPECT_EQ(bits.LastAddress(), 111u);
    EXPECT_EQ(bits.BytesToEnd(104), 1u);
    EXPECT_EQ(bits.BytesToEnd(99), 0u);
    // From the top byte down, Key holds port 1, station 2 and area 0x10, while AreaKey puts the
    // station above the port.
    EXPECT_EQ(bits.Key().area, 0x01021001u);
    EXPECT_EQ(bits.AreaKey(), 0x020110u);

    // Addresses count 16-bit words, so the two values cover 10 to 13, and 4 bytes are left from 12
    // on. The key's length is in words too: 4, not 2.
    const CRtAddress words = Addr(PlcAddress(0, 1, 0x20, 4, 10, 2)); // two 32-bit values
    EXPECT_EQ(words.Step(), 2u);
    EXPECT_EQ(words.ByteLength(), 8u);
    EXPECT_EQ(words.LastAddress(), 13u);
    EXPECT_EQ(words.Key().length, 4u);
    EXPECT_EQ(words.BytesToEnd(12), 4u);
}

TEST(RtAddress, ByteOrderAndBcd)
{
    uint8_t value[4] = {0x12, 0x34};
    Addr(PlcAddress(0, 1, 0x20, 2, 0, 1, 0x01)).ToHostOrder(value, 2, false);
    EXPECT_EQ(value[0] | value[1] << 8, 0x1234);

    uint8_t halves[4] = {1, 2, 3, 4};
    // The last argument exchanges the two 16-bit halves of a 32-bit value; the bytes inside each
    // half keep their order.
    Addr(PlcAddress(0, 1, 0x20, 2, 0, 2)).ToHostOrder(halves, 4, true);
    EXPECT_EQ(std::vector<uint8_t>(halves, halves + 4), (std::vector<uint8_t>{3, 4, 1, 2}));

    const CRtAddress bcd = Addr(PlcAddress(0, 1, 0x20, 2, 0, 1, 0x80));
    uint8_t read[2] = {0x34, 0x12};
    bcd.FromBcd(read, 2);
    EXPECT_EQ(read[0] | read[1] << 8, 1234);
    uint8_t write[2] = {99, 0};
    bcd.ToBcd(write, 2);
    EXPECT_EQ(write[0], 0x99);
    EXPECT_EQ(write[1], 0x00);
    uint8_t big[2] = {0x10, 0x27}; // 10000: the fifth digit is dropped
    bcd.ToBcd(big, 2);
    EXPECT_EQ(big[0] | big[1] << 8, 0x0000);

    uint8_t elements[4] = {1, 2, 3, 4};
    Addr(PlcAddress(0, 1, 0x20, 2, 0, 2, 0x01)).SwapEachElement(elements, 4);
    EXPECT_EQ(std::vector<uint8_t>(elements, elements + 4), (std::vector<uint8_t>{2, 1, 4, 3}));
}

TEST(RtVariable, MergesWithinTheGapAndSizeLimits)
{
    struct Case {
        AddrRecord a, b;
        uint8_t wordGap, bitGap;
        uint16_t words, bits;
        bool merged;
        uint32_t start, length;
    };
    // The gap is counted from the last address of one variable to the first of the other: 13 - 11
    // = 2 passes with a gap of 2 and fails with 1. The order of the two does not matter, but a
    // different station rules a merge out. Length counts elements, so two 32-bit values give 2.
    const Case cases[] = {
        {PlcAddress(0, 1, 0x20, 2, 10, 2), PlcAddress(0, 1, 0x20, 2, 13, 1), 2, 0, 3, 0, true, 10, 4},
        {PlcAddress(0, 1, 0x20, 2, 10, 2), PlcAddress(0, 1, 0x20, 2, 13, 1), 1, 0, 3, 0, false, 10, 2},
        {PlcAddress(0, 1, 0x20, 2, 10, 2), PlcAddress(0, 1, 0x20, 2, 13, 1), 2, 0, 2, 0, false, 10, 2},
        {PlcAddress(0, 1, 0x20, 2, 13, 1), PlcAddress(0, 1, 0x20, 2, 10, 2), 2, 0, 3, 0, true, 10, 4},
        {PlcAddress(0, 1, 0x10, 0, 0, 1), PlcAddress(0, 1, 0x10, 0, 1, 1), 0, 8, 0, 64, true, 0, 2},
        {PlcAddress(0, 1, 0x10, 0, 0, 1), PlcAddress(0, 2, 0x10, 0, 1, 1), 0, 8, 0, 64, false, 0, 1},
        {PlcAddress(0, 1, 0x20, 4, 0, 1), PlcAddress(0, 1, 0x20, 4, 2, 1), 2, 0, 8, 0, true, 0, 2},
    };
    for (const Case& c : cases) {
        const auto record = PortRecord(c.words, c.bits, c.wordGap, c.bitGap);
        CRtVariable block{Addr(c.a)};
        // A true result also means that the block has been widened in place; after a refusal its
        // start and length stay as they were.
        EXPECT_EQ(block.CanMerge(CRtVariable(Addr(c.b)), record.data()), c.merged);
        EXPECT_EQ(block.Address().Address(), c.start);
        EXPECT_EQ(block.Address().Length(), c.length);
    }
}

TEST(RtVariable, ExtractsItsPartOfABlock)
{
    CRtVariable block{Addr(PlcAddress(0, 1, 0x10, 0, 0, 16))};
    CRtVariable bits{Addr(PlcAddress(0, 1, 0x10, 0, 5, 3))};
    uint8_t out[2] = {};
    EXPECT_EQ(bits.ExtractFrom(block, out), 0u); // never read
    block.SetStatus(kStatusOk);
    const uint8_t data[2] = {0b10100000, 0xFF};
    block.Store(data, 2);
    EXPECT_EQ(bits.ExtractFrom(block, out), 1u);
    EXPECT_EQ(out[0], 0b101); // block bits 5, 6, 7

    CRtVariable words{Addr(PlcAddress(0, 1, 0x20, 2, 10, 4))};
    words.SetStatus(kStatusOk);
    const uint8_t wordData[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    words.Store(wordData, 8);
    // Word 12 lies (12 - 10) * 2 = 4 bytes into the block, so the bytes 5 and 6 come out as
    // 0x0605. InsertInto writes at the same offset and leaves the neighbours alone.
    CRtVariable one{Addr(PlcAddress(0, 1, 0x20, 2, 12, 1))};
    uint8_t value[2] = {};
    EXPECT_EQ(one.ExtractFrom(words, value), 2u);
    EXPECT_EQ(value[0] | value[1] << 8, 0x0605);
    const uint8_t updated[2] = {0xAA, 0xBB};
    one.InsertInto(words, updated);
    EXPECT_EQ(words.Data()[4], 0xAA);
    EXPECT_EQ(words.Data()[6], 7);

    words.SetStatus(kStatusError); // a failed block gives nothing
    EXPECT_EQ(one.ExtractFrom(words, value), 0u);
}

TEST(RtVirtualPlc, MemoryPerAreaAndStation)
{
    CRtRegisters registers;
    uint32_t slept = 0;
    CRtVirtualPlc plc(registers, [&](uint32_t a_Ms) { slept += a_Ms; });
    // Filled with ones, so that the zeros below prove a read of unwritten memory does set the
    // buffer.
    uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    plc.Read(Addr(PlcAddress(0, 1, 0x20, 2, 5000000, 2)), bytes);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);

    const uint8_t one = 1;
    plc.Write(Addr(PlcAddress(0, 1, 0x10, 0, 13, 1)), &one);
    uint8_t sixteen[2] = {};
    // Bit 13 arrives at position 13 - 8 = 5. The later write of 0b101 at 9 adds positions 1 and 3,
    // which gives 0b00101010.
    plc.Read(Addr(PlcAddress(0, 1, 0x10, 0, 8, 16)), sixteen);
    EXPECT_EQ(sixteen[0], 1 << 5);
    EXPECT_EQ(sixteen[1], 0);
    plc.Read(Addr(PlcAddress(0, 2, 0x10, 0, 8, 16)), sixteen); // another station
    EXPECT_EQ(sixteen[0], 0);

    // A bit write inside one byte changes only its bits.
    const uint8_t three = 0b101;
    plc.Write(Addr(PlcAddress(0, 1, 0x10, 0, 9, 3)), &three);
    plc.Read(Addr(PlcAddress(0, 1, 0x10, 0, 8, 8)), sixteen);
    EXPECT_EQ(sixteen[0], 0b00101010);

    // Words across a page boundary (4096 bytes = word 2048).
    const uint8_t across[4] = {1, 2, 3, 4};
    plc.Write(Addr(PlcAddress(1, 1, 0x20, 2, 2047, 2)), across);
    uint8_t back[4] = {};
    plc.Read(Addr(PlcAddress(1, 1, 0x20, 2, 2047, 2)), back);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 4), std::vector<uint8_t>(across, across + 4));
    EXPECT_EQ(slept, 0u); // only the driver delays
}

TEST(RtVirtualPlc, Register246InjectsFailures)
{
    struct Case {
        int16_t switches;
        int port0, port1;
    };
    // Bits 4 and 8 make port 0 return 2 and 3, bits 16 and 32 do the same for port 1. 36 is 32 + 4
    // and fails both ports; 12 sets both bits of port 0, and 2 wins.
    const Case cases[] = {{4, 2, 0}, {8, 3, 0}, {36, 2, 3}, {16, 0, 2}, {12, 2, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        CRtRegisters registers;
        uint32_t slept = 0;
        CRtVirtualPlc plc(registers, [&](uint32_t a_Ms) { slept += a_Ms; });
        registers.SetWord(CRtRegisters::kRegSimulation, c.switches);
        uint8_t data[2] = {};
        const RtDriverAddress address{1, 0x20, 0x22, 0};
        const RtChunk chunk{1, data};
        EXPECT_EQ(plc.Driver(&address, &chunk, 0, 0), c.port0) << c.switches;
        EXPECT_EQ(plc.Driver(&address, &chunk, 1, 0), c.port1) << c.switches;
        // A call that fails does not sleep: 36 gives no delay at all, 0 gives two.
        EXPECT_EQ(slept, uint32_t((c.port0 == 0) + (c.port1 == 0)) * CRtVirtualPlc::kDelayMs);
        EXPECT_EQ(plc.Driver(nullptr, nullptr, 3, 0), 2); // no address: a time-out
    }
}

TEST(RtVirtualPlc, AreasCanBeCreatedFromTwoThreads)
{
    CRtRegisters registers;
    CRtVirtualPlc plc(registers, nullptr);
    auto worker = [&](uint8_t a_Port) {
        for (uint32_t i = 0; i < 2000; ++i) {
            const uint8_t value[2] = {uint8_t(i), a_Port};
            // Both threads go through the same stations and addresses, far enough apart that new
            // memory is needed again and again on both sides at once. The second byte carries the
            // port, so the final read would expose a value that came from the other thread.
            plc.Write(Addr(PlcAddress(a_Port, uint8_t(i % 40), 0x20, 2, i * 977, 1)), value);
        }
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    uint8_t back[2] = {};
    plc.Read(Addr(PlcAddress(1, 1999 % 40, 0x20, 2, 1999 * 977, 1)), back);
    EXPECT_EQ(back[0], uint8_t(1999));
    EXPECT_EQ(back[1], 1);
}

} // namespace
