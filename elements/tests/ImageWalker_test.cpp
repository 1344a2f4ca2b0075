/*
 * Tests WalkImage on one small image built in memory, first whole and then damaged. MakeSmallImage
 * appends fields through ImageBytes, patches offsets once their targets are placed, and has Finish
 * fill in size and sum last. The tests change bytes at the recorded offsets and, where the sum
 * covers the change, mostly restore it with Refinished, so that the damage itself is what gets
 * refused. Field positions are plain numbers here, so a layout change in MakeSmallImage must be
 * carried into the tests.
 */
#include "ImageWalker.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

// The walker is the judge of every compiled image, so it is checked first on
// small images assembled here byte by byte.

namespace {

// Appends values low byte first and returns itself so that calls chain in layout order. Chains
// that pass b.Size() as an argument rely on C++17, which evaluates the earlier calls of the chain
// before that argument.
class ImageBytes
{
public:
    ImageBytes& U8(quint8 a_Value) { m_Bytes.append(char(a_Value)); return *this; }
    ImageBytes& U16(quint16 a_Value) { return U8(a_Value & 0xFF).U8(a_Value >> 8); }
    ImageBytes& U32(quint32 a_Value) { return U16(a_Value & 0xFFFF).U16(a_Value >> 16); }
    ImageBytes& Zeros(int a_Count) { m_Bytes.append(a_Count, '\0'); return *this; }
    quint32 Size() const { return quint32(m_Bytes.size()); }
    void Align() { while (m_Bytes.size() % 4) U8(0); }
    // Overwrites four bytes already appended; nothing checks the range, so a_Offset + 4 must not
    // exceed Size().
    void Patch(quint32 a_Offset, quint32 a_Value) { qToLittleEndian(a_Value, m_Bytes.data() + a_Offset); }

    // Fills in the size and the sum of the header.
    QByteArray Finish()
    {
        Patch(12, Size());
        quint32 sum = 0;
        // The sum starts after the 24 header bytes, so patching size and sum does not alter it.
        // Where char is signed, byte 191 would count as -65 without the cast.
        for (qsizetype i = 24; i < m_Bytes.size(); ++i)
            sum += quint8(m_Bytes.at(i));
        Patch(16, sum);
        return m_Bytes;
    }

private:
    QByteArray m_Bytes;
};

// An image with a system parameter block, no ports, one frame holding one
// lamp with a two-bitmap list, and empty sections 4 to 6. Offsets of the
// parts a test may break are returned.
struct SmallImage
{
    QByteArray m_Bytes;
    quint32 m_Lamp = 0;
    quint32 m_List = 0;
    quint32 m_Bitmap = 0;
};

SmallImage MakeSmallImage()
{
    SmallImage image;
    ImageBytes b;
    b.U8('O').U8('s').U8('t').U8('r').U8('e').U8('l').U8(0).U8(0).U32(1).U32(0).U32(0).U32(24);
    b.Zeros(28);
    // Entry 2 keeps its 0, because a used section 2 is refused.
    quint32 table[7] = {};
    table[0] = b.Size();
    b.Zeros(56);
    table[1] = b.Size();
    b.U32(0);
    table[3] = b.Size();
    // The count sits at 112 and the offset field at 116, so the frame follows at 116 + 4 = 120.
    b.U32(1).U32(b.Size() + 4);
    b.U32(4).U8(0).U8(0).U8(191).U8(63).U16(1).U16(0).U16(1).U16(1).U16(0).U16(1);
    // The slot lies 20 bytes into the frame, at 140; WithTail depends on that distance.
    const quint32 elementSlot = b.Size();
    b.U32(0).U16(0).U16(0xFFFF);
    b.Align();
    image.m_Lamp = b.Size();
    b.Patch(elementSlot, image.m_Lamp);
    // Both corners are inclusive: 10 to 17 and 2 to 9 give 8 x 8 dots, the size of the bitmaps
    // below.
    b.U8(10).U8(2).U8(17).U8(9).U8(1).U8(0).U16(1);
    b.U8(3).Zeros(11);                       // AddrRecord
    b.U32(1);
    const quint32 listSlot = b.Size();
    b.U32(0);
    b.U32(0x00000001);                      // lamp attribute word
    image.m_List = b.Size();
    b.Patch(listSlot, image.m_List);
    // The list takes 1 + 2 * 4 = 9 bytes and a bitmap 5 + 8 = 13, hence the two targets.
    b.U8(2).U32(image.m_List + 9).U32(image.m_List + 9 + 13);
    image.m_Bitmap = b.Size();
    b.U8(1).U16(8).U16(8).Zeros(8);
    b.U8(1).U16(8).U16(8).Zeros(8);
    for (const int section : {4, 5, 6}) {
        b.Align();
        table[section] = b.Size();
        if (section == 5) {
            b.U32(0).U16(1).U16(1);
            const quint32 digits = b.Size();
            b.U32(0);
            b.Patch(digits, b.Size());
            // Size() is read after the leading byte went in: that byte is at 232, the offset field
            // at 233, and the target right behind it at 237.
            b.U8(6).U32(b.Size() + 4);
            b.U8(1).U32(b.Size() + 4);
            b.U8(7).U8(6).U8(8).Zeros(8);
        } else {
            b.U32(0);
        }
    }
    for (int i = 0; i < 7; ++i)
        b.Patch(24 + 4 * i, table[i]);
    image.m_Bytes = b.Finish();
    return image;
}

// Recomputes the sum alone. The size stays as it was, so the case with four added zeros has 260 in
// its header and 264 bytes in the file.
QByteArray Refinished(QByteArray a_Bytes)
{
    quint32 sum = 0;
    for (qsizetype i = 24; i < a_Bytes.size(); ++i)
        sum += quint8(a_Bytes.at(i));
    qToLittleEndian(sum, a_Bytes.data() + 16);
    return a_Bytes;
}

TEST(ImageWalker, AcceptsASoundImageAndReportsWhatItReached)
{
    const SmallImage image = MakeSmallImage();
    const ImageWalk walk = WalkImage(image.m_Bytes);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    ASSERT_EQ(walk.m_Frames.size(), 1);
    ASSERT_EQ(walk.m_Frames[0].m_Elements.size(), 1);
    EXPECT_EQ(walk.m_Frames[0].m_Elements[0].m_Offset, image.m_Lamp);
    EXPECT_EQ(walk.m_Frames[0].m_Elements[0].m_Lists, QList<quint32>{image.m_List});
    EXPECT_EQ(walk.m_Bitmaps.size(), 2);
    EXPECT_EQ(walk.m_Texts.size(), 1);
    EXPECT_EQ(walk.m_Glyphs.size(), 1);
}

TEST(ImageWalker, RefusesBrokenImages)
{
    const SmallImage image = MakeSmallImage();
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
    };
    // Each damage gets its own copy of the bytes. The magic lies outside the sum and needs no new
    // one. With 200 rows of one byte the first bitmap would end at 189 + 5 + 200 = 394, beyond the
    // image's 260 bytes.
    const Case cases[] = {
        {"wrong magic", [](QByteArray b) { b[0] = 'X'; return b; }},
        {"stale sum", [](QByteArray b) { b[b.size() - 1] = 1; return b; }},
        {"size not the file length", [](QByteArray b) { return Refinished(b + QByteArray(4, '\0')); }},
        {"unaligned section", [](QByteArray b) { qToLittleEndian(quint32(61), b.data() + 24 + 4); return Refinished(b); }},
        {"section 2 used", [](QByteArray b) { qToLittleEndian(quint32(52 + 56), b.data() + 24 + 8); return Refinished(b); }},
        {"list offset past the end",
         [&](QByteArray b) { qToLittleEndian(quint32(b.size() + 40), b.data() + image.m_Lamp + 24); return Refinished(b); }},
        {"bitmap rows cut short",
         [&](QByteArray b) { qToLittleEndian(quint16(200), b.data() + image.m_Bitmap + 3); return Refinished(b); }},
        {"list entry pointing at a glyph",
         [&](QByteArray b) { b[image.m_Bitmap] = 7; return Refinished(b); }},
        {"lamp with three addresses", [&](QByteArray b) { b[image.m_Lamp + 4] = 3; return Refinished(b); }},
        {"address without its size byte", [&](QByteArray b) { b[image.m_Lamp + 8] = 0; return Refinished(b); }},
        {"list mask bit 1", [&](QByteArray b) { b[image.m_Lamp + 20] = 3; return Refinished(b); }},
    };
    for (const Case& c : cases) {
        // Only the refusal is checked, not which error was reported.
        const ImageWalk walk = WalkImage(c.damage(image.m_Bytes));
        EXPECT_FALSE(walk.Ok()) << c.what;
    }
}

// The small image with its lamp's type entry and attribute word replaced.
// Whatever follows the attribute word (the lamp's list) stands in for the
// rest of a longer tail: the walker only asks that a tail lie in its section.
QByteArray WithTail(quint16 a_Type, quint32 a_Word)
{
    const SmallImage image = MakeSmallImage();
    QByteArray bytes = image.m_Bytes;
    const quint32 frames = qFromLittleEndian<quint32>(bytes.constData() + 24 + 3 * 4);
    const quint32 frame = qFromLittleEndian<quint32>(bytes.constData() + frames + 4);
    qToLittleEndian(a_Type, bytes.data() + frame + 20 + 4);  // after the one element offset
    qToLittleEndian(a_Word, bytes.data() + image.m_Lamp + 28);
    return Refinished(bytes);
}

TEST(ImageWalker, ChecksTailsByElementType)
{
    struct Case { const char* what; quint16 type; quint32 word; bool ok; };
    // The low byte of the word is the tail's length in units: 0x0202 passes for an event list,
    // 0x0201 does not. The last case claims 255 units from offset 176, too many even at one byte
    // each.
    const Case cases[] = {
        {"lamp", 0, 0x00050301, true},
        {"lamp with unknown flags", 0, 0x00050901, false},
        {"event list", 10, 0x00000202, true},
        {"event list of one unit", 10, 0x00000201, false},
        {"bar", 5, 0x00003203, true},
        {"bar of two units", 5, 0x00003202, false},
        {"register of three units", 4, 0x00000103, true},
        {"register of two units", 4, 0x00000102, false},
        {"tail running out of its section", 4, 0x000001FF, false},
    };
    for (const Case& c : cases) {
        const ImageWalk walk = WalkImage(WithTail(c.type, c.word));
        EXPECT_EQ(walk.Ok(), c.ok) << c.what << ": " << walk.m_Errors.join("; ").toStdString();
    }
}

TEST(ImageWalker, RefusesImagesTooShortForTheirTable)
{
    EXPECT_FALSE(WalkImage(QByteArray()).Ok());
    // The header's 24 bytes and seven 4-byte table entries need 52, one more than given.
    EXPECT_FALSE(WalkImage(QByteArray(51, '\0')).Ok());
}

} // namespace
