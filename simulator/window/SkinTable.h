#pragma once

#include <array>
#include <cstdint>

// One skin: its bitmap file, where the LCD sits in it and the rectangles of
// the panel's keys (rectangle i sets bit i of the key word, except
// rectangle 31, which sets bit 6).
struct SkinEntry {
    struct KeyRect {
        int16_t x, y, width, height;
    };
    enum Flag : uint32_t { kFlagWheel = 1u << 0, kFlagShaped = 1u << 1 };

    uint32_t flags;
    const char* fileName;
    int16_t lcdX;
    int16_t lcdY; // a stored (bottom-up) pixel row of the skin
    int16_t lcdWidth;
    int16_t lcdHeight;
    std::array<KeyRect, 32> keys;

    // The key word bit that rectangle a_Index sets.
    static uint32_t KeyBitOf(int a_Index) { return a_Index == 31 ? 1u << 6 : 1u << a_Index; }
};

// Skin 1 or 2; other numbers give skin 1.
const SkinEntry& GetSkin(int a_Number);

// The key word of the first key rectangle of the skin containing the point,
// or 0 when none does.
uint32_t HitTestKey(const SkinEntry& a_Skin, int a_X, int a_Y);
