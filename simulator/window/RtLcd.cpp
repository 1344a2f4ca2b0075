/*
 * Paints the canvas, dot by dot, into a pixel buffer that PixelRow then hands out row by row.
 * InitDescriptor must come first, as it sizes the buffer and clears it to zero. A larger canvas is
 * cropped, and dots beyond a smaller one keep what they had.
 */
#include "RtLcd.h"

#include "RtCanvas.h"

#include <algorithm>

namespace {
constexpr uint8_t kInk[3] = {32, 32, 32};
constexpr uint8_t kLit[3] = {13, 188, 84};
constexpr uint8_t kUnlit[3] = {64, 64, 64};
} // namespace

void CRtLcd::InitDescriptor(int a_Width, int a_Height)
{
    m_Width = std::max(a_Width, 0);
    m_Height = std::max(a_Height, 0);
    m_Pixels.assign(size_t(PixelWidth()) * size_t(PixelHeight()) * 3, 0);
}

const uint8_t* CRtLcd::PixelRow(int a_StoredRow) const
{
    return m_Pixels.data() + size_t(a_StoredRow) * size_t(PixelWidth()) * 3;
}

void CRtLcd::RenderRgb(const CRtCanvas& a_Canvas, bool a_Backlight)
{
    const uint8_t* clear = a_Backlight ? kLit : kUnlit;
    const int width = std::min(m_Width, a_Canvas.Width());
    const int height = std::min(m_Height, a_Canvas.Height());
    const size_t rowBytes = size_t(PixelWidth()) * 3;
    for (int y = 0; y < height; ++y) {
        // This is the upper of the dot's two pixel rows. With 64 dots of height, y = 0 fills
        // stored rows 127 and 126, and y = 63 fills 1 and 0.
        uint8_t* row = m_Pixels.data() + size_t(PixelHeight() - 1 - kScale * y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const uint8_t* colour = a_Canvas.GetPixel(x, y) ? kInk : clear;
            for (int i = 0; i < kScale; ++i)
                std::copy(colour, colour + 3, row + size_t(kScale * x + i) * 3);
        }
        // The second pixel row of the dot is the same picture row.
        std::copy(row, row + rowBytes, row - rowBytes);
    }
}
