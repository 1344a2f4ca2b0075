/*
 * Translates communication settings between library texts, stored list positions and compiled
 * values. The Trans functions look a text up in a small table through TransText, and the compile
 * functions index an array by position through CompileValue. Both helpers report a miss in a
 * message and return kNotSupported. Positions are the common link, so the tables, the compile
 * arrays and the drop-down texts must keep the same order.
 */
#include "CommuUtils.h"

#include "MessageSink.h"
#include "StringTable.h"

#include <array>
#include <utility>

namespace {

struct TextValue
{
    const char* m_Text;
    int m_Value;
};

// Looks the upper-cased text up in a table; an unknown text is reported with
// "<a_Routine> Error: <text>".
template <size_t N>
int TransText(const std::array<TextValue, N>& a_Table, const QString& a_Text, const char* a_Routine)
{
    // Only the input is upper-cased, so table texts must be in capitals to match. The message
    // below shows the text as it was given.
    const QString upper = a_Text.toUpper();
    for (const TextValue& entry : a_Table)
        if (upper == QLatin1String(entry.m_Text))
            return entry.m_Value;
    ShowMessage(QStringLiteral("%1 Error: %2").arg(QLatin1String(a_Routine), a_Text));
    return kNotSupported;
}

// The compiled value at a list position; an unknown position is reported with
// "[CommuUtils::<a_Routine>]Not support: <position>".
template <size_t N>
int CompileValue(const std::array<int, N>& a_Values, int a_Position, const char* a_Routine)
{
    // The sign is tested before the cast, since a negative position would turn into a huge
    // unsigned index.
    if (a_Position >= 0 && static_cast<size_t>(a_Position) < N)
        return a_Values[static_cast<size_t>(a_Position)];
    ShowMessage(QStringLiteral("[CommuUtils::%1]Not support: %2").arg(QLatin1String(a_Routine)).arg(a_Position));
    return kNotSupported;
}

// Serves both the compiled values and the drop-down texts, so those two cannot drift apart. The
// table in TransBaudRate repeats the order by hand and must be changed along with it.
constexpr std::array<int, 9> kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500};

} // namespace

int TransSerialType(const QString& a_Text)
{
    // Several spellings share a position, so the way back is not exact: "RS485-4" gives 2, which
    // SerialTypeToText shows as "RS422".
    static constexpr std::array<TextValue, 5> kTable = {
        {{"RS232", 0}, {"RS485-2", 1}, {"RS485", 1}, {"RS485-4", 2}, {"RS422", 2}}};
    return TransText(kTable, a_Text, "TransSerialType");
}

int TransBaudRate(const QString& a_Text)
{
    static constexpr std::array<TextValue, 9> kTable = {{{"1200", 0},
                                                         {"2400", 1},
                                                         {"4800", 2},
                                                         {"9600", 3},
                                                         {"19200", 4},
                                                         {"38400", 5},
                                                         {"57600", 6},
                                                         {"115200", 7},
                                                         {"187500", 8}}};
    return TransText(kTable, a_Text, "TransBaudRate");
}

int TransDataBit(const QString& a_Text)
{
    static constexpr std::array<TextValue, 2> kTable = {{{"7", 0}, {"8", 1}}};
    return TransText(kTable, a_Text, "TransDataBit");
}

int TransStopBit(const QString& a_Text)
{
    static constexpr std::array<TextValue, 2> kTable = {{{"1", 0}, {"2", 1}}};
    return TransText(kTable, a_Text, "TransStopBit");
}

int TransAddressWidth(const QString& a_Text)
{
    // These positions differ from those of TransAddressMode, which has a BYTE entry: "WORD" is 1
    // here but 2 there. The two results must not be interchanged.
    static constexpr std::array<TextValue, 3> kTable = {{{"BIT", 0}, {"WORD", 1}, {"DWORD", 2}}};
    return TransText(kTable, a_Text, "TransAddressWidth");
}

int TransDataMode(const QString& a_Text)
{
    static constexpr std::array<TextValue, 3> kTable = {{{"OCT", 0}, {"DEC", 1}, {"HEX", 2}}};
    return TransText(kTable, a_Text, "TransDataMode");
}

int TransAddressMode(const QString& a_Text)
{
    static constexpr std::array<TextValue, 4> kTable = {{{"BIT", 0}, {"BYTE", 1}, {"WORD", 2}, {"DWORD", 3}}};
    return TransText(kTable, a_Text, "TransAddressMode");
}

QString SerialTypeToText(int a_Type)
{
    switch (a_Type) {
    case 0: return QStringLiteral("RS232");
    case 1: return QStringLiteral("RS485");
    case 2: return QStringLiteral("RS422");
    default: return QStringLiteral("ERROR");
    }
}

namespace CommuUtils {

// Position 1, the text "RS485", compiles to 2, and position 2, "RS422", to 1. The stored position
// therefore cannot be used directly as the compiled value.
int SerialTypeCompileValue(int a_Position)
{
    // The panel numbers the two RS485 kinds the other way round.
    return CompileValue(std::array<int, 3>{0, 2, 1}, a_Position, "SerialTypeCompileValue");
}

int BaudRateCompileValue(int a_Position)
{
    return CompileValue(kBaudRates, a_Position, "BaudRateCompileValue");
}

int DataBitCompileValue(int a_Position)
{
    return CompileValue(std::array<int, 2>{7, 8}, a_Position, "DataBitCompileValue");
}

int VerifyBitCompileValue(int a_Position)
{
    // The results are character codes, not positions: position 0 yields 'N', which is 78 in ASCII.
    return CompileValue(std::array<int, 3>{'N', 'O', 'E'}, a_Position, "VerifyBitCompileValue");
}

int StopBitCompileValue(int a_Position)
{
    return CompileValue(std::array<int, 2>{1, 2}, a_Position, "StopBitCompileValue");
}

} // namespace CommuUtils

QStringList BaudRateTexts()
{
    QStringList texts;
    // Walking the compile array puts each text at the position that BaudRateCompileValue expects:
    // entry 3 is "9600" and compiles to 9600.
    for (int rate : kBaudRates)
        texts << QString::number(rate);
    return texts;
}

QStringList DataBitTexts()
{
    return {QStringLiteral("7"), QStringLiteral("8")};
}

QStringList StopBitTexts()
{
    return {QStringLiteral("1"), QStringLiteral("2")};
}

QStringList ParityTexts()
{
    // None, odd, even must stay in step with 'N', 'O', 'E' in VerifyBitCompileValue, because the
    // list position is all that links them.
    return {ResString(IDS_PARITY_NONE), ResString(IDS_PARITY_ODD), ResString(IDS_PARITY_EVEN)};
}
