#pragma once

#include <cstdint>
#include <vector>

class CRtCanvas;

// The LCD as pixels: 2 x 2 pixels a dot, 3 bytes a pixel (blue, green, red),
// rows stored bottom-up like the skin's, so the LCD's top row comes last.
class CRtLcd {
public:
    static constexpr int kScale = 2;

    void InitDescriptor(int a_Width, int a_Height);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int PixelWidth() const { return m_Width * kScale; }
    int PixelHeight() const { return m_Height * kScale; }
    // One stored row of the picture, PixelWidth() x 3 bytes.
    const uint8_t* PixelRow(int a_StoredRow) const;

    void RenderRgb(const CRtCanvas& a_Canvas, bool a_Backlight);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint8_t> m_Pixels;
};
