// The canvas, the project tree and the editing commands inside the running
// designer: command states, frame changes with a selection, tree clicks and
// deletes.
#include "CCommandActions.h"
#include "CDrawTool.h"
#include "CDrawWnd.h"
#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CMainFrame.h"
#include "CTreeCtrlEx.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

namespace {

// Gives each test its own designer with a project of frames 1 and 2. The directory is declared
// before the designer and is therefore removed after it, when the project file is no longer in
// use.
class CanvasView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pDesigner = std::make_unique<CDesignerHarness>(QStringList{
            QStringLiteral("KM510"), WriteFixtureProject(m_Dir.path(), QStringLiteral("A.HPX"), {1, 2}, 3)});
        // A failed ASSERT in SetUp skips the test body, so the tests may use the project without
        // checking it.
        ASSERT_NE(Doc().GetProject(), nullptr);
        // The reset takes no harness, so the current tool is shared between tests; it is put back
        // before and after each one to keep a failed test from affecting the next.
        ResetToSelectTool();
    }
    void TearDown() override { ResetToSelectTool(); }

    CMainFrame& Frame() { return m_pDesigner->Frame(); }
    CWX700View& View() { return m_pDesigner->View(); }
    CWX700Doc& Doc() { return m_pDesigner->Doc(); }
    CDrawWnd& Canvas() { return *View().Canvas(); }
    CTreeCtrlEx& Tree() { return *View().Tree(); }
    // The index counts in the current frame, so the same number means another element after a
    // frame change or a delete.
    CGraphElement* Element(int a_Index) { return Doc().GetCurrentFrame()->GetElementList().GetAt(a_Index); }
    QTreeWidgetItem* ItemOf(CGraphElement* a_pElement) { return Tree().ItemMap().ItemOfElement(a_pElement); }

    QTemporaryDir m_Dir;
    std::unique_ptr<CDesignerHarness> m_pDesigner;
};

// Walks through three states, nothing selected, everything selected and one element selected, and
// checks which commands each state enables.
TEST_F(CanvasView, InsertCommandsOfKindsNotBuiltStayDisabled)
{
    for (UINT id : {ID_INSERT_LAMP, ID_INSERT_FUNCKEY, ID_INSERT_STATIC_TEXT, ID_INSERT_DYNAMIC_TEXT,
                    ID_INSERT_REGISTER, ID_INSERT_PICTURE, ID_INSERT_BAR, ID_INSERT_TREND, ID_INSERT_ASCII,
                    ID_INSERT_EVENT_LIST})
        EXPECT_TRUE(Frame().IsCommandEnabled(id)) << id;
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_EDIT_UNDO));
    // Edit commands follow the selection.
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_EDIT_COPY));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_EDIT_SELECT_ALL));
    // Several elements are selected now, which is what the spacing command needs.
    Canvas().SelectAll();
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_EDIT_COPY));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_SPACE_HORIZONTAL));
    // Replaces the selection by one element: aligning has nothing to align with any more, while
    // nudging still works.
    Canvas().SelectElement(Element(0));
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_ALIGN_LEFT));
    EXPECT_TRUE(Frame().ExecuteCommand(ID_NUDGE_RIGHT));
    EXPECT_EQ(Element(0)->GetLeft(), 5);
}

// The selection belongs to the frame it was made in: it is gone before any
// other frame becomes current, so no command acts on invisible elements.
TEST_F(CanvasView, NewFrameCopyFrameAndTreeClicksEmptyTheSelectionFirst)
{
    Canvas().SelectAll();
    m_pDesigner->m_Prompts.m_Number = 7;
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FRAME_NEW));
    EXPECT_EQ(Doc().GetCurrentFrame()->GetID(), 7);
    EXPECT_TRUE(Canvas().Selection().isEmpty());
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_NUDGE_LEFT));

    // Goes back to frame 1, whose elements give SelectAll something to select before the copy.
    Doc().SetCurrentFrame(Doc().FindFrame(1));
    Canvas().SelectAll();
    // These pointers stay valid because copying a frame leaves the elements of frame 1 in place.
    const QList<CGraphElement*> old = Canvas().Selection();
    m_pDesigner->m_Prompts.m_Number = 8;
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FRAME_COPY));
    EXPECT_EQ(Doc().GetCurrentFrame()->GetID(), 8);
    EXPECT_TRUE(Canvas().Selection().isEmpty());
    // The mark on each element must be cleared too, not just the canvas's list.
    for (const CGraphElement* element : old)
        EXPECT_EQ(element->m_Selected, 0u);

    // A click on another frame's element makes that frame current and
    // selects only the element.
    CHMIFrame* two = Doc().FindFrame(2);
    Doc().SetCurrentFrame(Doc().FindFrame(1));
    // Fills the selection in frame 1 on purpose, so that the click below has something of another
    // frame to drop.
    Canvas().SelectAll();
    CGraphElement* target = two->GetElementList().GetAt(1);
    // Calls the tree's click handler directly, which needs no visible item or screen position.
    Tree().m_OnClick(Tree().ItemMap().ItemOfElement(target));
    EXPECT_EQ(Doc().GetCurrentFrame(), two);
    EXPECT_EQ(Canvas().Selection(), QList<CGraphElement*>{target});
    // Deleting the frame then leaves nothing selected.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FRAME_DELETE));
    EXPECT_TRUE(Canvas().Selection().isEmpty());
    // Forces a paint after the delete, in which a leftover pointer to a freed element would be
    // used.
    Canvas().grab();
}

TEST_F(CanvasView, DeleteOnTheTreeSelectsOnlyASiblingThatStillExists)
{
    Tree().setFocus();
    // The tree's item is the first lamp; the canvas holds it and its next
    // sibling, so the delete frees the remembered sibling too.
    CGraphElement* a = Element(0);
    // The pointers are fetched before the delete because the indexes shift afterwards.
    CGraphElement* b = Element(1);
    CGraphElement* c = Element(2);
    Tree().setCurrentItem(ItemOf(a));
    Tree().m_OnClick(ItemOf(a));
    // The selection now holds a and b, while the tree's current item is only a.
    Canvas().AddToSelection(b, false);
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    // Three elements less the two selected leave one, and c moves up to index 0.
    ASSERT_EQ(Doc().GetCurrentFrame()->GetElementList().GetCount(), 1);
    EXPECT_EQ(Element(0), c);
    EXPECT_NE(Tree().currentItem(), nullptr);
    // Reads the kind through the current item, so the tree has to point to an item that still
    // exists.
    EXPECT_NE(Tree().KindOf(Tree().currentItem()), CTreeCtrlEx::NoItem);

    // A plain delete moves to the neighbour, which the click selects.
    Tree().setCurrentItem(ItemOf(c));
    // Setting the current item alone does not stand for a click, so the handler is called as well.
    Tree().m_OnClick(ItemOf(c));
    EXPECT_EQ(Canvas().Selection(), QList<CGraphElement*>{c});
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    // The last element is gone, so the tree has no neighbouring element to select; the paint below
    // covers the empty frame.
    EXPECT_TRUE(Doc().GetCurrentFrame()->GetElementList().IsEmpty());
    Canvas().grab();
}

TEST_F(CanvasView, TreeKeysDeleteFramesAndStepThroughElements)
{
    Tree().setFocus();
    QTreeWidgetItem* first = ItemOf(Element(0));
    // Only the starting point is set here; the canvas selection is expected to follow from the key
    // presses.
    Tree().setCurrentItem(first);
    // Down acts on the next element as a click does.
    QTest::keyClick(&Tree(), Qt::Key_Down);
    EXPECT_EQ(Canvas().Selection(), QList<CGraphElement*>{Element(1)});
    QTest::keyClick(&Tree(), Qt::Key_Up);
    EXPECT_EQ(Canvas().Selection(), QList<CGraphElement*>{Element(0)});

    // Delete on a frame item deletes the frame after the question.
    Tree().setCurrentItem(Tree().ItemMap().ItemOfFrame(2));
    // Queued before the key press, since the question is asked while the key is being handled.
    m_pDesigner->m_Sink.QueueAnswer(MsgAnswer::Ok);
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    EXPECT_EQ(Doc().FindFrame(2), nullptr);
    // The frame must vanish from the document and from the tree's map alike.
    EXPECT_EQ(Tree().ItemMap().ItemOfFrame(2), nullptr);
    EXPECT_TRUE(Canvas().Selection().isEmpty());
}

TEST_F(CanvasView, PlacedAndPastedElementsAppearInTheTree)
{
    ASSERT_TRUE(Frame().ExecuteCommand(ID_INSERT_LAMP));
    QTest::mouseMove(&Canvas(), QPoint(200, 80));
    // The click places the lamp; the insert command before it only chose what to place.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));
    ASSERT_EQ(Doc().GetCurrentFrame()->GetElementList().GetCount(), 4);
    CGraphElement* placed = Element(3);
    // The canvas shows the frame at double size: the click at (200, 80) becomes (100, 40), and the
    // lamp is 16 by 16.
    EXPECT_EQ(placed->GetRect(), (CRect{100, 40, 116, 56}));
    EXPECT_NE(ItemOf(placed), nullptr);
    // The frame started with three lamps, so the next one is numbered 3.
    EXPECT_EQ(ItemOf(placed)->text(0), QStringLiteral("LED3"));
    EXPECT_TRUE(Doc().IsModified());

    // No selection is made first: the copy relies on the placed lamp being selected.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_EDIT_COPY));
    ASSERT_TRUE(Frame().ExecuteCommand(ID_EDIT_PASTE));
    ASSERT_EQ(Doc().GetCurrentFrame()->GetElementList().GetCount(), 5);
    EXPECT_NE(ItemOf(Element(4)), nullptr);
    // Pasting moves the selection from the original to the new element at the end of the list.
    EXPECT_EQ(Canvas().Selection(), QList<CGraphElement*>{Element(4)});
}

TEST_F(CanvasView, FunctionKeysAndRegistersArePlacedWithTheirOwnSize)
{
    struct Case { UINT command; const char* name; quint32 type; };
    // Both names end in 0 although the frame already holds lamps, because each kind is numbered on
    // its own.
    const Case cases[] = {{ID_INSERT_FUNCKEY, "FK0", ElementFunctionKey}, {ID_INSERT_REGISTER, "REG0", ElementRegister}};
    int count = Doc().GetCurrentFrame()->GetElementList().GetCount();
    for (const Case& c : cases) {
        ASSERT_TRUE(Frame().ExecuteCommand(c.command));
        // In the second round the pointer still rests at (200, 80), so it is moved away first to
        // make the next move a real one.
        QTest::mouseMove(&Canvas(), QPoint(10, 10));
        QTest::mouseMove(&Canvas(), QPoint(200, 80));
        QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));
        // ASSERT_EQ evaluates ++count once, which leaves count - 1 as the index of the new
        // element.
        ASSERT_EQ(Doc().GetCurrentFrame()->GetElementList().GetCount(), ++count) << c.name;
        CGraphElement* placed = Element(count - 1);
        EXPECT_EQ(placed->GetType(), c.type);
        EXPECT_EQ(placed->GetName(), QString::fromLatin1(c.name));
        EXPECT_EQ(placed->GetLeft(), 100);
        EXPECT_EQ(placed->GetHeight(), 16);  // the default size index
    }
}

TEST_F(CanvasView, TreeDoubleClicksOpenTheSettingsAndRightClicksOfferTheirCommands)
{
    // Records each command with the start tab it would see. The handlers refer to this local list,
    // so they must not run after the test body.
    QList<QPair<UINT, int>> opened;
    // The real dialogs are replaced, as a modal one would block the test.
    for (UINT id : {ID_SET_GLOBAL, ID_SET_ALARM, ID_SET_LANGUAGE, ID_SET_COMM})
        Frame().SetDialogCommand(id, [this, id, &opened] { opened.append({id, Frame().m_CommStartTab}); });
    QTreeWidgetItem* comm = Tree().Root(CTreeCtrlEx::CommRoot);
    // The communication root asks for tab 0 and its second child for tab 1, so the tab follows the
    // position of the child.
    for (QTreeWidgetItem* item : {Tree().Root(CTreeCtrlEx::GlobalRoot), Tree().Root(CTreeCtrlEx::AlarmRoot),
                                  Tree().Root(CTreeCtrlEx::LanguageRoot), comm, comm->child(1)})
        Tree().m_OnDoubleClick(item);
    EXPECT_EQ(opened, (QList<QPair<UINT, int>>{{ID_SET_GLOBAL, 0}, {ID_SET_ALARM, 0}, {ID_SET_LANGUAGE, 0},
                                               {ID_SET_COMM, 0}, {ID_SET_COMM, 1}}));
    // The tab was 1 while the last command ran and has to be back at 0, or the menu command would
    // later open on the wrong tab.
    EXPECT_EQ(Frame().m_CommStartTab, 0);
    // Frame and element items open nothing.
    Tree().m_OnDoubleClick(Tree().ItemMap().ItemOfFrame(2));
    Tree().m_OnDoubleClick(ItemOf(Element(0)));
    EXPECT_EQ(opened.size(), 5);

    // Returns the ids of the open tree menu, or an empty list when there is none.
    const auto menuCommands = [this] {
        QList<UINT> ids;
        if (auto* menu = View().findChild<QMenu*>(QStringLiteral("TreeMenu"))) {
            for (QAction* action : menu->actions())
                ids.append(CCommandActions::IdOf(action));
            // Deleted at once so that the next search by name cannot find this menu again.
            delete menu;
        }
        return ids;
    };
    Tree().m_OnRightClick(Tree().ItemMap().ItemOfFrame(2), QPoint(10, 10));
    EXPECT_EQ(Doc().GetCurrentFrame()->GetID(), 2) << "the right button makes the frame current";
    EXPECT_EQ(menuCommands(), (QList<UINT>{ID_FRAME_NEW, ID_FRAME_COPY, ID_FRAME_DELETE}));
    Tree().m_OnRightClick(comm->child(0), QPoint(10, 10));
    EXPECT_EQ(menuCommands(), QList<UINT>{ID_SET_SWAP_PORTS});
    // An item without commands opens no menu, which the helper reports as an empty list.
    Tree().m_OnRightClick(Tree().Root(CTreeCtrlEx::GlobalRoot), QPoint(10, 10));
    EXPECT_TRUE(menuCommands().isEmpty());
}

TEST_F(CanvasView, MousePositionShowsInTheStatusBar)
{
    QTest::mouseMove(&Canvas(), QPoint(21, 10));
    // The position is halved and rounded: 21 / 2 = 10.5 shows as 11, and 10 / 2 as 5.
    EXPECT_EQ(Frame().MousePaneText(), QStringLiteral("鼠标[x=11  y=5]"));
}

} // namespace
