#pragma once

#include <cstdint>

// The built-in 5 x 8 font of the system texts: 5 column bytes per character
// code 32..127, bit 0 the top row. Other codes give 5 blank columns.
const uint8_t* SystemFontColumns(uint8_t a_Code);

// The glyph of a_Code turned into 8 rows of one byte (bit 0 = leftmost dot),
// ready for CRtCanvas::DrawBits in a 6 x 8 cell.
void SystemFontRows(uint8_t a_Code, uint8_t a_Rows[8]);

// The 12 x 12 glyph (12 rows of 2 bytes, low byte first) of one of the ten
// GBK characters of the Chinese system messages, or null.
const uint8_t* MessageGlyph(uint8_t a_Lead, uint8_t a_Trail);
