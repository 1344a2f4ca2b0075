/*
 * Checks bar and trend elements from editing to compiled bytes: resizing by handles, turning a
 * bar, saving and cloning, and the records in the download image. A bar carries its own range
 * record. A trend refers by index to a channel in a section shared by the whole project, where
 * equal keys are merged and sorted. The trend tests therefore read both ends, the index in the
 * element and the key it leads to. Helpers build the elements and the expected keys.
 */
#include "CBarGE.h"
#include "CHMIFrame.h"
#include "CRecordingMessageSink.h"
#include "CTrendGE.h"
#include "CWX700Doc.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

namespace {

// Writes m_Direction directly and not through SetDirection, which would swap the sides. The
// rectangle thus stays 10 x 40 for each direction, and the compile test can expect the same head
// in all its cases.
CBarGE* Bar(quint32 a_Type, quint32 a_Width, quint32 a_Direction, double a_Full, double a_Zero)
{
    auto* bar = new CBarGE;
    bar->m_DataType = a_Type;
    bar->m_DataWidth = a_Width;
    bar->m_Direction = a_Direction;
    bar->m_FullScale = a_Full;
    bar->m_ZeroScale = a_Zero;
    bar->m_Width = 10;
    bar->m_Height = 40;
    return bar;
}

// Word, period and points are the three values that tell channels apart in these tests; the size
// is fixed and plays no part in the key.
CTrendGE* Trend(quint32 a_Word, quint32 a_Period, quint32 a_Points)
{
    auto* trend = new CTrendGE;
    trend->m_Addr.m_WordAddr = a_Word;
    trend->m_Period = a_Period;
    trend->m_Points = a_Points;
    trend->m_Width = 60;
    trend->m_Height = 40;
    return trend;
}

TEST(BarElement, CompilesItsHeadAndRangeRecord)
{
    // The record is three little-endian words: attributes, full scale, zero scale. In the
    // attributes the second byte holds the direction in its high half and the type in its low
    // half, and a width of 1 adds 0x40000: type 3, width 1, direction 1 gives 03 13 04 00. Types 3
    // and 4 store the scales as float32, so -1.5 becomes 0xBFC00000. The others store integers, so
    // -99.9 becomes -99, or 0xFFFFFF9D, and a NaN becomes 0.
    struct Case {
        quint32 type, width, direction;
        double full, zero;
        const char* record;
    } const cases[] = {
        {0, 0, 0, 999, 0, "03000000 e7030000 00000000"},
        {0, 0, 0, 99.9, -99.9, "03000000 63000000 9dffffff"},        // truncated toward zero
        {3, 1, 1, 99.9, 0, "03130400 cdccc742 00000000"},            // float32 of 99.9
        {4, 0, 2, -1.5, 0, "03240000 0000c0bf 00000000"},
        {2, 0, 3, 100, 0, "03320000 64000000 00000000"},             // 0x00003203
        {2, 1, 3, 100, 0, "03320400 64000000 00000000"},             // plus 0x40000
        {1, 1, 0, 4294967295.0, 2147483648.0, "03010400 ffffffff 00000080"},  // modulo 2^32
        {0, 0, 0, std::nan(""), 0, "03000000 00000000 00000000"},
    };
    for (const Case& c : cases) {
        CImageTestProject project;
        CHMIFrame& frame = project.AddFrame(1);
        project.Add(frame, Bar(c.type, c.width, c.direction, c.full, c.zero), 4, 2);
        const QByteArray image = project.Compile();
        const ImageWalk walk = WalkImage(image);
        ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
        const quint32 at = walk.m_Frames.at(0).m_Elements.at(0).m_Offset;
        // rectangle 4,2 to 13,41; one address read cyclically (the panel's
        // word LW 0); no lists
        EXPECT_EQ(image.mid(at, 24), HexBytes("04020d29 01000100 0300ff00 ff220100 00000000 00000000"));
        EXPECT_EQ(image.mid(at + 24, 12), HexBytes(c.record)) << c.record;
    }
}

TEST(BarElement, DirectionSwapsTheSidesBetweenVerticalAndHorizontal)
{
    CBarGE bar;
    bar.m_Width = 10;
    bar.m_Height = 40;
    struct Step {
        quint32 direction;
        int width, height;
    } const steps[] = {{CBarGE::Left, 40, 10}, {CBarGE::Right, 40, 10}, {CBarGE::Down, 10, 40}, {CBarGE::Up, 10, 40}};
    for (const Step& s : steps) {
        bar.SetDirection(s.direction);
        EXPECT_EQ(bar.m_Direction, s.direction);
        EXPECT_EQ(bar.GetWidth(), s.width) << s.direction;
        EXPECT_EQ(bar.GetHeight(), s.height) << s.direction;
    }
}

// Handles on a 20 x 20 element at (10, 10) of the 192 x 64 panel: the bar
// keeps 4 x 8 dots, the trend 16 x 16, and neither leaves the panel.
TEST(BarElement, HandlesResizeWithinTheLimits)
{
    CImageTestProject project;
    // Handles 1 to 4 are top, right, bottom and left. Each moves one side while the opposite one
    // stays: handle 1 by 12 puts the top at 22 with the bottom still at 30, leaving 8 dots. A move
    // past a limit is refused whole and not cut to the limit, so 13 leaves the element as it was.
    // Handle 0 moves nothing.
    struct Case {
        bool trend;
        int handle, dx, dy;
        int left, top, width, height;
    } const cases[] = {
        {false, 1, 0, 12, 10, 22, 20, 8},   // top down to 8 high
        {false, 1, 0, 13, 10, 10, 20, 20},  // one more: refused
        {false, 1, 0, -11, 10, 10, 20, 20}, // above the panel: refused
        {false, 2, -16, 0, 10, 10, 4, 20},
        {false, 2, 162, 0, 10, 10, 182, 20}, // right edge at the panel's 192
        {false, 2, 163, 0, 10, 10, 20, 20},
        {false, 3, 0, 34, 10, 10, 20, 54},
        {false, 3, 0, 35, 10, 10, 20, 20},
        {false, 4, 16, 0, 26, 10, 4, 20},
        {false, 4, -10, 0, 0, 10, 30, 20},
        {false, 4, -11, 0, 10, 10, 20, 20},
        {true, 1, 0, 4, 10, 14, 20, 16},
        {true, 1, 0, 5, 10, 10, 20, 20},
        {true, 2, -5, 0, 10, 10, 20, 20},
        {true, 4, 4, 0, 14, 10, 16, 20},
        {true, 0, 5, 5, 10, 10, 20, 20},
    };
    for (const Case& c : cases) {
        // A new element for each case, so that a refused move is compared with the starting
        // rectangle and not with the result of an earlier case.
        std::unique_ptr<CGraphElement> element(c.trend ? static_cast<CGraphElement*>(new CTrendGE)
                                                       : new CBarGE);
        element->SetRect(CRect{10, 10, 30, 30});
        element->ResizeByHandle(c.handle, QPoint(c.dx, c.dy));
        const CRect rect = element->GetRect();
        EXPECT_EQ((std::array{rect.left, rect.top, rect.Width(), rect.Height()}),
                  (std::array{c.left, c.top, c.width, c.height}))
            << c.trend << " handle " << c.handle << " by " << c.dx << "," << c.dy;
    }
}

TEST(BarElement, HandlesAreFoundInTheMiddleOfEachSide)
{
    CBarGE bar;
    bar.SetRect(CRect{10, 10, 30, 50});  // middles x 20, y 30
    // A point one dot from the middle still hits, two dots away misses. The right and bottom
    // handles sit on the rectangle's end coordinates, 30 and 50, which lie just outside the 20 x
    // 40 dots.
    struct Case {
        int x, y, handle;
    } const cases[] = {{20, 10, 1}, {21, 11, 1}, {22, 10, 0}, {30, 30, 2}, {20, 50, 3}, {10, 29, 4}, {20, 30, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(bar.HitTestHandle(QPoint(c.x, c.y)), c.handle) << c.x << "," << c.y;
        // The hit test also stores its result, and a miss must reset the active handle to 0.
        EXPECT_EQ(bar.GetActiveHandle(), c.handle);
    }
}

TEST(BarElement, FieldsSurviveTheProjectFileAndCopies)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    // The values differ from field to field, so a swapped pair would show. The bar's scales are
    // exact in binary, which allows comparing the doubles with EXPECT_EQ.
    CBarGE& bar = project.Add(frame, Bar(3, 1, 2, 12.5, -4.25), 3, 4);
    bar.m_Addr.m_WordAddr = 77;
    CTrendGE& trend = project.Add(frame, Trend(12, 7, 33), 20, 4);
    trend.m_DataType = 1;
    trend.m_DataWidth = 1;
    trend.m_FullScale = 4000;
    trend.m_ZeroScale = 10;

    project.Reopen();
    const CElementList& elements = project.Project().GetFrameList().GetHead()->GetElementList();
    const auto* readBar = dynamic_cast<const CBarGE*>(elements.GetHead());
    const auto* readTrend = dynamic_cast<const CTrendGE*>(elements.GetTail());
    ASSERT_TRUE(readBar && readTrend);
    std::unique_ptr<CGraphElement> barCopy(readBar->Clone());
    for (const auto* b : {readBar, static_cast<const CBarGE*>(barCopy.get())}) {
        EXPECT_EQ((std::array{b->m_DataType, b->m_DataWidth, b->m_Direction, b->m_Addr.m_WordAddr}),
                  (std::array{3u, 1u, 2u, 77u}));
        EXPECT_EQ(b->m_FullScale, 12.5);
        EXPECT_EQ(b->m_ZeroScale, -4.25);
    }
    std::unique_ptr<CGraphElement> copy(readTrend->Clone());
    for (const auto* t : {readTrend, static_cast<const CTrendGE*>(copy.get())}) {
        EXPECT_EQ((std::array{t->m_DataType, t->m_DataWidth, t->m_Points, t->m_Period, t->m_Addr.m_WordAddr}),
                  (std::array{1u, 1u, 33u, 7u, 12u}));
        EXPECT_EQ(t->m_FullScale, 4000.0);
        EXPECT_EQ(t->m_ZeroScale, 10.0);
        EXPECT_EQ(t->GetType(), 6u);
    }
}

// Channel keys: u32 0, the AddrRecord of the panel's word, period, points.
QByteArray Key(quint8 a_Word, quint32 a_Period, quint32 a_Points)
{
    // A key is 24 bytes: 4 zeros, 8 bytes of address head, then word, period and points of 4 bytes
    // each. Byte 12 is the low byte of the word address, so this helper reaches words up to 255.
    QByteArray key = HexBytes("00000000 0300ff00 ff220100");
    key += HexBytes("00000000");
    key[12] = char(a_Word);
    // Low byte first, as in the image. This decides the sorting, because keys are compared byte by
    // byte.
    for (quint32 v : {a_Period, a_Points})
        for (int i = 0; i < 4; ++i)
            key += char((v >> (8 * i)) & 0xFF);
    return key;
}

TEST(TrendElement, RecordsNameTheirChannelInTheSortedSection)
{
    CImageTestProject project;
    // frame 1's trend sorts after frame 2's: word 9 against word 5
    CHMIFrame& first = project.AddFrame(1);
    CTrendGE& late = project.Add(first, Trend(9, 10, 20), 0, 0);
    // Type and scale are not part of the key, so setting them here does not separate this trend
    // from the one on word 9 in frame 2.
    late.m_DataType = 3;
    late.m_FullScale = 99.9;
    CHMIFrame& second = project.AddFrame(2);
    project.Add(second, Trend(5, 10, 20), 0, 0);
    project.Add(second, Trend(9, 10, 20), 80, 0);  // the same channel as frame 1's

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const quint32 at = walk.m_Frames.at(0).m_Elements.at(0).m_Offset;
    // rectangle 0,0 to 59,39; no address; no lists
    EXPECT_EQ(image.mid(at, 12), HexBytes("00003b27 00000000 00000000"));
    // size 4, channel 1, 20 points, 0, one curve whose range record follows
    QByteArray channel = HexBytes("04000000 0100 1400 0000 0100");
    // The range record starts right after the 12 bytes of head and 16 bytes of channel data. Its
    // offset is written out with a zero upper half, which holds as long as the image stays below
    // 64 KB up to this point.
    const quint32 range = at + 28;
    channel += char(range & 0xFF);
    channel += char((range >> 8) & 0xFF);
    channel += HexBytes("0000");
    EXPECT_EQ(image.mid(at + 12, 16), channel);
    EXPECT_EQ(image.mid(range, 12), HexBytes("03030000 cdccc742 00000000"));
    // The channel index is a 16-bit value at offset 16, after the head and the 4-byte size. Word 5
    // sorts first and gets 0, word 9 gets 1, whatever the order of the frames.
    EXPECT_EQ(ImageU16(image, walk.m_Frames.at(1).m_Elements.at(0).m_Offset + 16), 0);
    EXPECT_EQ(ImageU16(image, walk.m_Frames.at(1).m_Elements.at(1).m_Offset + 16), 1);

    // The section is a count, one offset per channel, then the keys. With two channels the keys
    // start at 4 + 2 * 4 = 12, and the second follows 24 bytes later at 36.
    const quint32 section = walk.m_Sections[4];
    EXPECT_EQ(ImageU32(image, section), 2u);
    EXPECT_EQ(ImageU32(image, section + 4), section + 12);
    EXPECT_EQ(ImageU32(image, section + 8), section + 36);
    EXPECT_EQ(image.mid(section + 12, 24), Key(5, 10, 20));
    EXPECT_EQ(image.mid(section + 36, 24), Key(9, 10, 20));
}

TEST(TrendElement, ChannelsAreDistinctKeysInByteOrder)
{
    struct Case {
        const char* what;
        std::vector<std::array<quint32, 3>> trends;  // word, period, points
        std::vector<QByteArray> keys;
    } const cases[] = {
        {"none", {}, {}},
        {"one shared", {{3, 10, 20}, {3, 10, 20}}, {Key(3, 10, 20)}},
        {"another period", {{3, 10, 20}, {3, 11, 20}}, {Key(3, 10, 20), Key(3, 11, 20)}},
        {"period 256 before 1", {{3, 1, 20}, {3, 256, 20}}, {Key(3, 256, 20), Key(3, 1, 20)}},
    };
    for (const Case& c : cases) {
        CImageTestProject project;
        CHMIFrame& frame = project.AddFrame(1);
        for (const auto& t : c.trends)
            project.Add(frame, Trend(t[0], t[1], t[2]), 0, 0);
        const QByteArray image = project.Compile();
        const ImageWalk walk = WalkImage(image);
        ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
        const quint32 section = walk.m_Sections[4];
        // The count must match before the loop below reads that many offsets.
        ASSERT_EQ(ImageU32(image, section), c.keys.size()) << c.what;
        for (size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(image.mid(ImageU32(image, section + 4 + 4 * quint32(i)), 24), c.keys[i]) << c.what;
        // every trend names the channel of its own key
        const QList<WalkedElement>& elements = walk.m_Frames.at(0).m_Elements;
        // Goes from element to index to key, which also catches a section that is sorted correctly
        // while the elements still hold indexes from before the sorting.
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const auto& t = c.trends[size_t(i)];
            const quint16 index = ImageU16(image, elements[i].m_Offset + 16);
            EXPECT_EQ(image.mid(ImageU32(image, section + 4 + 4u * index), 24), Key(quint8(t[0]), t[1], t[2]))
                << c.what;
        }
    }
}

TEST(TrendElement, TooManyChannelsForThePanelAreReported)
{
    // The limit lies between these two counts: 255 channels pass in silence, 256 give one message.
    // The image is still complete in the second case, with 256 channels in its section.
    for (const int channels : {255, 256}) {
        CImageTestProject project;
        // The period differs for each trend, so no two keys merge and the number of channels
        // equals the number of trends.
        for (int n = 0; n < channels; ++n)
            project.Add(project.AddFrame(quint16(n + 1)), Trend(1, quint32(n + 1), 20), 0, 0);
        CRecordingMessageSink sink;
        // Declared after the sink so that it is destroyed first, and in place before Compile,
        // where the message is raised.
        CScopedMessageSink scope(&sink);
        const QByteArray image = project.Compile();
        const ImageWalk walk = WalkImage(image);
        ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
        EXPECT_EQ(ImageU32(image, walk.m_Sections[4]), quint32(channels));
        EXPECT_EQ(sink.m_Messages.size(), channels == 256 ? 1 : 0) << sink.Texts().join('\n').toStdString();
    }
}

} // namespace
