// The editing canvas driven by real mouse and key events: tools, selection,
// drags, nudges.
#include "CDrawTool.h"
#include "CDynamicText.h"
#include "CEventListGE.h"
#include "CLedGE.h"
#include "CStaticText.h"
#include "CTrendGE.h"
#include "CanvasFixture.h"
#include "DesignerStrings.h"

#include <QTest>

namespace {

using CanvasMouse = CanvasFixture;

// An element with one handle, on its right edge, that widens it.
class CHandledElement : public CGraphElement
{
public:
    CHandledElement() { SetType(ElementBar); }
    int HitTestHandle(const QPoint& a_Point) override
    {
        // The handle is the whole last column, whatever the height: for a left of 20 and a width
        // of 16 that is x = 35. The answer is also stored, since GetActiveHandle reports the
        // result of the latest hit test.
        m_Active = a_Point.x() == GetLeft() + GetWidth() - 1 ? 2 : 0;
        return m_Active;
    }
    int GetActiveHandle() const override { return m_Active; }
    void ResizeByHandle(int a_Handle, const QPoint& a_Offset) override
    {
        // The offset is added to the present width, so it has to be the distance since the
        // previous mouse move and not since the press.
        if (a_Handle == 2)
            SetWidth(GetWidth() + a_Offset.x());
    }

private:
    int m_Active = 0;
};

TEST_F(CanvasMouse, ArmedLampSnapsPlacesOnePressAndReturnsToSelecting)
{
    ASSERT_TRUE(m_pCanvas->InsertElement(ElementLamp));
    EXPECT_EQ(g_CurrentToolShape, CDrawTool::CreateShape);
    // 13 / 4 = 3.25 rounds to 3, 6 / 4 = 1.5 rounds down to 1.
    Move(13, 6);
    // The outline's corner is 3 * 4 = 12 and 1 * 4 = 4, and a lamp is 16 x 16.
    EXPECT_EQ(m_pCanvas->InsertOutline(), (CRect{12, 4, 28, 20}));
    // The press places the lamp at the outline, wherever the press is.
    Press(15, 9);
    Release(15, 9);
    ASSERT_EQ(Frame(0).GetElementList().GetCount(), 1);
    CGraphElement* lamp = Frame(0).GetElementList().GetHead();
    EXPECT_EQ(lamp->GetType(), ElementLamp);
    // Snapping the press point (15, 9) afresh would have given (16, 8), so this shows that the
    // outline decides the place.
    EXPECT_EQ(lamp->GetRect(), (CRect{12, 4, 28, 20}));
    EXPECT_EQ(m_pCanvas->Selection(), QList<CGraphElement*>{lamp});
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_EQ(g_CurrentToolShape, CDrawTool::SelectShape);
    EXPECT_FALSE(m_pCanvas->GetInsertFlag());

    // One insert places one element: the next press selects.
    Click(100, 40);
    // A count of one and an empty selection together show that the second click was an ordinary
    // click on empty ground.
    EXPECT_EQ(Frame(0).GetElementList().GetCount(), 1);
    EXPECT_TRUE(m_pCanvas->Selection().isEmpty());
}

TEST_F(CanvasMouse, OutlineStaysOnTheScreen)
{
    m_pCanvas->InsertElement(ElementStaticText);
    EXPECT_EQ(m_pCanvas->InsertOutline(), (CRect{0, 0, 48, 16})) << "the width of 文字串";
    Move(180, 60);
    // The text is 48 x 16, so its corner can go no further than 192 - 48 = 144 and 64 - 16 = 48,
    // although the mouse is at (180, 60).
    EXPECT_EQ(m_pCanvas->InsertOutline(), (CRect{144, 48, 192, 64}));
    // A move outside the canvas is ignored while armed.
    QTest::mouseMove(m_pCanvas.get(), QPoint(500, 300));
    // The ignored position is in widget pixels. At two pixels a dot the panel ends at 384 x 128,
    // so (500, 300) is beyond it and the outline keeps its last place.
    EXPECT_EQ(m_pCanvas->InsertOutline(), (CRect{144, 48, 192, 64}));
    Click(180, 60);
    auto* text = static_cast<CStaticText*>(Frame(0).GetElementList().GetHead());
    EXPECT_EQ(text->GetText(), DesignerString(IDS_DEFAULT_STATIC_TEXT));
    EXPECT_EQ(text->GetRect(), (CRect{144, 48, 192, 64}));
}

TEST_F(CanvasMouse, ArmedDynamicTextPlacesItsDefaultState)
{
    ASSERT_TRUE(m_pCanvas->InsertElement(ElementDynamicText));
    EXPECT_EQ(m_pCanvas->InsertOutline(), (CRect{0, 0, 80, 16})) << "the width of 动态文字串";
    Move(9, 30);
    Click(9, 30);
    ASSERT_EQ(Frame(0).GetElementList().GetCount(), 1);
    // The cast checks that the object really is of the dynamic text class, which the type code
    // alone would not prove.
    auto* text = dynamic_cast<CDynamicText*>(Frame(0).GetElementList().GetHead());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetState(1).GetValueText(), QStringLiteral("0"));
    EXPECT_EQ(text->GetState(1).GetDisplayText(), DesignerString(IDS_DEFAULT_DYNAMIC_TEXT));
    EXPECT_EQ(text->GetShownText(), DesignerString(IDS_DEFAULT_DYNAMIC_TEXT));
    EXPECT_EQ(text->GetLeft(), 8);
    // 30 / 4 = 7.5 rounds down to 7, which gives 28; a half goes down here as well.
    EXPECT_EQ(text->GetTop(), 28);
    EXPECT_EQ(g_CurrentToolShape, CDrawTool::SelectShape);
}

TEST_F(CanvasMouse, BarTrendAsciiStringAndEventListArePlacedAtTheOutline)
{
    struct Case {
        quint32 type;
        CRect placed;
    } const cases[] = {
        {ElementBar, CRect{8, 4, 24, 52}},
        {ElementTrend, CRect{8, 4, 104, 52}},
        {ElementAscii, CRect{8, 4, 32, 20}},  // three letters at 16 dots
        {ElementEventList, CRect{0, 0, 192, 64}},  // the whole panel, wherever the click
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_pCanvas->InsertElement(c.type)) << c.type;
        // The previous case left the mouse at (9, 5), so it first goes elsewhere and the second
        // call is a real change of position. 9 and 5 then snap to 8 and 4.
        Move(1, 1);
        Move(9, 5);
        Click(9, 5);
        CGraphElement* element = Frame(0).GetElementList().GetTail();
        ASSERT_TRUE(element);
        EXPECT_EQ(element->GetType(), c.type);
        // The type code could be right on a plain base object, so the class is checked too.
        EXPECT_NE(element->GetRuntimeClass(), RUNTIME_CLASS(CGraphElement)) << c.type;
        EXPECT_EQ(element->GetRect(), c.placed) << c.type;
        // The selection lets go of the element before the frame does, and the frame is empty again
        // for the next type.
        m_pCanvas->DeselectAll(false);
        m_Doc.GetCurrentFrame()->RemoveElement(element);
    }
}

TEST_F(CanvasMouse, RightClickWhileArmedCancelsWithoutAMenu)
{
    m_pCanvas->InsertElement(ElementLamp);
    Move(20, 20);
    // The first right click only disarms the tool; it neither places the lamp nor opens the menu.
    QTest::mouseClick(m_pCanvas.get(), Qt::RightButton, Qt::NoModifier, At(20, 20));
    EXPECT_EQ(g_CurrentToolShape, CDrawTool::SelectShape);
    EXPECT_FALSE(m_pCanvas->GetInsertFlag());
    EXPECT_EQ(m_pCanvas->ContextMenu(), nullptr);
    // A left click at the same spot then finds nothing armed, so the frame stays empty.
    Click(20, 20);
    EXPECT_TRUE(Frame(0).GetElementList().IsEmpty());
}

TEST_F(CanvasMouse, FifthTrendIsRefusedAndTheToolReturnsToSelecting)
{
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_pCanvas->InsertElement(ElementTrend));
        Click(4, 4);
    }
    ASSERT_EQ(Frame(0).CountTrends(), 4);
    EXPECT_TRUE(dynamic_cast<CTrendGE*>(Frame(0).GetElementList().GetTail()));
    // The armed state is put together by hand, with flag, outline and create tool, instead of
    // through InsertElement. So the limit of four has to be enforced at the press itself.
    m_pCanvas->SetInsertFlag(true);
    m_pCanvas->SetInsertOutline(CRect{0, 0, 96, 48});
    SelectCreateTool(*m_pCanvas, ElementTrend);
    Press(40, 10); // no release: a message box may swallow it
    EXPECT_EQ(m_Sink.Texts(), QStringList{DesignerString(IDS_TOO_MANY_TRENDS)});
    EXPECT_EQ(Frame(0).GetElementList().GetCount(), 4);
    EXPECT_EQ(g_CurrentToolShape, CDrawTool::SelectShape);
    // The armed state is held both in globals and in the canvas's own flag, and a refusal has to
    // reset all of it.
    EXPECT_EQ(g_InsertArmed, 0);
    EXPECT_FALSE(m_pCanvas->GetInsertFlag());
}

TEST_F(CanvasMouse, DragsMoveInStepsOfFourDots)
{
    struct Case {
        int by;
        int moved;
    };
    // The distance is cut to a multiple of 4 towards zero, the same way in both directions: 7
    // gives 4, -7 gives -4, and 3 or -3 gives no move at all.
    for (const Case c : {Case{7, 4}, Case{-7, -4}, Case{8, 8}, Case{3, 0}, Case{-3, 0}}) {
        CLedGE* lamp = AddLamp(40, 20);
        Drag(44, 24, 44 + c.by, 24 + c.by);
        EXPECT_EQ(lamp->GetLeft(), 40 + c.moved) << "by " << c.by;
        EXPECT_EQ(lamp->GetTop(), 20 + c.moved) << "by " << c.by;
        // Each case starts from a single lamp at (40, 20), so the last one is deselected and then
        // taken out.
        m_pCanvas->DeselectAll(false);
        m_Doc.GetCurrentFrame()->RemoveElement(lamp);
    }
}

TEST_F(CanvasMouse, DragTowardTheEdgeStopsAtTheEdge)
{
    CLedGE* a = AddLamp(8, 20);
    CLedGE* b = AddLamp(40, 20);
    Click(10, 22);
    Click(42, 22, Qt::ControlModifier);
    // The press is on b, which is already selected, so both lamps stay selected and move. The drag
    // asks for -40, but a has only 8 dots to the edge, so both move by -8 and keep their distance.
    Drag(42, 22, 2, 22);
    EXPECT_EQ(a->GetLeft(), 0) << "the group's bounding box stops at dot 0";
    EXPECT_EQ(b->GetLeft(), 32);
}

TEST_F(CanvasMouse, ArrowKeysNudgeByOneDotButNeverPastTheEdge)
{
    CLedGE* a = AddLamp(0, 10);
    CLedGE* b = AddLamp(20, 10);
    Click(22, 12);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(b->GetRect(), (CRect{21, 11, 37, 27}));
    // The Ctrl click adds a to the selection, and from here on the arrow keys move both lamps.
    Click(2, 12, Qt::ControlModifier);
    m_Doc.SetModifiedFlag(false);
    Key(Qt::Key_Left); // a is at the left edge: nothing moves
    EXPECT_EQ(a->GetLeft(), 0);
    // b has room on its left but stays as well: a nudge moves the whole selection or nothing, and
    // then the document stays unmodified.
    EXPECT_EQ(b->GetLeft(), 21);
    EXPECT_FALSE(m_Doc.IsModified());
    Key(Qt::Key_Up);
    // Upwards both have room, so each goes up by one dot: a from 10 to 9, b from 11 to 10.
    EXPECT_EQ(a->GetTop(), 9);
    EXPECT_EQ(b->GetTop(), 10);
}

TEST_F(CanvasMouse, RubberBandSelectsOnlyWhatItCoversWhole)
{
    CLedGE* inside = AddLamp(10, 10);
    CLedGE* partly = AddLamp(40, 10);
    AddLamp(100, 40);
    // The press is on empty ground, which starts a band and not a drag.
    Press(4, 4);
    Move(30, 30);
    Move(48, 30); // half of the second lamp
    Release(48, 30);
    // The band ends at 48 while the second lamp spans 40 to 56; touching an element is not enough.
    EXPECT_EQ(m_pCanvas->Selection(), QList<CGraphElement*>{inside});
    EXPECT_FALSE(partly->m_Selected);

    // With Ctrl the band adds to the selection.
    Press(36, 4, Qt::ControlModifier);
    // This band covers 36 to 60 across and 4 to 30 down, so the second lamp lies wholly inside. It
    // joins behind the one already selected.
    Move(60, 30);
    Release(60, 30, Qt::ControlModifier);
    EXPECT_EQ(m_pCanvas->Selection(), (QList<CGraphElement*>{inside, partly}));
}

TEST_F(CanvasMouse, CtrlClickAddsAndRemoves)
{
    CLedGE* a = AddLamp(0, 0);
    CLedGE* b = AddLamp(30, 0);
    CLedGE* c = AddLamp(60, 0);
    Click(2, 2);
    Click(32, 2, Qt::ControlModifier);
    Click(62, 2, Qt::ControlModifier);
    EXPECT_EQ(m_pCanvas->Selection(), (QList<CGraphElement*>{a, b, c}));
    Click(32, 2, Qt::ControlModifier);
    // A Ctrl click on a selected element takes only that one out; the others keep their order.
    EXPECT_EQ(m_pCanvas->Selection(), (QList<CGraphElement*>{a, c}));
    EXPECT_FALSE(b->m_Selected);
    // A plain click on a selected element keeps the selection, making it last.
    Click(2, 2);
    // The order is more than display: aligning uses the last selected element as its reference, so
    // a plain click on a member of the selection chooses the reference.
    EXPECT_EQ(m_pCanvas->Selection(), (QList<CGraphElement*>{c, a}));
    // A plain click on an unselected one selects it alone.
    Click(32, 2);
    EXPECT_EQ(m_pCanvas->Selection(), QList<CGraphElement*>{b});
    // The flag on each element has to follow the canvas's selection list.
    EXPECT_TRUE(a->m_Selected == 0 && c->m_Selected == 0);
}

TEST_F(CanvasMouse, MultiSelectionDragsAsAGroup)
{
    CLedGE* a = AddLamp(0, 0);
    CLedGE* b = AddLamp(30, 0);
    Click(2, 2);
    Click(32, 2, Qt::ControlModifier);
    // The drag starts on a, which is selected, so it moves the whole selection by 8 dots both
    // ways; the lamps stay 30 apart.
    Drag(2, 2, 10, 10);
    EXPECT_EQ(a->GetRect(), (CRect{8, 8, 24, 24}));
    EXPECT_EQ(b->GetRect(), (CRect{38, 8, 54, 24}));
}

TEST_F(CanvasMouse, HandleDragsResizeDotByDot)
{
    auto* bar = new CHandledElement;
    bar->SetRect(CRect{20, 10, 36, 58});
    m_Doc.AddElement(bar);
    Click(25, 20);
    Press(35, 20); // the right edge's handle
    // The moves bring steps of 2 and then 3 dots, 5 in all, which is no multiple of 4: resizing
    // does not snap as moving does. The drift downwards changes nothing, since the handle only
    // widens.
    Move(37, 21);
    Move(40, 22);
    Release(40, 22);
    EXPECT_EQ(bar->GetRect(), (CRect{20, 10, 41, 58})) << "5 dots wider, not moved";
}

// An event list on the 192 x 64 panel, dragged by the handles in the middle
// of its sides: the side follows the mouse while the list stays at least
// 4 x 8 dots and inside the panel; a step that would break either is refused
// whole. A press away from the handles moves the list instead.
TEST_F(CanvasMouse, EventListResizesByItsSideHandles)
{
    auto* list = new CEventListGE;
    m_Doc.AddElement(list);
    struct Case {
        const char* what;
        int fromX, fromY, toX, toY;
        CRect rect;
    } const cases[] = {
        {"bottom up", 60, 49, 60, 39, {20, 10, 100, 40}},
        {"bottom to 8 high", 60, 49, 60, 17, {20, 10, 100, 18}},
        {"bottom to 7 high: refused", 60, 49, 60, 16, {20, 10, 100, 50}},
        {"right to the panel's edge", 99, 30, 191, 30, {20, 10, 192, 50}},
        {"right past it: refused", 99, 30, 192, 30, {20, 10, 100, 50}},
        {"left to 4 wide", 20, 30, 96, 30, {96, 10, 100, 50}},
        {"left to 3 wide: refused", 20, 30, 97, 30, {20, 10, 100, 50}},
        {"top to the panel's top", 60, 10, 60, 0, {20, 0, 100, 50}},
        {"middle: a move", 60, 30, 64, 30, {24, 10, 104, 50}},
    };
    for (const Case& c : cases) {
        // Each case starts from the same rectangle. Right and bottom are exclusive, so the handles
        // lie at x 20 and 99 and at y 10 and 49.
        list->SetRect(CRect{20, 10, 100, 50});  // side middles at x 60 and y 30
        Press(c.fromX, c.fromY);
        // One move carries the whole distance, so a refused case leaves the rectangle untouched.
        // From 49 to 17 is -32, which puts the bottom at 18 and leaves 8 dots; one dot more would
        // leave 7.
        Move(c.toX, c.toY);
        Release(c.toX, c.toY);
        EXPECT_EQ(list->GetRect(), c.rect) << c.what;
    }
}

TEST_F(CanvasMouse, DeleteKeyDeletesTheSelection)
{
    AddLamp(0, 0);
    CLedGE* kept = AddLamp(40, 0);
    AddLamp(80, 0);
    Click(2, 2);
    Click(82, 2, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    ASSERT_EQ(Frame(0).GetElementList().GetCount(), 1);
    // The lamp between the two deleted ones survives, so the key removes the selected elements and
    // not a range.
    EXPECT_EQ(Frame(0).GetElementList().GetHead(), kept);
    EXPECT_TRUE(m_pCanvas->Selection().isEmpty());
}

TEST_F(CanvasMouse, MouseInputWithoutAFrameIsIgnored)
{
    m_Doc.SetCurrentFrame(nullptr);
    // With no current frame there is nowhere to place an element, so arming already fails and says
    // so by its return value.
    EXPECT_FALSE(m_pCanvas->InsertElement(ElementLamp));
    Click(10, 10);
    QTest::mouseClick(m_pCanvas.get(), Qt::RightButton, Qt::NoModifier, At(10, 10));
    // The clicks must get through without a frame to look into, and the right click must not open
    // a menu either.
    EXPECT_EQ(m_pCanvas->ContextMenu(), nullptr);
}

} // namespace
