/*
 * Feeds tables of cases to ApplyValueAction, which changes a raw value by a step within a limit,
 * and to CRtValueFormat, which turns raw bytes into text and entered text back into bytes. Format
 * packs a row's settings into the record a CRtValueFormat is built from. ExpectFormats and
 * ExpectParses run the rows of FormatCases and ParseCases, so the same tables serve the ordinary
 * tests and the one under a comma locale, where the results must stay the same.
 */
#include "RtAddress.h"
#include "RtValueAction.h"
#include "RtValueFormat.h"
#include "ImageWriter.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace fixture;

// ------------------------------------------------------------ value actions

struct ActionCase {
    const char* what;
    AddrRecord address;
    uint32_t code;
    // For the stepping codes p1 is the step and p2 the limit, which the result may reach but not
    // pass.
    int32_t p1, p2;
    uint32_t before;
    bool applies;
    uint32_t after;
};

uint32_t Bytes32(const RtValueBytes& a_Bytes)
{
    // The casts come before the shifts because a byte promotes to int, where a top byte of 0x80 or
    // more shifted by 24 would not fit.
    return uint32_t(a_Bytes[0]) | uint32_t(a_Bytes[1]) << 8 | uint32_t(a_Bytes[2]) << 16 | uint32_t(a_Bytes[3]) << 24;
}

TEST(ValueAction, AppliesWithinTheLimitAndTheVariable)
{
    const AddrRecord word = PanelWord(3);
    const AddrRecord dword = PlcAddress(0, 1, 0x82, 4, 0, 1);
    const AddrRecord bcd = PlcAddress(0, 1, 0x82, 2, 0, 1, 0x80);
    const AddrRecord bit = PanelBit(3, 0);
    // A result must respect both the limit and the variable's range. 65535 + 1 is within the limit
    // 100000 but not in 16 bits, and BCD 9999 + 1 is within 20000 but needs a fifth digit, so both
    // are refused. With a limit of 60000 a word counts as unsigned and goes from 32767 to 32768.
    // Code 39 returns to 0 past its limit: 9 + 1 with limit 9 gives 0.
    const ActionCase cases[] = {
        {"add within the limit", word, 33, 10, 100, 90, true, 100},
        {"add past the limit", word, 33, 10, 100, 95, false, 95},
        {"subtract to the limit", word, 34, 5, 0, 5, true, 0},
        {"subtract past the limit", word, 34, 5, 0, 4, false, 4},
        {"subtract into negatives", word, 34, 5, -10, 0, true, 0xFFFB},
        {"wrap 8", word, 39, 1, 9, 8, true, 9},
        {"wrap 9", word, 39, 1, 9, 9, true, 0},
        {"toggle", bit, 18, 0, 0, 1, true, 0},
        {"toggle a clear bit", bit, 18, 0, 0, 0, true, 1},
        {"repeat add", word, 35, 1, 60000, 32767, true, 32768},
        {"count to 60000 stops", word, 35, 1, 60000, 60000, false, 60000},
        {"signed word stops at its top", word, 33, 1, 32767, 32767, false, 32767},
        {"16-bit result too wide", word, 39, 1, 100000, 65535, false, 65535},
        {"32-bit sum in 64 bits", dword, 33, 2147483647, 2147483647, 1, false, 1},
        {"32-bit add", dword, 33, 70000, 2147483647, 1, true, 70001},
        {"BCD add", bcd, 33, 1, 20000, 0x9998, true, 0x9999},
        {"BCD past four digits", bcd, 33, 1, 20000, 0x9999, false, 0x9999},
        {"other codes", word, 32, 1, 100, 7, false, 7},
    };
    for (const ActionCase& c : cases) {
        RtValueBytes bytes{};
        for (int i = 0; i < 4; ++i)
            bytes[size_t(i)] = uint8_t(c.before >> (8 * i));
        RtValueAction action;
        action.code = c.code;
        action.p = {c.p1, c.p2, 0, 0};
        EXPECT_EQ(ApplyValueAction(bytes, action, CRtAddress(c.address.data()), false), c.applies) << c.what;
        // Checked for refused actions too: they must leave the bytes as they were.
        EXPECT_EQ(Bytes32(bytes), c.after) << c.what;
    }
}

// ------------------------------------------------------------ value formats

// A format word: type, width, decimals and further flag bits.
CRtValueFormat Format(uint32_t a_Type, uint32_t a_Width, uint32_t a_Decimals, uint32_t a_Flags = 0,
                      std::initializer_list<uint32_t> a_Values = {})
{
    uint8_t record[20] = {};
    // The low byte counts the record's 32-bit words, this one included; width and decimals have
    // four bits each. Format(0, 6, 1) gives 0x16000001. A width above 15 would run into the
    // decimals, and the 20-byte record has room for four values at most.
    const uint32_t flags = (1 + uint32_t(a_Values.size())) | a_Type << 8 | a_Flags | a_Width << 24 | a_Decimals << 28;
    std::memcpy(record, &flags, 4);
    uint32_t n = 0;
    // The upper limit comes before the lower one; with scaling the displayed upper and lower
    // bounds follow, as in {4000, 0, 100, 0}.
    for (const uint32_t value : a_Values)
        std::memcpy(record + 4 + 4 * n++, &value, 4);
    return CRtValueFormat(record, 4 + 4 * n);
}

uint32_t FloatBits(float a_Value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &a_Value, 4);
    return bits;
}

constexpr uint32_t k32Bit = 1u << 18;
constexpr uint32_t kFillZero = 1u << 16;
constexpr uint32_t kLimits = 1u << 17;
constexpr uint32_t kScaling = 1u << 12;
constexpr uint32_t kPassword = 1u << 13;

struct FormatCase {
    const char* what;
    CRtValueFormat format;
    std::vector<uint8_t> value;
    std::string text;
    bool fits;
};

std::vector<uint8_t> U32Bytes(uint32_t a_Value) { return {uint8_t(a_Value), uint8_t(a_Value >> 8), uint8_t(a_Value >> 16), uint8_t(a_Value >> 24), 0, 0, 0, 0}; }
std::vector<uint8_t> DoubleBytes(double a_Value)
{
    std::vector<uint8_t> bytes(8);
    std::memcpy(bytes.data(), &a_Value, 8);
    return bytes;
}

std::vector<FormatCase> FormatCases()
{
    // Without k32Bit a signed value is 16 bits wide, so 0xFFFB is -5, and one decimal makes it
    // -0.5. A number too long for its width turns into asterisks that keep the point in place, and
    // Format returns false. A password field shows asterisks as well but counts as fitting.
    return {
        {"signed -5, one decimal", Format(0, 6, 1), U32Bytes(0xFFFB), "-0.5", true},
        {"signed 32-bit", Format(0, 11, 0, k32Bit), U32Bytes(0x80000000u), "-2147483648", true},
        {"unsigned 12345 in 4", Format(1, 4, 0), U32Bytes(12345), "****", false},
        {"unsigned 32-bit top", Format(1, 10, 0, k32Bit), U32Bytes(0xFFFFFFFFu), "4294967295", true},
        {"unsigned too long keeps the point", Format(1, 5, 2), U32Bytes(123456), "**.**", false},
        {"leading zeros", Format(0, 6, 1, kFillZero), U32Bytes(0xFFFB), "-000.5", true},
        {"hex", Format(2, 4, 0), U32Bytes(0xBEEF), "BEEF", true},
        {"scaled 2000 of 0-4000 to 0-100", Format(0, 4, 0, kLimits | kScaling, {4000, 0, 100, 0}), U32Bytes(2000),
         "50", true},
        {"float", Format(3, 6, 2), U32Bytes(FloatBits(12.5f)), "12.50", true},
        {"float too large for the width", Format(3, 8, 1), U32Bytes(FloatBits(3e38f)), "******.*", false},
        {"double", Format(4, 9, 3), DoubleBytes(-1234.5678), "-1234.568", true},
        {"double too large for any buffer", Format(4, 15, 3), DoubleBytes(1e308), "***********.***", false},
        {"password", Format(1, 5, 0, kPassword), U32Bytes(42), "*****", true},
    };
}

void ExpectFormats()
{
    for (const FormatCase& c : FormatCases()) {
        std::string text;
        EXPECT_EQ(c.format.Format(c.value.data(), text), c.fits) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST(ValueFormat, FormatsEveryType)
{
    ExpectFormats();
}

struct ParseCase {
    const char* what;
    CRtValueFormat format;
    std::string text;
    bool accepted;
    uint32_t value;  // the low four bytes written
};

std::vector<ParseCase> ParseCases()
{
    // Surplus decimals are cut, not rounded: 1.25 with one decimal gives 12. Missing ones are
    // padded: 1.5 with two gives 150. A scaled entry is checked in the displayed range and
    // converted back, 25 * 4000 / 100 = 1000. A negative entry is sign-extended to four bytes,
    // hence 0xFFFFFF85 for -123.
    return {
        {"signed", Format(0, 5, 0), "-123", true, 0xFFFFFF85u},
        {"fraction padded", Format(0, 6, 2), "1.5", true, 150},
        {"fraction cut", Format(0, 6, 1), "1.25", true, 12},
        {"second point", Format(0, 6, 1), "1.2.3", false, 0},
        {"trailing garbage", Format(0, 6, 0), "12x", false, 0},
        {"above the limit", Format(0, 4, 0, kLimits, {100, 0}), "150", false, 0},
        {"at the limit", Format(0, 4, 0, kLimits, {100, 0}), "100", true, 100},
        {"scaled entry", Format(0, 4, 0, kLimits | kScaling, {4000, 0, 100, 0}), "25", true, 1000},
        {"scaled out of range", Format(0, 4, 0, kLimits | kScaling, {4000, 0, 100, 0}), "101", false, 0},
        {"16-bit width", Format(1, 5, 0), "70000", false, 0},
        {"16-bit signed", Format(0, 6, 0), "40000", false, 0},
        {"unsigned 32-bit limit", Format(1, 10, 0, kLimits | k32Bit, {0xFFFFFFFFu, 0}), "4294967295", true,
         0xFFFFFFFFu},
        {"unsigned refuses a sign", Format(1, 5, 0), "-1", false, 0},
        {"hex", Format(2, 4, 0), "BEEF", true, 0xBEEF},
        {"float", Format(3, 6, 1), "12.5", true, FloatBits(12.5f)},
        {"float below its limit", Format(3, 6, 1, kLimits, {FloatBits(100.7f), FloatBits(-5.9f)}), "-6", false, 0},
        {"float comma", Format(3, 6, 1), "12,5", false, 0},
        {"password", Format(5, 5, 0, kPassword), "123", false, 0},
    };
}

void ExpectParses()
{
    for (const ParseCase& c : ParseCases()) {
        uint8_t value[8] = {};
        EXPECT_EQ(c.format.Parse(c.text, value), c.accepted) << c.what;
        uint32_t low = 0;
        std::memcpy(&low, value, 4);
        if (c.accepted) {
            EXPECT_EQ(low, c.value) << c.what;
        }
    }
}

TEST(ValueFormat, ParsesWholeTextsWithinLimitsAndWidth)
{
    ExpectParses();
}

TEST(ValueFormat, DoubleFieldAcceptsItsOwnSingleFloatLimit)
{
    // As a float 999.99 is about 999.98999, just below the double 999.99, so a plain comparison in
    // double would refuse the field's own limit. The entry must pass and be stored as typed, not
    // as the rounded limit.
    const CRtValueFormat format = Format(4, 8, 2, kLimits, {FloatBits(999.99f), FloatBits(0)});
    uint8_t value[8] = {};
    ASSERT_TRUE(format.Parse("999.99", value));
    double written = 0;
    std::memcpy(&written, value, 8);
    EXPECT_DOUBLE_EQ(written, 999.99);
    EXPECT_FALSE(format.Parse("1000", value));
}

// The same tables under a locale whose decimal point is a comma.
TEST(ValueFormat, CommaLocaleChangesNothing)
{
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     locales.filePath(QStringLiteral("de_DE.UTF-8"))});
    if (!localedef.waitForFinished(120000) || localedef.exitCode() != 0)
        GTEST_SKIP() << "no German locale can be built here";
    const char* previousPath = std::getenv("LOCPATH");
    // Kept as a copy, since a later setlocale call may overwrite the string behind the returned
    // pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // glibc looks for locales under LOCPATH, so this has to come before setlocale asks for the one
    // just built.
    setenv("LOCPATH", locales.path().toLocal8Bit().constData(), 1);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the German locale does not load";
    // Without this check the tables could pass with a decimal point still in force and prove
    // nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectFormats();
    ExpectParses();
    std::setlocale(LC_ALL, saved.c_str());
    if (previousPath)
        setenv("LOCPATH", previousPath, 1);
    else
        unsetenv("LOCPATH");
}

} // namespace
