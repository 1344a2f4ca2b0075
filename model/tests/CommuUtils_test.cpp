/*
 * Checks the conversions between the three forms of a communication setting: the text in a library
 * file or list, the position in a table, and the value compiled for the panel. The Trans functions
 * go from text to position, and the CommuUtils functions go from position to compiled value. Both
 * return kNotSupported and report one message when the input is not in their table. LibraryFixture
 * collects these messages, so the tests can compare the exact wording or require silence.
 */
#include "CommuUtils.h"
#include "LibraryFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(CommuUtilsTest, TextTablesIgnoreCase)
{
    // Several texts may share a position: "RS485" and "RS485-2" both give 1, and "RS485-4" and
    // "RS422" both give 2. Converting a text to a position and back therefore need not return the
    // same text.
    const struct {
        std::function<int(const QString&)> trans;
        const char* text;
        int value;
    } cases[] = {
        {TransSerialType, "RS232", 0},   {TransSerialType, "rs485", 1},  {TransSerialType, "RS485-2", 1},
        {TransSerialType, "rs485-4", 2}, {TransSerialType, "Rs422", 2},  {TransBaudRate, "1200", 0},
        {TransBaudRate, "9600", 3},      {TransBaudRate, "187500", 8},   {TransDataBit, "7", 0},
        {TransDataBit, "8", 1},          {TransStopBit, "1", 0},         {TransStopBit, "2", 1},
        {TransAddressWidth, "bit", 0},   {TransAddressWidth, "Word", 1}, {TransAddressWidth, "DWORD", 2},
        {TransDataMode, "oct", 0},       {TransDataMode, "DEC", 1},      {TransDataMode, "hex", 2},
        {TransAddressMode, "BIT", 0},    {TransAddressMode, "byte", 1},  {TransAddressMode, "WORD", 2},
        {TransAddressMode, "dword", 3},
    };
    LibraryFixture fixture;
    for (const auto& c : cases)
        EXPECT_EQ(c.trans(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_TRUE(fixture.Messages().isEmpty());
}

TEST(CommuUtilsTest, UnknownTextsAreReportedAndGiveNoTableValue)
{
    // The rows include near misses such as "RS485-3" and 9601, which must not be matched to a
    // neighbour, and an empty text, whose message simply ends after the colon.
    const struct {
        std::function<int(const QString&)> trans;
        const char* text;
        const char* message;
    } cases[] = {
        {TransSerialType, "RS485-3", "TransSerialType Error: RS485-3"},
        {TransBaudRate, "9601", "TransBaudRate Error: 9601"},
        {TransDataBit, "", "TransDataBit Error: "},
        {TransStopBit, "1.5", "TransStopBit Error: 1.5"},
        {TransAddressWidth, "QWORD", "TransAddressWidth Error: QWORD"},
        {TransDataMode, "BIN", "TransDataMode Error: BIN"},
        {TransAddressMode, "nibble", "TransAddressMode Error: nibble"},
    };
    for (const auto& c : cases) {
        // A new fixture for each row starts with no messages, so the comparison also shows that
        // the call reported exactly once.
        LibraryFixture fixture;
        EXPECT_EQ(c.trans(QString::fromLatin1(c.text)), kNotSupported);
        EXPECT_EQ(fixture.Messages(), QStringList{QString::fromLatin1(c.message)});
    }
}

TEST(CommuUtilsTest, CompiledValuesByPosition)
{
    using namespace CommuUtils;
    EXPECT_EQ(SerialTypeCompileValue(0), 0);
    // Positions 1 and 2 are exchanged on the way to the panel, so a position must not be written
    // to the image directly.
    EXPECT_EQ(SerialTypeCompileValue(1), 2) << "the RS485 kinds change places";
    EXPECT_EQ(SerialTypeCompileValue(2), 1);
    const int rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(BaudRateCompileValue(i), rates[i]);
    EXPECT_EQ(DataBitCompileValue(0), 7);
    EXPECT_EQ(DataBitCompileValue(1), 8);
    // Parity compiles to the ASCII code of a letter, not to a number: position 2 gives 'E', which
    // is 0x45.
    EXPECT_EQ(VerifyBitCompileValue(0), 'N');
    EXPECT_EQ(VerifyBitCompileValue(1), 'O');
    EXPECT_EQ(VerifyBitCompileValue(2), 'E');
    EXPECT_EQ(StopBitCompileValue(0), 1);
    EXPECT_EQ(StopBitCompileValue(1), 2);
}

TEST(CommuUtilsTest, UnknownPositionsAreReported)
{
    // Four rows use the first position past the end of their table, such as 9 for the nine baud
    // rates; the data bits row tries a negative one.
    const struct {
        std::function<int(int)> compile;
        int position;
        const char* message;
    } cases[] = {
        {CommuUtils::SerialTypeCompileValue, 3, "[CommuUtils::SerialTypeCompileValue]Not support: 3"},
        {CommuUtils::BaudRateCompileValue, 9, "[CommuUtils::BaudRateCompileValue]Not support: 9"},
        {CommuUtils::DataBitCompileValue, -1, "[CommuUtils::DataBitCompileValue]Not support: -1"},
        {CommuUtils::VerifyBitCompileValue, 3, "[CommuUtils::VerifyBitCompileValue]Not support: 3"},
        {CommuUtils::StopBitCompileValue, 2, "[CommuUtils::StopBitCompileValue]Not support: 2"},
    };
    for (const auto& c : cases) {
        LibraryFixture fixture;
        EXPECT_EQ(c.compile(c.position), kNotSupported);
        EXPECT_EQ(fixture.Messages(), QStringList{QString::fromLatin1(c.message)});
    }
}

TEST(CommuUtilsTest, ListTextsAndSerialTypeNames)
{
    EXPECT_EQ(BaudRateTexts(), (QStringList{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200",
                                            "187500"}));
    EXPECT_EQ(DataBitTexts(), (QStringList{"7", "8"}));
    EXPECT_EQ(StopBitTexts(), (QStringList{"1", "2"}));
    EXPECT_EQ(ParityTexts(), (QStringList{QString::fromUtf8("无校验"), QString::fromUtf8("奇校验"),
                                          QString::fromUtf8("偶校验")}));
    EXPECT_EQ(SerialTypeToText(0), "RS232");
    EXPECT_EQ(SerialTypeToText(1), "RS485");
    EXPECT_EQ(SerialTypeToText(2), "RS422");
    // An unknown position gives a text here, not kNotSupported, so the loop back through
    // TransSerialType below stops at 2.
    EXPECT_EQ(SerialTypeToText(3), "ERROR");
    // Every list text converts back to its own position.
    for (int i = 0; i < BaudRateTexts().size(); ++i)
        EXPECT_EQ(TransBaudRate(BaudRateTexts()[i]), i);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(TransSerialType(SerialTypeToText(t)), t);
}

} // namespace
