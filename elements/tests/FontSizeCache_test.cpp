/*
 * The font the cache keeps for a face and height is compared with one found by a fresh
 * GetFontPointSizeForHeight search, and its measured advances with those DrawChar returns. The
 * second test covers lookups that must end in a null pointer: a face that is not installed, an
 * empty face name, and heights of zero or below.
 */
#include "CFontSizeCache.h"
#include "CPointFont.h"
#include "FontText.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

const QString kSong = QStringLiteral("宋体");
const QString kSansSerif = QStringLiteral("Microsoft Sans Serif");

// The kept font is the one a fresh search gives, and its remembered advances
// are the advances FreeType gives when it draws the character.
TEST(FontSizeCache, KeepsOneFontPerFaceAndHeightThatMeasuresAsItDraws)
{
    const QString characters = QStringLiteral("Ag W中字。");
    for (const QString& face : {kSong, kSansSerif}) {
        for (int height : {12, 16, 24, 32}) {
            SCOPED_TRACE(testing::Message() << face.toStdString() << " " << height);
            const CPointFont* kept = CFontSizeCache::ForHeight(face, height);
            ASSERT_NE(kept, nullptr);
            // The pointers are compared, so the second lookup has to return the same object and
            // not an equal copy.
            EXPECT_EQ(CFontSizeCache::ForHeight(face, height), kept);

            CPointFont fresh;
            ASSERT_TRUE(GetFontPointSizeForHeight(fresh, face, height));
            EXPECT_EQ(kept->GetPointSize(), fresh.GetPointSize());
            EXPECT_EQ(kept->GetCellHeight(), fresh.GetCellHeight());
            QImage scratch(64, 64, QImage::Format_RGB32);
            for (QChar c : characters) {
                const int measured = kept->GetAdvance(c);
                EXPECT_EQ(kept->DrawChar(scratch, 0, 0, c, 0xFF000000), measured) << int(c.unicode());
                EXPECT_EQ(fresh.GetAdvance(c), measured) << int(c.unicode());
            }
        }
    }
}

TEST(FontSizeCache, HasNoFontForAMissingFaceOrAnUnusableHeight)
{
    EXPECT_EQ(CFontSizeCache::ForHeight(QStringLiteral("No Such Face 7"), 16), nullptr);
    // Asking twice shows that a failed search is answered with null again, whether or not the
    // failure was remembered.
    EXPECT_EQ(CFontSizeCache::ForHeight(QStringLiteral("No Such Face 7"), 16), nullptr);
    EXPECT_EQ(CFontSizeCache::ForHeight(QString(), 16), nullptr);
    EXPECT_EQ(CFontSizeCache::ForHeight(kSong, 0), nullptr);
    EXPECT_EQ(CFontSizeCache::ForHeight(kSong, -2), nullptr);
}

} // namespace
