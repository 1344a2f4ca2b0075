// The panel's registers, the retentive file and the panel clock.
#include "Panel.h"
#include "RtRegisters.h"
#include "RtVariable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

using namespace fixture;

// Checks the panel's register words, the retentive area kept in a file, and the clock registers.
// The helpers build raw address records and wrap them in variables; Write and Read then return how
// much they handled, counted in bytes for words and in bits for bits. Retentive tests work in a
// temporary directory, and a second register set or runtime given the same image path plays the
// part of a restart. The clock test drives a whole panel, advancing ticks and then stepping so
// that the registers are read back.
CRtVariable Var(const AddrRecord& a_Record) { return CRtVariable(CRtAddress(a_Record.data())); }

// Takes an ordinary panel word record and replaces only byte 4, the area, so the word index and
// count stay as PanelWord stored them.
AddrRecord Retentive(uint32_t a_Word, uint16_t a_Count = 1)
{
    AddrRecord r = PanelWord(a_Word, a_Count);
    r[4] = CRtAddress::kAreaRW;
    return r;
}

TEST(RtRegisters, BitsAndWordsOfTheInternalArea)
{
    CRtRegisters registers;
    const uint8_t one = 1;
    EXPECT_EQ(registers.Write(Var(PanelBit(1, 1)), &one), 1u); // bit 17
    EXPECT_EQ(registers.GetWord(1), 2);
    EXPECT_EQ(registers.GetWord(0), 0);

    const uint8_t bits[2] = {0b10101010, 0b1};
    // Bits are taken from the lowest bit of bits[0] upwards. The first two, 0 and 1, fill bits 14
    // and 15 of word 3, giving 0x8000; the other seven fill bits 0 to 6 of word 4, giving
    // 0b1101010.
    registers.Write(Var(PanelBit(3, 14, 9)), bits); // across words 3 and 4
    EXPECT_EQ(uint16_t(registers.GetWord(3)), 0x8000);
    EXPECT_EQ(uint16_t(registers.GetWord(4)), 0b1101010);
    uint8_t back[2] = {};
    EXPECT_EQ(registers.Read(Var(PanelBit(3, 14, 9)), back), 9u);
    EXPECT_EQ(back[0], bits[0]);
    // Nine bits need a second byte of which only bit 0 carries data, so the rest is masked out of
    // the comparison.
    EXPECT_EQ(back[1] & 1, 1);

    const uint8_t words[4] = {0x34, 0x12, 0x78, 0x56};
    EXPECT_EQ(registers.Write(Var(PanelWord(100, 2)), words), 4u);
    // Bytes are stored low first within a word and the lower register is the low half: word 100 is
    // 0x1234 and word 101 is 0x5678.
    EXPECT_EQ(registers.GetDword(100), 0x56781234u);
}

TEST(RtRegisters, AccessesStopAtTheEndOfTheArea)
{
    CRtRegisters registers;
    const uint8_t words[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(registers.Write(Var(PanelWord(254, 4)), words), 4u); // words 254 and 255 only
    EXPECT_EQ(uint16_t(registers.GetWord(255)), 0x0403);
    uint8_t back[8] = {};
    EXPECT_EQ(registers.Read(Var(PanelWord(255, 4)), back), 2u);
    // With the highest 32-bit index, index plus count wraps to 0, so a bounds check on that sum
    // alone would let this read through.
    EXPECT_EQ(registers.Read(Var(PanelWord(0xFFFFFFFF, 1)), back), 0u);
    // Bit 15 of word 255 is the last bit of the area, so one of the 40 bits is written.
    EXPECT_EQ(registers.Write(Var(PanelBit(255, 15, 40)), words), 1u);
    AddrRecord plc = PlcAddress(0, 1, 0x10, 2, 0, 1);
    // A PLC address does not belong to the panel's registers and reads nothing.
    EXPECT_EQ(registers.Read(Var(plc), back), 0u);
}

TEST(RtRegisters, PasswordFlagFollowsWordWritesOfRegister254)
{
    struct Case {
        AddrRecord address;
        bool flag;
    };
    // A word write that covers register 254 raises the flag, whether it is one word or two. A
    // write to a neighbouring word does not, and neither does a bit write inside 254 itself.
    const Case cases[] = {
        {PanelWord(254, 2), true}, {PanelWord(254), true}, {PanelWord(255), false},
        {PanelBit(254, 3), false}, {PanelWord(253), false},
    };
    for (const Case& c : cases) {
        // Fresh registers for each case, so a flag raised by one case cannot carry over into the
        // next.
        CRtRegisters registers;
        const uint8_t value[4] = {1, 2, 3, 4};
        registers.Write(Var(c.address), value);
        EXPECT_EQ(registers.PasswordEntered(), c.flag) << int(c.address[4]) << " " << c.address[8];
    }
}

class RetentiveFile : public ::testing::Test {
protected:
    std::string Path(const char* a_Name) { return dir.filePath(QString::fromLatin1(a_Name)).toStdString(); }
    // The directory is deleted with the fixture object, and gtest builds a new fixture for each
    // test, so no test sees another's files.
    QTemporaryDir dir;
};

TEST_F(RetentiveFile, NameSitsBesideTheImage)
{
    EXPECT_EQ(CRtRetentiveFile::NameForImage("hmi.bin"), "hmi.rcp");
    // The whole extension is replaced, including the trailing tilde. A name without an extension
    // gets one appended, and an empty name stays empty.
    EXPECT_EQ(CRtRetentiveFile::NameForImage("/bin/projects/demo.bin~"), "/bin/projects/demo.rcp");
    EXPECT_EQ(CRtRetentiveFile::NameForImage("/p/panel"), "/p/panel.rcp");
    EXPECT_EQ(CRtRetentiveFile::NameForImage(""), "");
}

TEST_F(RetentiveFile, CreatedZeroAndKeptAcrossRestarts)
{
    // The image itself is never created here: Attach needs only its name to find the retentive
    // file.
    const std::string image = Path("demo.bin~");
    CRtRegisters first;
    ASSERT_TRUE(first.Retentive().Attach(image, nullptr));
    EXPECT_EQ(std::filesystem::file_size(Path("demo.rcp")), CRtRetentiveFile::kFileSize);
    // Filled with nines so that the zeros checked below must have come from Read.
    uint8_t bytes[4] = {9, 9, 9, 9};
    EXPECT_EQ(first.Read(Var(Retentive(1022, 2)), bytes), 4u);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
    const uint8_t value[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    EXPECT_EQ(first.Write(Var(Retentive(1022, 4)), value), 4u); // cut at word 1023
    AddrRecord bit = PanelBit(7, 2);
    bit[4] = CRtAddress::kAreaRWBit;
    const uint8_t one = 1;
    first.Write(Var(bit), &one);

    // The first register set is still alive, so its writes must already be visible through the
    // file without waiting for its destructor.
    CRtRegisters second;
    ASSERT_TRUE(second.Retentive().Attach(image, nullptr));
    uint8_t back[4] = {};
    EXPECT_EQ(second.Read(Var(Retentive(1022, 2)), back), 4u);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 4), std::vector<uint8_t>(value, value + 4));
    EXPECT_EQ(second.Read(Var(Retentive(7)), back), 2u);
    // Bit 2 of word 7 was set on its own in a zeroed file, so the low byte is 4.
    EXPECT_EQ(back[0], 4);
    EXPECT_EQ(second.Read(Var(Retentive(1024)), back), 0u);
}

TEST_F(RetentiveFile, ShortFileIsReportedAndLeftAlone)
{
    {
        std::ofstream(Path("short.rcp"), std::ios::binary) << "abc";
    }
    CRtRegisters registers;
    std::string problem;
    EXPECT_FALSE(registers.Retentive().Attach(Path("short.bin"), &problem));
    EXPECT_NE(problem.find("shorter"), std::string::npos);
    const uint8_t value[2] = {1, 2};
    // After a failed Attach the retentive area accepts nothing: the write returns 0 and the file
    // keeps its three bytes.
    EXPECT_EQ(registers.Write(Var(Retentive(0)), value), 0u);
    EXPECT_EQ(std::filesystem::file_size(Path("short.rcp")), 3u);

    // A longer file is used and never truncated.
    {
        std::ofstream(Path("long.rcp"), std::ios::binary) << std::string(3000, '\0');
    }
    // The same object can attach again after a failure.
    ASSERT_TRUE(registers.Retentive().Attach(Path("long.bin"), nullptr));
    EXPECT_EQ(registers.Write(Var(Retentive(0)), value), 2u);
    EXPECT_EQ(std::filesystem::file_size(Path("long.rcp")), 3000u);
}

TEST_F(RetentiveFile, RetentiveWordsSurviveARestartOfTheRuntime)
{
    ImageLayout layout;
    layout.frames = {FrameLayout{}};
    const std::vector<uint8_t> bytes = BuildImage(layout);
    const std::string image = Path("panel.bin~");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the runtime loads it.
    std::ofstream(image, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const CRtVariable word = Var(Retentive(500));
    {
        TestHost host;
        CRtRuntime runtime(host);
        ASSERT_EQ(runtime.LoadImageFile(image), RtLoadResult::kLoaded);
        EXPECT_EQ(runtime.RetentiveProblem(), "");
        const uint8_t value[2] = {0x39, 0x30};
        // No step follows before the runtime is destroyed, so the value has to reach the file
        // without one.
        runtime.Port(CRtAddress::kPanelPort).RequestWrite(word, value);
    }
    TestHost host;
    CRtRuntime runtime(host);
    ASSERT_EQ(runtime.LoadImageFile(image), RtLoadResult::kLoaded);
    CRtVariable reader = Var(Retentive(500));
    uint8_t back[2] = {};
    EXPECT_EQ(runtime.Port(CRtAddress::kPanelPort).ReadValue(reader, back, kReadPoll), 2u);
    // 0x39 is the low byte and 0x30 the high byte: 0x3039 is 12345.
    EXPECT_EQ(back[0] | back[1] << 8, 12345);
    EXPECT_TRUE(std::filesystem::exists(Path("panel.rcp")));
}

TEST(PanelClock, RegistersFollowAnOffsetClockThatTheProjectCanMove)
{
    ImageLayout layout;
    layout.frames = {FrameLayout{}};
    Panel panel(layout);
    TestHost& host = panel.host;
    CRtRegisters& registers = panel.runtime->Registers();
    // Zero until the first read-back, ten ticks after start.
    panel.Steps(3);
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegYear), 0);
    panel.runtime->AdvanceTicks(10);
    panel.runtime->Step();
    std::tm local{};
    localtime_r(&host.now, &local);
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegYear), local.tm_year + 1900);
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegSecond), local.tm_sec);

    // The project writes a year: the panel clock moves, the host's does not.
    registers.SetWord(CRtRegisters::kRegYear, 2024);
    panel.runtime->Step();
    // The host's clock moves on by itself; the year read back below must still be the one the
    // project wrote.
    host.now += 5;
    panel.runtime->AdvanceTicks(10);
    panel.runtime->Step();
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegYear), 2024);
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegMonth), local.tm_mon + 1);

    // Out-of-range fields are refused as a whole.
    registers.SetWord(CRtRegisters::kRegMonth, 13);
    // This step has to see the bad month before the ticks advance. The read-back then puts the
    // valid month back, and the year set earlier is kept.
    panel.runtime->Step();
    panel.runtime->AdvanceTicks(10);
    panel.runtime->Step();
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegYear), 2024);
    EXPECT_EQ(registers.GetWord(CRtRegisters::kRegMonth), local.tm_mon + 1);
}

} // namespace
