/*
 * Turns character art into packed glyph bits once, at the first lookup, and serves later lookups
 * from the same tables. The returned pointers refer to static storage, so callers may keep them
 * but must not free them.
 */
#include "RtSystemFont.h"

#include <array>
#include <cstring>

namespace {

#include "RtSystemFontArt.inc"

// GBK bytes of the ten message characters, in the order of their glyphs.
constexpr uint8_t kMessageCharsGbk[] = {0xB3, 0xAC, 0xCA, 0xB1, 0xCA, 0xFD, 0xD6, 0xB5, 0xCE, 0xDE,
                                        0xD0, 0xA7, 0xD7, 0xE9, 0xCC, 0xAC, 0xB4, 0xED, 0xCE, 0xF3};

struct Tables {
    std::array<std::array<uint8_t, 5>, 96> columns{};
    std::array<std::array<uint8_t, 24>, 10> messages{};
};

Tables BuildTables()
{
    Tables t;
    for (int c = 0; c < 96; ++c)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (kSystemFontArt[c][row][col] == '#')
                    t.columns[size_t(c)][size_t(col)] |= uint8_t(1 << row);
    for (int g = 0; g < 10; ++g)
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 12; ++col)
                if (kMessageGlyphArt[g][row][col] == '#')
                    t.messages[size_t(g)][size_t(row * 2 + col / 8)] |= uint8_t(1 << (col % 8));
    return t;
}

const Tables& GetTables()
{
    static const Tables tables = BuildTables();
    return tables;
}

const uint8_t kBlank[5] = {};

} // namespace

const uint8_t* SystemFontColumns(uint8_t a_Code)
{
    // The table starts at code 32, so code 65 is entry 33; the check keeps the index within 0 to
    // 95.
    if (a_Code < 32 || a_Code > 127)
        return kBlank;
    return GetTables().columns[size_t(a_Code - 32)].data();
}

void SystemFontRows(uint8_t a_Code, uint8_t a_Rows[8])
{
    const uint8_t* columns = SystemFontColumns(a_Code);
    // The loops below only set bits, so the caller's rows must be cleared first.
    std::memset(a_Rows, 0, 8);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 8; ++row)
            if (columns[col] & (1 << row))
                a_Rows[row] |= uint8_t(1 << col);
}

const uint8_t* MessageGlyph(uint8_t a_Lead, uint8_t a_Trail)
{
    // Only whole characters match: the search steps two bytes at a time.
    for (size_t i = 0; i + 1 < sizeof kMessageCharsGbk; i += 2)
        if (kMessageCharsGbk[i] == a_Lead && kMessageCharsGbk[i + 1] == a_Trail)
            return GetTables().messages[i / 2].data();
    return nullptr;
}
