#pragma once

#include <QImage>
#include <QPolygon>
#include <QString>

#include <cstdint>
#include <vector>

class CRtLcd;

// A 24-bit skin bitmap as stored in its file: rows bottom-up, blue, green,
// red, each row padded to 4 bytes.
class CSimSkin {
public:
    // False, with a reason, when the file is missing or not a 24-bit BMP.
    bool Load(const QString& a_Path, QString* a_Error = nullptr);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int RowSize() const { return m_RowSize; }

    // The outline of the skin as a polygon in window coordinates (top-down):
    // per picture row the first dark pixel of the left half and its mirror.
    QPolygon WindowShape() const;
    // Copies the LCD picture into the skin's rows at the LCD position
    // (x in pixels, y a stored row number).
    void PutLcd(const CRtLcd& a_Lcd, int a_X, int a_StoredRow);
    // The skin, top-down, for painting.
    QImage ToImage() const;

private:
    const uint8_t* StoredRow(int a_Row) const { return m_Pixels.data() + size_t(a_Row) * size_t(m_RowSize); }

    int m_Width = 0;
    int m_Height = 0;
    int m_RowSize = 0;
    std::vector<uint8_t> m_Pixels;
};
