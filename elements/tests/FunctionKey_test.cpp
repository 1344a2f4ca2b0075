/*
 * Function keys are taken through sizing, focus numbers, compiling, drawing and storing. For the
 * compiled image, the tests build keys with Key or WordKey, place them on a frame of a
 * CImageTestProject, compile it and walk the result. The walk must succeed first, because the byte
 * checks add their offsets to the element positions it found. Drawing is checked by comparing
 * whole canvases, and storing by reading a key back from a reopened project and from a
 * hand-written version-one record.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CFunckeyGE.h"
#include "CHMIFrame.h"
#include "ImageTestProject.h"
#include "ImageWalker.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The key is allocated here and handed to project.Add by the tests, which never delete it
// themselves. RecalcSize runs after the code is set because the keypad code is exempt from the
// size rule.
CFunckeyGE* Key(quint32 a_Code)
{
    auto* key = new CFunckeyGE;
    key->m_KeyCode = a_Code;
    key->RecalcSize();
    return key;
}

// Builds a key that acts on word address 3. For an addition of 10 limited to 100, a_Value and
// a_Limit appear in the compiled record as 0a000000 64000000.
CFunckeyGE* WordKey(quint32 a_Code, quint32 a_Mode, qint32 a_Value, qint32 a_Limit)
{
    CFunckeyGE* key = Key(a_Code);
    key->m_ActionKind = CFunckeyGE::ActionWord;
    key->m_Addr.Init(CAddr::Word, 1);
    key->m_Addr.m_WordAddr = 3;
    key->m_WordSet.SetMode(a_Mode);
    key->m_WordSet.SetValue(a_Value);
    key->m_WordSet.SetLimit(a_Limit);
    return key;
}

TEST(FunctionKey, SizeFollowsSizeIndexAndHandExceptForTheKeypadKey)
{
    CImageTestProject project;
    CFunckeyGE key;
    EXPECT_EQ(key.GetType(), 1u);
    key.m_KeyCode = 12;
    key.SetSize(2);
    // Size index 2 stands for 16 dots. The hand sits beside the key, so it doubles the width from
    // 16 to 32 and leaves the height at 16.
    EXPECT_EQ(key.GetWidth(), 16);
    key.SetShowHand(1);
    EXPECT_EQ(key.GetWidth(), 32);
    EXPECT_EQ(key.GetHeight(), 16);
    key.SetSize(99);  // a damaged file: the default size stands in
    EXPECT_EQ(key.GetHeight(), 16);
    EXPECT_TRUE(key.GetKeyPicturePath().endsWith("lib/component/funckey/FUNCKEY12_0_16.dat"));
    key.SetReverse(1);
    EXPECT_TRUE(key.GetKeyPicturePath().endsWith("FUNCKEY12_1_16.dat"));
    EXPECT_TRUE(key.GetHandPicturePath().endsWith("HAND_1_16.dat"));
    // The middle number in the picture name is 0 for normal, 1 for reversed and 2 for hidden.
    // Reverse is still set here, so this also shows that hidden takes precedence.
    key.SetHidden(1);
    EXPECT_TRUE(key.GetKeyPicturePath().endsWith("FUNCKEY12_2_16.dat"));

    CFunckeyGE keypad;
    keypad.m_KeyCode = CFunckeyGE::kKeypadKeyCode;
    // The width is set before the size index, so a size change that touched the keypad key would
    // overwrite the 40.
    keypad.SetWidth(40);
    keypad.SetSize(4);
    EXPECT_EQ(keypad.GetWidth(), 40);
}

TEST(FunctionKey, FocusOrderTakesBoundKeysAndTheKeypadKey)
{
    struct Case { quint32 code; quint32 focus; quint32 expected; };
    // Code 0 gives 0xFFFF even when 3 was stored. Codes 12 and 30 turn an unset 0xFFFF into 1 and
    // keep a number that was set, such as 4 or 2.
    const Case cases[] = {
        {0, 3, 0xFFFF}, {0, 0xFFFF, 0xFFFF}, {12, 0xFFFF, 1}, {12, 4, 4}, {30, 0xFFFF, 1}, {30, 2, 2},
    };
    for (const Case& c : cases) {
        CFunckeyGE key;
        key.m_KeyCode = c.code;
        key.SetFocusNumber(c.focus);
        EXPECT_EQ(key.GetFocusNumber(), c.expected) << c.code << " " << c.focus;
    }
}

TEST(FunctionKey, CompiledRecords)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    // The order of these Add calls matters: the element numbers in the golden table count the keys
    // as they are added, from 0 for the keypad key to 6 for the unbound one.
    CFunckeyGE& keypad = project.Add(frame, Key(CFunckeyGE::kKeypadKeyCode), 10, 2);
    keypad.m_PasswordLevel = 3;
    CFunckeyGE& jump = project.Add(frame, Key(12), 40, 2);
    jump.m_Jump.SetFrameNumber(7);
    CFunckeyGE& back = project.Add(frame, Key(13), 60, 2);
    back.m_Jump.SetType(CJumpFrame::BackToPrevious);
    CFunckeyGE& add = project.Add(frame, WordKey(5, CFunckeyGE::WordAdd, 10, 100), 80, 2);
    add.m_KeepLevel = 1;
    // The limit 60000 is 0xEA60, which the little-endian record shows as 60ea0000.
    CFunckeyGE& count = project.Add(frame, WordKey(6, CFunckeyGE::WordIncrement, 1, 60000), 100, 2);
    count.m_WordSet.SetImmediate(1);
    count.m_WordSet.SetDelay(10);
    count.m_WordSet.SetSpeed(2);
    CFunckeyGE& hidden = project.Add(frame, Key(12), 120, 2);
    hidden.SetHidden(1);
    CFunckeyGE& unbound = project.Add(frame, Key(0), 140, 2);
    unbound.m_ActionKind = CFunckeyGE::ActionBit;
    unbound.m_BitSet.SetMode(2);
    unbound.SetReverse(1);

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& keys = walk.m_Frames.at(0).m_Elements;
    ASSERT_EQ(keys.size(), 7);

    // The offset counts from the start of the element's own record, so an entry stays valid when
    // the resources before it grow. Bytes outside the listed spans are not compared here.
    struct Golden { int element; int offset; const char* bytes; };
    const Golden golden[] = {
        // keypad key: no address, no list, the fixed descriptor, level 3
        {0, 0, "0a021911 00000000 00000000 01f00000 010c0000"},
        // jump to frame 7: two units, key code 12
        {1, 4, "00000000 04000000"},
        {1, 16, "02000c00 07000000 01000000"},
        // back to the previous frame: one unit
        {2, 16, "01010d00 01000000"},
        // word add: written by key actions only, value and limit, keep level
        {3, 4, "01000200"},
        {3, 28, "03210501 0a000000 64000000 01000000"},
        // repeating increment: immediate, value, limit, delay, speed
        {4, 28, "05238600 01000000 60ea0000 0a000000 02000000 01000000"},
        // hidden: the text list is there, with no offset
        {5, 8, "04000000 00000000 02000c00"},
        // code 0 with a bit action: the address, no list, toggle, reversed
        {6, 4, "01000200"},
        {6, 20, "00000000 01124000 01000000"},
    };
    for (const Golden& g : golden) {
        const QByteArray expected = HexBytes(g.bytes);
        EXPECT_EQ(image.mid(keys[g.element].m_Offset + g.offset, expected.size()).toHex(' ').toStdString(),
                  expected.toHex(' ').toStdString())
            << "element " << g.element;
    }
    // No list at all and a list without an offset are different results: the keypad key has an
    // empty list mask, while the hidden key keeps its one list with offset 0.
    EXPECT_EQ(keys[0].m_ListMask, 0u);
    EXPECT_EQ(keys[5].m_Lists, QList<quint32>{0});
}

TEST(FunctionKey, KeysOfOneCodeSizeAndHandShareOnePictureList)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    project.Add(frame, Key(12), 0, 0);
    // The position differs from the first key's on purpose, since it must not keep the two from
    // sharing a list.
    project.Add(frame, Key(12), 20, 0);
    CFunckeyGE& withHand = project.Add(frame, Key(12), 40, 0);
    withHand.SetShowHand(1);

    const QByteArray image = project.Compile();
    const ImageWalk walk = WalkImage(image);
    ASSERT_TRUE(walk.Ok()) << walk.m_Errors.join('\n').toStdString();
    const QList<WalkedElement>& keys = walk.m_Frames.at(0).m_Elements;
    EXPECT_EQ(keys[0].m_Lists, keys[1].m_Lists);
    EXPECT_NE(keys[0].m_Lists, keys[2].m_Lists);

    // one text whose glyphs are the hand, then the key, each 16 x 16
    const quint32 text = ImageU32(image, keys[2].m_Lists.at(0) + 1);
    EXPECT_EQ(ImageU8(image, text), 6);
    // A glyph list is a count byte followed by four-byte offsets, so entry i is at 1 + 4 * i: the
    // hand at glyphs + 1 and the key at glyphs + 5.
    const quint32 glyphs = ImageU32(image, text + 1);
    ASSERT_EQ(ImageU8(image, glyphs), 2);
    // Despite its name this is the offset of the plain key's glyph list. The inner read goes from
    // the picture list to its text record, the outer one from that record to the glyph list, and
    // key + 1 is then its first entry.
    const quint32 key = ImageU32(image, ImageU32(image, keys[0].m_Lists.at(0) + 1) + 1);
    EXPECT_EQ(ImageU32(image, glyphs + 5), ImageU32(image, key + 1));  // the key's glyph is written once
    EXPECT_EQ(image.mid(ImageU32(image, glyphs + 1), 3), HexBytes("07 10 10"));
}

// Each drawing starts from the same white 80 x 40 canvas, so two results can be compared as whole
// images.
QImage Drawn(const std::function<void(QPainter&)>& a_Draw)
{
    QImage canvas(80, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    a_Draw(painter);
    return canvas;
}

TEST(FunctionKey, CanvasShowsHandAndKeyPicturesAndOutlinesTheKeypadKey)
{
    CImageTestProject project;
    CFunckeyGE key;
    key.m_KeyCode = 12;
    key.SetShowHand(1);
    const CRect rect = key.GetDisplayRect();
    // The expected picture is put together by hand: the hand in the left half of the display
    // rectangle, the key in the right half.
    const CRect left(rect.left, rect.top, rect.left + rect.Width() / 2, rect.bottom);
    const CRect right(left.right, rect.top, rect.right, rect.bottom);
    const QImage expected = Drawn([&](QPainter& p) {
        key.DrawBitmapFileInRect(p, key.GetHandPicturePath(), left);
        key.DrawBitmapFileInRect(p, key.GetKeyPicturePath(), right);
    });
    EXPECT_EQ(Drawn([&](QPainter& p) { key.Draw(p); }), expected);
    // Without this check the comparison above would also pass if neither picture could be loaded,
    // because both canvases would stay white.
    EXPECT_NE(expected, Drawn([](QPainter&) {}));

    CFunckeyGE keypad;
    keypad.m_KeyCode = CFunckeyGE::kKeypadKeyCode;
    keypad.SetRect(CRect(2, 2, 20, 10));
    const QImage outline = Drawn([&](QPainter& p) { keypad.Draw(p); });
    EXPECT_EQ(outline.pixel(4, 4), qRgb(0, 0, 255));  // the dotted outline's first dot
    EXPECT_EQ(outline.pixel(10, 10), qRgb(255, 255, 255));  // nothing inside
}

// The keep level is passed separately because a version-one record has no such word: the key read
// from it must hold 0 although the written key holds 1.
void ExpectSameKey(const CFunckeyGE& a_Read, const CFunckeyGE& a_Written, quint32 a_KeepLevel)
{
    EXPECT_EQ(a_Read.m_ReservedA, a_Written.m_ReservedA);
    EXPECT_EQ(a_Read.m_ReservedB, a_Written.m_ReservedB);
    EXPECT_EQ(a_Read.m_KeyCode, a_Written.m_KeyCode);
    EXPECT_EQ(a_Read.m_ActionKind, a_Written.m_ActionKind);
    EXPECT_EQ(a_Read.m_Size, a_Written.m_Size);
    EXPECT_EQ(a_Read.m_PasswordLevel, a_Written.m_PasswordLevel);
    EXPECT_EQ(a_Read.m_Hand, a_Written.m_Hand);
    EXPECT_EQ(a_Read.m_Hidden, a_Written.m_Hidden);
    EXPECT_EQ(a_Read.m_KeepLevel, a_KeepLevel);
    EXPECT_EQ(a_Read.m_Addr.m_WordAddr, a_Written.m_Addr.m_WordAddr);
    EXPECT_EQ(a_Read.m_Jump.GetFrameNumber(), a_Written.m_Jump.GetFrameNumber());
    EXPECT_EQ(a_Read.m_BitSet.GetMode(), a_Written.m_BitSet.GetMode());
    EXPECT_EQ(a_Read.m_WordSet.GetMode(), a_Written.m_WordSet.GetMode());
    EXPECT_EQ(a_Read.m_WordSet.GetLimit(), a_Written.m_WordSet.GetLimit());
    EXPECT_EQ(a_Read.m_WordSet.GetSpeed(), a_Written.m_WordSet.GetSpeed());
}

TEST(FunctionKey, ProjectFileKeepsEveryFieldAndReadsVersionOne)
{
    CImageTestProject project;
    CHMIFrame& frame = project.AddFrame(1);
    // The values set below are mostly different from one another, so fields that were swapped on
    // the way through the file would show up.
    CFunckeyGE& written = project.Add(frame, WordKey(9, CFunckeyGE::WordIncrementWrap, 2, 9), 3, 4);
    written.m_ReservedA = 11;
    written.m_ReservedB = 12;
    written.m_PasswordLevel = 8;
    written.SetShowHand(1);
    written.m_KeepLevel = 1;
    written.m_Jump.SetFrameNumber(44);
    written.m_BitSet.SetMode(5);
    written.m_WordSet.SetSpeed(7);
    std::unique_ptr<CGraphElement> clone(written.Clone());
    ExpectSameKey(dynamic_cast<const CFunckeyGE&>(*clone), written, 1);
    // This copy stands in for the written key after Reopen, so nothing below reads the reference
    // into the old project. The static_cast relies on the dynamic_cast above, which throws if
    // Clone returned another type.
    const std::unique_ptr<CFunckeyGE> expected(static_cast<CFunckeyGE*>(written.Clone()));

    project.Reopen();
    const auto* read =
        dynamic_cast<CFunckeyGE*>(project.Project().GetFrameList().GetHead()->GetElementList().GetHead());
    ASSERT_NE(read, nullptr);
    ExpectSameKey(*read, *expected, 1);
    EXPECT_EQ(read->GetName(), QStringLiteral("FK0"));

    // A version-1 record ends before the keep-level word.
    const QByteArray v1 = StoreArchive([&](CArchive& ar) {
        CGraphElement base;
        base.SetType(ElementFunctionKey);
        base.Serialize(ar);
        // Version 1 comes first, then the fields in the order ExpectSameKey compares them:
        // reserved 11 and 12, key code 9, and so on to password level 8, hand 1 and hidden 0.
        ar << DWORD(1) << DWORD(11) << DWORD(12) << DWORD(9) << DWORD(2) << DWORD(2) << DWORD(8) << DWORD(1)
           << DWORD(0);
        expected->m_Addr.Serialize(ar);
        expected->m_Jump.Serialize(ar);
        expected->m_BitSet.Serialize(ar);
        expected->m_WordSet.Serialize(ar);
        // A marker directly behind the record. A reader that took a keep level from a version-one
        // record would swallow it, and the check of next would fail.
        ar << DWORD(0x5A5A5A5A);
    });
    CFunckeyGE old;
    // Set to 1 beforehand so that loading has to put the field back to 0; leaving it untouched
    // would fail.
    old.m_KeepLevel = 1;
    DWORD next = 0;
    LoadArchive(v1, [&](CArchive& ar) {
        old.Serialize(ar);
        ar >> next;
    });
    EXPECT_EQ(next, 0x5A5A5A5Au);
    ExpectSameKey(old, *expected, 0);
}

} // namespace
