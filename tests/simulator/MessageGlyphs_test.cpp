// The simulator's 12 x 12 message glyphs are the characters their texts name:
// each equals the character as the designer's font engine draws it at 12 dots
// in the Song face, and 无 is not 元, which it was once drawn as.
#include "CGlyphBitmap.h"
#include "RtSystemFont.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace {

// The message characters in the order of their glyphs, with their GBK bytes.
struct MessageChar { char16_t ch; uint8_t lead, trail; };
const MessageChar kMessageChars[] = {
    {u'超', 0xB3, 0xAC}, {u'时', 0xCA, 0xB1}, {u'数', 0xCA, 0xFD}, {u'值', 0xD6, 0xB5}, {u'无', 0xCE, 0xDE},
    {u'效', 0xD0, 0xA7}, {u'组', 0xD7, 0xE9}, {u'态', 0xCC, 0xAC}, {u'错', 0xB4, 0xED}, {u'误', 0xCE, 0xF3},
};

// 12 rows of 12 dots, "#" for ink.
QStringList GlyphArt(const uint8_t* a_Rows)
{
    QStringList art;
    for (int y = 0; y < 12; ++y) {
        QString row;
        for (int x = 0; x < 12; ++x)
            row += a_Rows[y * 2 + x / 8] & (1 << (x % 8)) ? u'#' : u'.';
        art.append(row);
    }
    return art;
}

QStringList RenderedArt(char16_t a_Char)
{
    CGlyphBitmap glyph;
    EXPECT_TRUE(glyph.CreateFromFont(QStringLiteral("宋体"), 12, QChar(a_Char)));
    EXPECT_LE(glyph.GetWidth(), 12); // the advance; the cell is 12 wide
    EXPECT_EQ(glyph.GetHeight(), 12);
    const QByteArray rows = glyph.GetRows();
    QStringList art;
    for (int y = 0; y < 12; ++y) {
        QString row;
        for (int x = 0; x < 12; ++x)
            row += x < glyph.GetWidth() && quint8(rows.at(y * glyph.GetBytesPerRow() + x / 8)) & (1 << (x % 8))
                       ? u'#'
                       : u'.';
        art.append(row);
    }
    return art;
}

} // namespace

TEST(MessageGlyphs, EachGlyphIsTheCharacterAsTheSongFaceDrawsIt)
{
    for (const MessageChar& c : kMessageChars) {
        SCOPED_TRACE(QString(QChar(c.ch)).toStdString());
        const uint8_t* glyph = MessageGlyph(c.lead, c.trail);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(GlyphArt(glyph).join(u'\n').toStdString(), RenderedArt(c.ch).join(u'\n').toStdString());
    }
}

// By hand: in 无 the stroke that leaves the top bar runs down through the
// second bar; in 元 nothing joins the two bars.
TEST(MessageGlyphs, NoHasTheStrokeThatJoinsItsTwoBars)
{
    const QStringList no = GlyphArt(MessageGlyph(0xCE, 0xDE));
    const auto isBar = [](const QString& a_Row) { return a_Row.count(u'#') >= 7; };
    QList<int> bars;
    for (int y = 0; y < 12; ++y)
        if (isBar(no[y]))
            bars.append(y);
    ASSERT_EQ(bars.size(), 2);
    bool joined = false;
    for (int x = 0; x < 12 && !joined; ++x) {
        bool column = true;
        for (int y = bars[0] + 1; y < bars[1]; ++y)
            column = column && no[y][x] == u'#';
        joined = column && bars[1] - bars[0] > 1;
    }
    EXPECT_TRUE(joined) << no.join(u'\n').toStdString();
}
