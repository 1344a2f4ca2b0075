// The canvas's editing commands: clipboard, delete, order, align, spacing,
// centring.
#include "ArchiveBytes.h"
#include "CDrawTool.h"
#include "CLedGE.h"
#include "CPictureGE.h"
#include "CanvasFixture.h"
#include "DesignerStrings.h"
#include "ElementClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CanvasCommands = CanvasFixture;

QPoint TopLeft(const CGraphElement* a_pElement)
{
    return QPoint(a_pElement->GetLeft(), a_pElement->GetTop());
}

// The expected positions are measured from the copied lamp and not from the paste before: the lamp
// at 10 gives 14, 18 and 22 in turn, so the step grows by 4 each time while the copied record
// stays the same.
TEST_F(CanvasCommands, PastesOfOneCopyLandFourDotsFurtherEachTime)
{
    m_pCanvas->SelectElement(AddLamp(10, 10));
    // The running paste offset lives in the canvas and not in the clipboard record. The +4
    // expected of the first paste needs it to start at zero, so it is reset next to each Copy
    // here.
    m_pCanvas->ResetPasteOffset();
    m_pCanvas->Copy();
    for (int step : {4, 8, 12}) {
        m_pCanvas->Paste();
        ASSERT_EQ(m_pCanvas->Selection().size(), 1);
        EXPECT_EQ(TopLeft(m_pCanvas->Selection().first()), QPoint(10 + step, 10 + step));
    }
    // The copied lamp plus three pastes.
    EXPECT_EQ(Frame(0).GetElementList().GetCount(), 4);
    // A new copy starts again at +4.
    m_pCanvas->SelectElement(Frame(0).GetElementList().GetHead());
    m_pCanvas->ResetPasteOffset();
    m_pCanvas->Copy();
    m_pCanvas->Paste();
    // The head of the list is still the first lamp, which no paste has moved, so the expected
    // place is 10 + 4 and not a step on from the last paste at 22.
    EXPECT_EQ(TopLeft(m_pCanvas->Selection().first()), QPoint(14, 14));
}

TEST_F(CanvasCommands, PasteIntoAnotherFrameKeepsThePosition)
{
    m_pCanvas->SelectElement(AddLamp(30, 20));
    m_pCanvas->ResetPasteOffset();
    m_pCanvas->Copy();
    // The selection refers to a lamp of frame 0, so it is emptied before the current frame
    // changes.
    m_pCanvas->DeselectAll(false);
    m_Doc.SetCurrentFrame(&Frame(1));
    m_pCanvas->Paste();
    ASSERT_EQ(Frame(1).GetElementList().GetCount(), 1);
    // The 4-dot step applies to pasting into the frame the copy came from; in another frame the
    // first paste lands exactly where the original stood.
    EXPECT_EQ(TopLeft(Frame(1).GetElementList().GetHead()), QPoint(30, 20));
    EXPECT_EQ(Frame(0).GetElementList().GetCount(), 1);
}

TEST_F(CanvasCommands, PastePastTheEdgePutsTheGroupAtTheCorner)
{
    // A lamp is 16 dots wide, so this one ends at 192, the panel's right edge. The +4 step would
    // take it to 196. Downwards it would still fit, 44 + 16 = 60 of 64, yet both coordinates go
    // back to 0.
    m_pCanvas->SelectElement(AddLamp(176, 40));
    m_pCanvas->ResetPasteOffset();
    m_pCanvas->Copy();
    m_pCanvas->Paste();
    EXPECT_EQ(TopLeft(m_pCanvas->Selection().first()), QPoint(0, 0));
    m_pCanvas->Paste();
    EXPECT_EQ(TopLeft(m_pCanvas->Selection().first()), QPoint(4, 4)) << "the offset grows from there";
}

TEST_F(CanvasCommands, CutDeletesAndEmptiesTheSelectionFirst)
{
    AddLamp(0, 0);
    AddLamp(30, 0);
    m_pCanvas->SelectAll();
    QList<qsizetype> selectionSeen;
    // The callback runs for each element as it leaves the frame and notes how many elements are
    // selected at that moment.
    m_pCanvas->m_RemoveFromView = [&](CGraphElement*) { selectionSeen.append(m_pCanvas->Selection().size()); };
    m_pCanvas->Cut();
    // Two entries mean two removals, and both being 0 means the selection was already empty at the
    // first one, so it never points at an element that is being removed.
    EXPECT_EQ(selectionSeen, (QList<qsizetype>{0, 0}));
    EXPECT_TRUE(Frame(0).GetElementList().IsEmpty());
    EXPECT_TRUE(m_pCanvas->Selection().isEmpty());
    m_pCanvas->Paste();
    // Cut fills the clipboard as Copy does. The two lamps come back as a group: both shifted by 4,
    // still 30 dots apart, in their old order.
    EXPECT_EQ(Rects(), (QList<CRect>{{4, 4, 20, 20}, {34, 4, 50, 20}}));
}

// Foreign or damaged clipboard data: nothing is pasted, nothing selected,
// and the status says why.
TEST_F(CanvasCommands, ForeignOrDamagedClipboardDataChangesNothing)
{
    CLedGE lamp;
    lamp.SetLeft(4);
    const QByteArray good = ElementClipboard::Write(QString(), 0, {&lamp});
    // Builds a record from a fresh lamp with one property changed, so that each such case can be
    // refused for that one reason only.
    const auto withLamp = [&](const std::function<void(CLedGE&)>& a_Change) {
        CLedGE changed;
        a_Change(changed);
        return ElementClipboard::Write(QString(), 0, {&changed});
    };
    CHMIFrame frameObject;
    CGraphElement bare;
    // The bare element gets a valid size, so its refusal comes from its class and not from an
    // empty rectangle.
    bare.SetRect(CRect{0, 0, 8, 8});
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // A record opens with a two-byte version, low byte first, which is 5 here as the hand-written
    // frame case shows. The "other version" case puts 4 there and keeps the rest of a good record
    // from its third byte on.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"other version", QByteArray::fromHex("0400") + good.mid(2)},
        {"cut after the header", good.left(6)},
        {"cut inside the element", good.left(good.size() - 3)},
        {"no elements", ElementClipboard::Write(QString(), 0, {})},
        {"a frame instead of an element", StoreArchive([&](CArchive& ar) {
             // The same header that Write makes for an empty name and 0, followed by a count of 1,
             // so that the reader gets as far as the object and meets a class that is no element.
             ar << WORD(5) << QString() << WORD(0);
             ar.WriteCount(1);
             ar.WriteObject(&frameObject);
         })},
        {"the bare element base", ElementClipboard::Write(QString(), 0, {&bare})},
        {"unknown type code 11", withLamp([](CLedGE& a) { a.SetType(11); })},
        {"type code of another class", withLamp([](CLedGE& a) { a.SetType(ElementStaticText); })},
        {"wider than the screen", withLamp([](CLedGE& a) { a.SetWidth(1000); })},
        {"no size", withLamp([](CLedGE& a) { a.SetHeight(0); })},
        {"group wider than the screen", [&] {
             // Each of these two lamps has a valid size of its own. Only the box around both, from
             // 4 to beyond 100000, is too wide for the screen.
             CLedGE far;
             far.SetLeft(100000);
             return ElementClipboard::Write(QString(), 0, {&lamp, &far});
         }()},
        {"huge count", QByteArray::fromHex("0500") + QByteArray(1, '\0') + QByteArray::fromHex("0000ffffff0f")},
        {"unknown class", QByteArray::fromHex("050000000001ffff0100050043584e6f6e")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElementClipboard::ToClipboard(c.bytes);
        m_pCanvas->Paste();
        // The frame is never emptied between the cases, so an element that slipped in would make
        // the later cases fail as well; the first trace reported is the one to look at.
        EXPECT_TRUE(Frame(0).GetElementList().IsEmpty());
        EXPECT_TRUE(m_pCanvas->Selection().isEmpty());
        EXPECT_FALSE(m_pCanvas->LastStatus().isEmpty());
    }
    // Data of another format is not offered at all.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("hello"));
    // The clipboard takes ownership of the mime data, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(text);
    EXPECT_FALSE(m_pCanvas->CanPaste());
    // And the good record pastes.
    ElementClipboard::ToClipboard(good);
    EXPECT_TRUE(m_pCanvas->CanPaste());
    m_pCanvas->Paste();
    // A good record still pastes after the whole series of refusals, so none of them leaves the
    // canvas unable to paste.
    EXPECT_EQ(Frame(0).GetElementList().GetCount(), 1);
}

// An old picture record names a file; one from the clipboard is never
// opened, whoever put it there.
TEST_F(CanvasCommands, OldPictureRecordOnTheClipboardOpensNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("named.bmp"));
    QImage bitmap(8, 8, QImage::Format_Mono);
    bitmap.fill(0);
    // The picture file must really exist and be readable. Otherwise the library would stay empty
    // simply because there was nothing to load, and the test would prove nothing.
    ASSERT_TRUE(bitmap.save(path, "BMP"));
    CPictureGE picture;
    picture.SetRect(CRect{0, 0, 8, 8});
    picture.m_FilePath = path;
    // An id with four different bytes serves as a marker: stored low byte first it reads 88 77 66
    // 55, which can be found again in the written record.
    picture.SetLibItemId(0x55667788);
    QByteArray bytes = ElementClipboard::Write(QString(), 0, {&picture});
    // Down to version 1: the record ends after the colour bytes.
    const qsizetype id = bytes.indexOf(QByteArray::fromHex("88776655"));
    const qsizetype version = bytes.indexOf(QByteArray::fromHex("02000000" "01000000" "80000000"));
    // indexOf gives -1 when the pattern is missing. Stopping here keeps the edits below from
    // working on a wrong position if the record layout changes.
    ASSERT_GT(id, 0);
    ASSERT_GT(version, 0);
    // Cutting at the marker drops the library id and all that follows it. The version offset found
    // above stays valid only because it lies before the cut.
    bytes.truncate(id);
    // The version is stored low byte first, so changing this one byte turns 2 into 1.
    bytes[version] = 1;
    ElementClipboard::ToClipboard(bytes);
    m_pCanvas->Paste();
    // A loaded picture would have become an item of the project's bitmap library, so an empty list
    // shows that the named file was not taken in.
    EXPECT_TRUE(m_Doc.GetProject()->m_BitmapLib.m_SingleColorBitmapList.IsEmpty());
}

TEST_F(CanvasCommands, AlignMovesTheOthersToTheLastSelected)
{
    CLedGE* a = AddLamp(10, 30);
    CLedGE* b = AddLamp(50, 8);
    // The order of these two calls matters: the element added last is the reference, so b stays
    // and a moves.
    m_pCanvas->AddToSelection(a, false);
    m_pCanvas->AddToSelection(b, false);
    struct Case {
        int side;
        QPoint a;
    };
    // The cases run one after another on the same lamps. Side 0 brings a from (10, 30) to left 50,
    // side 3 then brings its top to 8, and side 2, the right edge, finds it already in place
    // because both are 16 wide. It still returns true.
    for (const Case c : {Case{0, {50, 30}}, Case{3, {50, 8}}, Case{2, {50, 8}}}) {
        EXPECT_TRUE(m_pCanvas->AlignSelection(c.side));
        EXPECT_EQ(TopLeft(a), c.a) << "side " << c.side;
        EXPECT_EQ(TopLeft(b), QPoint(50, 8)) << "the reference stays";
    }
}

TEST_F(CanvasCommands, AlignThatWouldLeaveTheScreenIsRefused)
{
    CLedGE* wide = AddLamp(100, 10);
    wide->SetWidth(80);
    CLedGE* ref = AddLamp(0, 40);
    m_pCanvas->AddToSelection(wide, false);
    m_pCanvas->AddToSelection(ref, false);
    // Building the scene may have marked the document as changed, so the flag is cleared to see
    // only what the alignment does.
    m_Doc.SetModifiedFlag(false);
    EXPECT_FALSE(m_pCanvas->AlignSelection(2)) << "right edge 16 would put the wide one at -64";
    // The reference spans 0 to 16, so its centre is 8, and 8 - 80 / 2 = -32.
    EXPECT_FALSE(m_pCanvas->AlignSelection(1)) << "centre at -32";
    EXPECT_EQ(TopLeft(wide), QPoint(100, 10));
    // A refusal is complete: no element moves and the document does not become modified.
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(CanvasCommands, SpacingAndCentring)
{
    CLedGE* a = AddLamp(0, 0);
    CLedGE* b = AddLamp(10, 20);
    CLedGE* c = AddLamp(50, 40);
    for (CLedGE* lamp : {a, b, c}) {
        lamp->SetWidth(10);
        lamp->SetHeight(10);
    }
    // The selection order differs from the order on the screen. The outer two are found by
    // position: b is selected last and is still the one that moves, being the middle one.
    for (CLedGE* lamp : {c, a, b})
        m_pCanvas->AddToSelection(lamp, false);
    m_pCanvas->SpaceSelection(0);
    // The outer lamps span 0 to 60 and the three widths take 30, which leaves two gaps of 15. So b
    // starts at 0 + 10 + 15 = 25.
    EXPECT_EQ(b->GetLeft(), 25) << "gap (60 - 30) / 2 = 15";
    EXPECT_EQ(a->GetLeft(), 0);
    EXPECT_EQ(c->GetLeft(), 50);
    m_pCanvas->SpaceSelection(1);
    // Downwards b already has its place, 0 + 10 + 10 = 20, so spacing an even column leaves it
    // alone.
    EXPECT_EQ(b->GetTop(), 20) << "gap (50 - 30) / 2 = 10";

    m_pCanvas->DeselectAll(false);
    m_pCanvas->AddToSelection(a, false);
    m_pCanvas->CentreSelection(2);
    // Direction 2 centres both ways: half the 192 x 64 panel less half the 10-dot lamp.
    EXPECT_EQ(TopLeft(a), QPoint(96 - 5, 32 - 5));
}

TEST_F(CanvasCommands, OrderCommandsMoveTheSelectionToTopOrBottom)
{
    CLedGE* a = AddLamp(0, 0);
    CLedGE* b = AddLamp(4, 4);
    CLedGE* c = AddLamp(8, 8);
    m_pCanvas->SelectElement(a);
    m_pCanvas->BringToFront();
    // Reads the list from head to tail, which is from the bottom of the stack to the top.
    const auto order = [&] {
        QList<CGraphElement*> list;
        for (CGraphElement* element : Frame(0).GetElementList())
            list.append(element);
        return list;
    };
    EXPECT_EQ(order(), (QList<CGraphElement*>{b, c, a}));
    // The point (9, 9) lies inside all three lamps, so only their order decides which one is hit.
    EXPECT_EQ(m_pCanvas->HitTest(QPoint(9, 9)), a) << "the top is hit first";
    m_pCanvas->SelectElement(c);
    m_pCanvas->SendToBack();
    // Only c changes place; b and a keep their order relative to each other.
    EXPECT_EQ(order(), (QList<CGraphElement*>{c, b, a}));
}

TEST_F(CanvasCommands, PictureInsertArmsAPictureOfItsOwnSizeOrSaysWhy)
{
    QTemporaryDir dir;
    // Saves a blank bitmap of the given size and pixel format in the temporary folder and returns
    // its path. The folder disappears with dir, so the paths are good only within this test.
    const auto bmp = [&](const char* a_Name, int a_Width, int a_Height, QImage::Format a_Format) {
        QImage picture(a_Width, a_Height, a_Format);
        picture.fill(0);
        const QString path = dir.filePath(QString::fromLatin1(a_Name));
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    };
    struct Case {
        QString path;
        QString message;
    };
    // One picture per reason: 32-bit colour, no such file, and 200 dots wide on a panel of 192.
    const Case refusals[] = {
        {bmp("colour.bmp", 8, 8, QImage::Format_RGB32), DesignerString(IDS_PICTURE_NOT_SINGLE_COLOR)},
        {dir.filePath(QStringLiteral("missing.bmp")), DesignerString(IDS_PICTURE_LOAD_FAILED)},
        {bmp("wide.bmp", 200, 8, QImage::Format_Mono), DesignerString(IDS_PICTURE_TOO_LARGE)},
    };
    for (const Case& c : refusals) {
        m_Sink.m_Messages.clear();
        // The callback supplies the path that InsertPicture asks for, so no dialog opens.
        m_pCanvas->m_AskPicturePath = [&] { return c.path; };
        m_pCanvas->InsertPicture();
        EXPECT_EQ(m_Sink.Texts(), QStringList{c.message}) << c.path.toStdString();
        // After a refusal the canvas must still be in selecting mode with nothing armed, or the
        // next click would place something.
        EXPECT_EQ(g_CurrentToolShape, CDrawTool::SelectShape);
        EXPECT_FALSE(m_pCanvas->GetInsertFlag());
    }

    const QString good = bmp("good.bmp", 24, 12, QImage::Format_Mono);
    m_pCanvas->m_AskPicturePath = [&] { return good; };
    m_pCanvas->InsertPicture();
    // The outline takes its size from the picture, 24 x 12, and waits at the corner until the
    // mouse moves.
    EXPECT_EQ(m_pCanvas->InsertOutline(), (CRect{0, 0, 24, 12}));
    Move(40, 20);
    Click(40, 20);
    ASSERT_EQ(Frame(0).GetElementList().GetCount(), 1);
    auto* picture = static_cast<CPictureGE*>(Frame(0).GetElementList().GetHead());
    // 40 and 20 are multiples of 4, so snapping leaves them alone; the far corner is 40 + 24 and
    // 20 + 12.
    EXPECT_EQ(picture->GetRect(), (CRect{40, 20, 64, 32}));
    // The element holds only a library id; the dots themselves are an item in the project's bitmap
    // library.
    EXPECT_EQ(m_Doc.GetProject()->m_BitmapLib.GetWidth(picture->GetLibItemId()), 24u);
}

TEST_F(CanvasCommands, ContextMenuOffersWhatTheSelectionAllows)
{
    CLedGE* lamp = AddLamp(10, 10);
    // What earlier tests left on the clipboard would enable an entry, so it is emptied first.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(m_pCanvas.get(), Qt::RightButton, Qt::NoModifier, At(100, 40));
    ASSERT_NE(m_pCanvas->ContextMenu(), nullptr);
    QList<bool> enabled;
    for (const QAction* action : m_pCanvas->ContextMenu()->actions())
        enabled.append(action->isEnabled());
    EXPECT_EQ(enabled, (QList<bool>{false, false, false, false}));
    m_pCanvas->ContextMenu()->close();

    m_pCanvas->SelectElement(lamp);
    QTest::mouseClick(m_pCanvas.get(), Qt::RightButton, Qt::NoModifier, At(12, 12));
    enabled.clear();
    for (const QAction* action : m_pCanvas->ContextMenu()->actions())
        enabled.append(action->isEnabled());
    // With a lamp selected all entries but the third are on; that one stays off while the
    // clipboard is empty. The positions matter, because the entries are triggered by index below.
    EXPECT_EQ(enabled, (QList<bool>{true, true, false, true}));
    m_pCanvas->ContextMenu()->actions().at(1)->trigger(); // 复制
    m_pCanvas->ContextMenu()->close();
    EXPECT_TRUE(m_pCanvas->CanPaste());
    // The menu object and its actions outlive close(), so the same menu can be used for a second
    // command.
    m_pCanvas->ContextMenu()->actions().at(3)->trigger(); // 删除
    EXPECT_TRUE(Frame(0).GetElementList().IsEmpty());
}

} // namespace
