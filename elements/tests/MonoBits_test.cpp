/*
 * Tests packing image pixels into one-bit rows and painting such rows back. Each row takes whole
 * bytes, and its leftmost dot is bit 0 of its first byte in both directions. The images are small
 * enough to work out the expected bytes by hand.
 */
#include "MonoBits.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

TEST(MonoBits, BytesPerRowRoundsUpToWholeBytes)
{
    struct Case { int width, bytes; };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{8, 1}, Case{9, 2}, Case{16, 2}, Case{17, 3}})
        EXPECT_EQ(BytesPerRow(c.width), c.bytes) << c.width;
}

TEST(MonoBits, ReadBackBitsPacksEachRowFromBitZero)
{
    QImage image(12, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(9, 1, qRgb(1, 0, 0));  // any colour but the background is ink
    QByteArray rows;
    ReadBackBits(image, QRect(0, 0, 10, 2), qRgb(255, 255, 255), rows);
    // Two bytes a row: dot 9 of row 1 is bit 1 of that row's second byte, hence the final 02.
    EXPECT_EQ(rows, QByteArray::fromHex("00000002"));

    // The rectangle's own left edge is bit 0; whole-byte widths add no byte.
    image.setPixel(2, 2, qRgb(0, 0, 0));
    ReadBackBits(image, QRect(2, 1, 8, 2), qRgb(255, 255, 255), rows);
    // Pixel (9, 1) is now dot 7 of the first row, 0x80, and (2, 2) is dot 0 of the second, 0x01.
    // The earlier four bytes are replaced, not extended.
    EXPECT_EQ(rows, QByteArray::fromHex("8001"));
}

TEST(MonoBits, ReadBackBitsOfAnEmptyRectangleEmptiesTheRows)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray rows("stale");
    for (const QRect& r : {QRect(0, 0, 0, 3), QRect(0, 0, 3, 0), QRect(0, 0, -2, 3)}) {
        ReadBackBits(image, r, qRgb(255, 255, 255), rows);
        EXPECT_TRUE(rows.isEmpty());
    }
}

TEST(MonoBits, DrawMonoBitsPaintsInkOnlyInsideTheRectangle)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        // 9 x 2 dots: row 0 has dots 0 and 8, row 1 dot 1.
        DrawMonoBits(9, 2, QByteArray::fromHex("01010200"), painter, QRect(1, 1, 4, 3), Qt::black);
    }
    auto ink = [&](int x, int y) { return image.pixel(x, y) == QColor(Qt::black).rgb(); };
    EXPECT_TRUE(ink(1, 1));
    EXPECT_TRUE(ink(2, 2));
    int total = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            total += ink(x, y);
    EXPECT_EQ(total, 2);  // dot 8 of row 0 lies outside the rectangle
}

TEST(MonoBits, DrawMonoBitsStopsWhereTheRowsEnd)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The single byte covers row 0 alone, so row 1 must stay white.
        DrawMonoBits(8, 4, QByteArray::fromHex("FF"), painter, QRect(0, 0, 8, 4), Qt::black);
        // Zero rows paint nothing, although a byte is there.
        DrawMonoBits(8, 0, QByteArray::fromHex("FF"), painter, QRect(0, 2, 8, 1), Qt::black);
    }
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(image.pixel(x, 0), QColor(Qt::black).rgb());
        EXPECT_EQ(image.pixel(x, 1), QColor(Qt::white).rgb());
        EXPECT_EQ(image.pixel(x, 2), QColor(Qt::white).rgb());
    }
}
