// The image reader: loading, the cursor, records, lists, screens and ports.
#include "ImageWriter.h"
#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtCanvas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

using namespace fixture;

// Frames enter the layout in the order given and nothing here sorts them, so callers pass
// ascending numbers, which the sorted search in FindScreen relies on.
std::vector<uint8_t> ImageWithFrames(std::vector<uint16_t> a_Numbers)
{
    ImageLayout layout;
    for (uint16_t n : a_Numbers) {
        FrameLayout f;
        f.number = n;
        layout.frames.push_back(f);
    }
    return BuildImage(layout);
}

TEST(RtImage, ReadsNothingWithoutAGoodImage)
{
    CRtImage image;
    // 0x55 is a marker: a read without an image must return 0 and also leave the caller's buffer
    // as it was.
    uint8_t byte = 0x55;
    EXPECT_EQ(image.Read(&byte, 1), 0u);
    EXPECT_EQ(byte, 0x55);

    std::vector<uint8_t> bytes = ImageWithFrames({1});
    // One changed byte in the magic is enough for a refusal, and afterwards reads and screen
    // lookups find nothing.
    bytes[5] = 'X';
    EXPECT_EQ(image.LoadBytes(bytes.data(), bytes.size()), RtLoadResult::kBadMagic);
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.Read(&byte, 1), 0u);
    EXPECT_EQ(image.FindScreen(1), 0u);

    const std::vector<uint8_t> tooLarge(CRtImage::kCapacity + 1, 0);
    EXPECT_EQ(image.LoadBytes(tooLarge.data(), tooLarge.size()), RtLoadResult::kTooLarge);
    EXPECT_EQ(image.LoadFile("/nonexistent/hmi.bin"), RtLoadResult::kNoFile);
}

TEST(RtImage, FileLoadRefusesOversizedImages)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("big.bin")).toStdString();
    std::vector<uint8_t> bytes = ImageWithFrames({1});
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadFile opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    CRtImage image;
    EXPECT_EQ(image.LoadFile(path), RtLoadResult::kLoaded);
    EXPECT_EQ(image.Size(), bytes.size());
    // resize keeps the valid start and pads with zeros, so the length is what gets the file
    // refused. The reader held a good image until now, so the test also shows that a failed load
    // drops the old one.
    bytes.resize(CRtImage::kCapacity + 4);
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    EXPECT_EQ(image.LoadFile(path), RtLoadResult::kTooLarge);
    EXPECT_FALSE(image.IsLoaded());
}

TEST(RtImage, CursorReadsStayInsideTheImage)
{
    const std::vector<uint8_t> bytes = ImageWithFrames({1});
    CRtImage image;
    ASSERT_EQ(image.LoadBytes(bytes.data(), bytes.size()), RtLoadResult::kLoaded);
    // Two bytes are left and four are asked for: Read returns 2, fills the rest with zeros and
    // still moves the cursor by four, to Size() + 2. The relative seek by -6 then lands on Size()
    // - 4.
    image.Seek(image.Size() - 2, 0);
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(image.Read(out, 4), 2u);
    EXPECT_EQ(out[2], 0); // past the end reads as zeros
    EXPECT_EQ(image.Cursor(), image.Size() + 2);
    EXPECT_EQ(image.Seek(-6, 1), image.Size() - 4);
    EXPECT_EQ(image.Seek(5, 7), image.Size() - 4); // unknown mode
    EXPECT_EQ(image.U32(image.Size() - 2), 0u);
    EXPECT_EQ(image.Span(image.Size(), 1), nullptr);
    // In 32 bits this offset plus the length wraps round to 1, so a bounds check on the plain sum
    // would let it through.
    EXPECT_EQ(image.Span(0xFFFFFFFF, 2), nullptr);
}

TEST(RtImage, ReadRecordCopiesAtMostTheRecord)
{
    const std::vector<uint8_t> bytes = ImageWithFrames({7});
    CRtImage image;
    ASSERT_EQ(image.LoadBytes(bytes.data(), bytes.size()), RtLoadResult::kLoaded);
    const uint32_t frame = image.FindScreen(7);
    ASSERT_NE(frame, 0u);

    // The buffer is larger than the 16-byte record, so the record's own length limits the copy.
    // Byte 8 is the low byte of the frame number.
    uint8_t header[20] = {};
    image.Seek(frame, 0);
    EXPECT_EQ(image.ReadRecord(header, 20), 16u);
    EXPECT_EQ(image.Cursor(), frame + 16);
    EXPECT_EQ(header[8], 7);

    // A short buffer limits the copy but not the move: the cursor still passes the whole record,
    // so a list can be walked while reading only the start of each entry.
    uint8_t part[4] = {};
    image.Seek(frame, 0);
    EXPECT_EQ(image.ReadRecord(part, 4), 4u);
    EXPECT_EQ(image.Cursor(), frame + 16);

    image.Seek(frame, 0);
    EXPECT_EQ(image.NextRecord(), image.Span(frame, 16));
    EXPECT_EQ(image.Cursor(), frame + 16);
    image.Seek(7, 0); // the header's reserved byte, 0: no record
    EXPECT_EQ(image.NextRecord(), nullptr);
    // The zero length byte itself is consumed, which takes the cursor from 7 to 8.
    EXPECT_EQ(image.Cursor(), 8u);
}

TEST(RtImage, FindScreenSearchesTheSortedFrames)
{
    struct Case {
        std::vector<uint16_t> frames;
        uint32_t asked;
        bool found;
    };
    // The cases cover an empty list, a single frame, both ends of a longer list, and a number that
    // falls in a gap (10, between 9 and 12).
    const Case cases[] = {
        {{}, 1, false}, {{5}, 5, true}, {{5}, 4, false}, {{1, 3, 9, 12, 40}, 1, true},
        {{1, 3, 9, 12, 40}, 40, true}, {{1, 3, 9, 12, 40}, 12, true}, {{1, 3, 9, 12, 40}, 10, false},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = ImageWithFrames(c.frames);
        CRtImage image;
        ASSERT_EQ(image.LoadBytes(bytes.data(), bytes.size()), RtLoadResult::kLoaded);
        const uint32_t offset = image.FindScreen(c.asked);
        EXPECT_EQ(offset != 0, c.found) << "frame " << c.asked;
        if (offset) {
            EXPECT_EQ(image.U16(offset + 8), c.asked);
        }
    }
}

TEST(RtImage, KeepsTheFirstTwoPortRecords)
{
    ImageLayout layout;
    // The slots follow the order of the records, not the port numbers: port 1 lands in slot 0 and
    // port 0 in slot 1. The third record is dropped, so looking up port 2 finds nothing.
    layout.ports = {{.port = 1}, {.port = 0}, {.port = 2}};
    const std::vector<uint8_t> bytes = BuildImage(layout);
    CRtImage image;
    ASSERT_EQ(image.LoadBytes(bytes.data(), bytes.size()), RtLoadResult::kLoaded);
    ASSERT_NE(image.PortRecordSlot(0), nullptr);
    EXPECT_EQ(image.PortRecordSlot(0)[0], 1);
    EXPECT_EQ(image.PortRecordSlot(1)[0], 0);
    EXPECT_NE(image.FindPortRecord(0), nullptr);
    EXPECT_EQ(image.FindPortRecord(2), nullptr);
    EXPECT_EQ(image.SectionOffset(2), 0u);
    EXPECT_EQ(image.SectionOffset(9), 0u);
}

TEST(RtImageRecords, BitmapsGlyphsAndTexts)
{
    ImageWriter w;
    // The records are appended behind a complete empty image, so the loader accepts the bytes and
    // the record offsets lie inside it.
    w.Build({});
    const Picture a = Picture::FromArt({"##.", "#.#"});
    const Picture b = Picture::FromArt({"#", "#"});
    const uint32_t bitmap = w.BitmapRecord(a);
    const uint32_t text = w.TextRecord({a, b, a});
    const uint32_t truncated = w.Size();
    w.U8(1); // a bitmap record whose rows run past the end
    w.U16(200);
    w.U16(200);
    w.U8(0xFF);
    CRtImage image;
    ASSERT_EQ(image.LoadBytes(w.Data().data(), w.Data().size()), RtLoadResult::kLoaded);

    const CRtImageBitmap view = CRtImageBitmap::At(image, bitmap);
    ASSERT_TRUE(view.IsValid());
    EXPECT_EQ(view.Size(), (RtPoint{3, 2}));
    EXPECT_FALSE(CRtImageBitmap::At(image, truncated).IsValid());
    EXPECT_FALSE(CRtImageBitmap::At(image, text).IsValid()); // a text is no bitmap
    EXPECT_FALSE(CRtImageText::At(image, bitmap).IsValid());

    const CRtImageText t = CRtImageText::At(image, text);
    ASSERT_TRUE(t.IsValid());
    EXPECT_EQ(t.GlyphCount(), 3u);
    EXPECT_EQ(t.GlyphSize(), (RtPoint{3, 2}));
    // Widths add up without a gap, 3 + 1 + 3 = 7, and the glyphs are drawn edge to edge in the
    // same way.
    EXPECT_EQ(t.TextSize(), (RtPoint{7, 2}));
    EXPECT_FALSE(t.Glyph(3).IsValid());

    CRtCanvas canvas(8, 2);
    canvas.Clear();
    EXPECT_EQ(t.Draw(canvas, {0, 0}, false, nullptr), 3);
    EXPECT_EQ(CanvasArt(canvas.Bits(), 8, 2), "##.###..\n#.###.#.\n");
    // With a string, byte c draws glyph c - 1; unknown glyphs draw nothing.
    canvas.Clear();
    // Byte 2 draws the narrow glyph at x 1, byte 9 has no glyph and takes no width, and byte 1
    // draws the wide glyph at x 2. The 0 ends the string.
    const char glyphs[] = {2, 9, 1, 0};
    EXPECT_EQ(t.Draw(canvas, {1, 0}, false, glyphs), 0);
    EXPECT_EQ(CanvasArt(canvas.Bits(), 8, 2), ".###....\n.##.#...\n");
}

TEST(RtImageRecords, MapDigitChars)
{
    // Digit d becomes d + 1, which matches the text drawing, where byte c picks glyph c - 1.
    // Characters outside the set, such as 'x', pass through unchanged.
    EXPECT_EQ(MapDigitChars("12:05"), std::string({2, 3, 11, 1, 6}));
    EXPECT_EQ(MapDigitChars("9.-/ x"), std::string({10, 12, 13, 14, 15, 'x'}));
}

} // namespace
