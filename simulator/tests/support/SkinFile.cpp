/*
 * Builds the whole bitmap in memory, a 54-byte header and then the pixel rows, and writes it in
 * one go; a failed open or a short write returns false.
 */
#include "SkinFile.h"

#include <QFile>

bool WriteSkinFile(const QString& a_Path, int a_Width, int a_Height, const std::function<uint32_t(int, int)>& a_Colour)
{
    // Rows are padded to a multiple of 4 bytes: 5 pixels need 15 and take 16.
    const int rowSize = (a_Width * 24 + 31) / 32 * 4;
    QByteArray bmp(54 + rowSize * a_Height, '\0');
    auto put32 = [&](int a_At, uint32_t a_V) {
        for (int i = 0; i < 4; ++i)
            bmp[a_At + i] = char(a_V >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, uint32_t(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(a_Width));
    put32(22, uint32_t(a_Height));
    put32(26, 1 | 24 << 16);
    for (int stored = 0; stored < a_Height; ++stored)
        for (int x = 0; x < a_Width; ++x) {
            // Rows are stored bottom-up, so stored row 0 asks for the colours of the last y.
            const uint32_t c = a_Colour(x, a_Height - 1 - stored);
            char* p = bmp.data() + 54 + stored * rowSize + 3 * x;
            p[0] = char(c), p[1] = char(c >> 8), p[2] = char(c >> 16);
        }
    QFile file(a_Path);
    return file.open(QIODevice::WriteOnly) && file.write(bmp) == bmp.size();
}
