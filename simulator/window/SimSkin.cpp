/*
 * Reads a BMP skin into memory in its stored bottom-up order and keeps it so. PutLcd overwrites
 * the LCD area in place for each frame, and ToImage flips the result for painting. Load has to
 * succeed before the other methods have a picture to work on.
 */
#include "SimSkin.h"

#include "RtLcd.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// Does no bounds check: the caller makes sure that four bytes exist at the offset.
uint32_t Le32(const QByteArray& a_Data, int a_Offset)
{
    const auto* p = reinterpret_cast<const uint8_t*>(a_Data.constData()) + a_Offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;
constexpr int kMaxSide = 8192;

} // namespace

bool CSimSkin::Load(const QString& a_Path, QString* a_Error)
{
    auto fail = [&](const QString& a_Why) {
        if (a_Error)
            *a_Error = a_Why;
        return false;
    };
    QFile file(a_Path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot be opened"));
    const QByteArray data = file.readAll();
    // Both headers have to be present before any field is read from them.
    if (data.size() < kFileHeader + kInfoHeader || !data.startsWith("BM"))
        return fail(QStringLiteral("is not a BMP file"));
    const int width = int(Le32(data, kFileHeader + 4));
    const int height = int(Le32(data, kFileHeader + 8));
    const uint32_t planesBits = Le32(data, kFileHeader + 12);
    const uint32_t compression = Le32(data, kFileHeader + 16);
    // The upper half of planesBits is the bits per pixel. A negative height marks a top-down BMP
    // and is refused here, and the side limit keeps the size arithmetic below within int.
    if ((planesBits >> 16) != 24 || compression != 0 || width <= 0 || height <= 0 || width > kMaxSide ||
        height > kMaxSide)
        return fail(QStringLiteral("is not an uncompressed 24-bit bottom-up BMP"));
    // Rounds the row up to whole 4-byte units: 10 pixels take 30 bytes, and (240 + 31) / 32 * 4
    // gives 32.
    const int rowSize = (width * 24 + 31) / 32 * 4;
    const qsizetype pixels = qsizetype(rowSize) * height;
    const uint32_t pixelOffset = Le32(data, 10);
    if (pixelOffset < uint32_t(kFileHeader + kInfoHeader) || data.size() - qsizetype(pixelOffset) < pixels)
        return fail(QStringLiteral("is truncated"));
    // Members change only after all checks, so a failed Load keeps the previous skin.
    m_Width = width;
    m_Height = height;
    m_RowSize = rowSize;
    m_Pixels.assign(reinterpret_cast<const uint8_t*>(data.constData()) + pixelOffset,
                    reinterpret_cast<const uint8_t*>(data.constData()) + pixelOffset + pixels);
    return true;
}

QPolygon CSimSkin::WindowShape() const
{
    QPolygon left, right;
    for (int y = 0; y < m_Height; ++y) {
        // Picture row y (top-down) is stored row height - 1 - y.
        const uint8_t* row = StoredRow(m_Height - 1 - y);
        QPoint l(0, 0), r(0, 0);
        for (int x = 0; x < m_Width / 2; ++x) {
            const uint8_t* p = row + 3 * x;
            if (p[0] < 128 && p[1] < 128 && p[2] < 128) {
                l = QPoint(x, y);
                // The right edge is mirrored, not scanned: in a 700-pixel row, x = 5 gives 694.
                r = QPoint(m_Width - x - 1, y);
                break;
            }
        }
        left << l;
        right << r;
    }
    // Left runs down and right now runs up, so joined they trace one closed outline.
    std::reverse(right.begin(), right.end());
    return left + right;
}

void CSimSkin::PutLcd(const CRtLcd& a_Lcd, int a_X, int a_StoredRow)
{
    const int width = std::min(a_Lcd.PixelWidth(), m_Width - a_X);
    if (a_X < 0 || width <= 0)
        return;
    for (int i = 0; i < a_Lcd.PixelHeight(); ++i) {
        const int row = a_StoredRow + i;
        if (row < 0 || row >= m_Height)
            continue;
        // LCD row 0 goes to the lowest stored row, which ToImage shows at the bottom. The width is
        // cut at the skin's right edge, and rows outside it are skipped.
        std::memcpy(m_Pixels.data() + size_t(row) * size_t(m_RowSize) + size_t(a_X) * 3, a_Lcd.PixelRow(i),
                    size_t(width) * 3);
    }
}

QImage CSimSkin::ToImage() const
{
    // This image only borrows m_Pixels; mirrored() returns a copy of its own, which later PutLcd
    // calls do not touch.
    const QImage stored(m_Pixels.data(), m_Width, m_Height, m_RowSize, QImage::Format_BGR888);
    return stored.mirrored(false, true);
}
