/*
 * Holds the two fixed skins and finds the key under a point. Key rectangles count rows from the
 * top of the window, while lcdY counts stored rows from the bottom.
 */
#include "SkinTable.h"

#include <cstddef>

namespace {

// Flags 2 is shaped without a wheel. The list fills rectangles 0 to 18 and the rest are zero.
constexpr SkinEntry kSkin1 = {
    2, "sk5820.bmp", 93, 138, 192, 64,
    {{{64, 300, 92, 44}, {168, 300, 68, 44}, {236, 300, 78, 44}, {314, 300, 78, 44},
      {392, 300, 68, 44}, {486, 300, 86, 44}, {580, 300, 82, 44}, {603, 226, 40, 40},
      {652, 226, 40, 40}, {554, 79, 40, 40}, {603, 79, 40, 40}, {652, 79, 40, 40},
      {554, 128, 40, 40}, {603, 128, 40, 40}, {652, 128, 40, 40}, {554, 177, 40, 40},
      {603, 177, 40, 40}, {652, 177, 40, 40}, {554, 226, 40, 40}}},
};

// Flags 3 is shaped with a wheel. The last rectangle shares bit 6 with rectangle 6.
constexpr SkinEntry kSkin2 = {
    3, "sk5820e.bmp", 93, 138, 192, 64,
    {{{64, 300, 92, 44}, {168, 300, 68, 44}, {236, 300, 78, 44}, {314, 300, 78, 44},
      {392, 300, 68, 44}, {486, 300, 86, 44}, {580, 300, 82, 44}, {642, 240, 50, 30},
      {642, 78, 50, 30}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
      {}, {572, 128, 100, 100}}},
};

} // namespace

const SkinEntry& GetSkin(int a_Number) { return a_Number == 2 ? kSkin2 : kSkin1; }

uint32_t HitTestKey(const SkinEntry& a_Skin, int a_X, int a_Y)
{
    for (int i = 0; i < int(a_Skin.keys.size()); ++i) {
        const SkinEntry::KeyRect& r = a_Skin.keys[size_t(i)];
        if (r.width <= 0 || r.height <= 0)
            continue;
        // Both edges are inclusive: x 64 with width 92 covers 64 to 155.
        if (a_X >= r.x && a_X <= r.x + r.width - 1 && a_Y >= r.y && a_Y <= r.y + r.height - 1)
            return SkinEntry::KeyBitOf(i);
    }
    return 0;
}
