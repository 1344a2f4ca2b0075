/*
 * Checks that position and size edits keep an element on the screen, both in its own rectangle and
 * in the compiled bytes. Binding a picture may already move it, so the screen is set before
 * SetElement. The ranges of X and width, and of Y and height, depend on each other: a change to
 * one must move the end of the other. The later tests take the position, size and focus dialogs
 * singly, where the moment a typed value applies differs.
 */
#include "CFocusPropDlg.h"
#include "CLedGE.h"
#include "CLedPropDlg.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPictureGE.h"
#include "CPicturePropDlg.h"
#include "CPositionPropDlg.h"
#include "CSizePropDlg.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

// Geometry edits, each checked on the element and on the rectangle bytes it
// compiles to (left, top, right, bottom; one byte each, so a rectangle past
// the screen would wrap).
TEST(Geometry, PanelsKeepElementsInsideTheScreenDownToTheCompiledRectangle)
{
    struct Case
    {
        const char* m_What;
        int m_ScreenWidth;
        int m_ScreenHeight;
        CRect m_Start;             // of a picture
        std::function<void(CPicturePropDlg&)> m_Act;
        const char* m_Rect;        // hex
        bool m_Modified;
    };
    // Compiled right and bottom are inclusive: a picture 40 wide at X 88 ends at 127, 7f. When 173
    // is typed, the keystrokes give 1, 17 and 173; the last is refused, so X stays at 17, which is
    // 11 in hex.
    const Case cases[] = {
        {"shown at X 100 of a 128-dot screen, 40 wide: moved to X 88", 128, 64, {100, 0, 140, 20},
         [](CPicturePropDlg&) {}, "58 00 7f 13", true},
        {"shown inside the screen: left alone", 192, 64, {10, 10, 30, 30}, [](CPicturePropDlg&) {}, "0a 0a 1d 1d",
         false},
        {"wider than the screen: moved to X 0, never below", 192, 64, {10, 0, 210, 20}, [](CPicturePropDlg&) {},
         "00 00 c7 13", true},
        {"no panel model (0 x 0 screen): left where it is", 0, 0, {150, 50, 170, 70}, [](CPicturePropDlg&) {},
         "96 32 a9 45", false},
        {"X typed to the edge", 192, 64, {0, 0, 20, 20},
         [](CPicturePropDlg& a_Panel) { TypeInto(a_Panel.PositionDlg()->XEdit(), "172"); }, "ac 00 bf 13", true},
        {"X past the edge is refused", 192, 64, {0, 0, 20, 20},
         [](CPicturePropDlg& a_Panel) { TypeInto(a_Panel.PositionDlg()->XEdit(), "173"); }, "11 00 24 13", true},
        {"width stepped after X moved: the width ends at the screen", 192, 64, {0, 0, 20, 20},
         [](CPicturePropDlg& a_Panel) {
             // From X 170, 192 - 170 = 22 dots are left. Five steps from 20 would give 25, so the
             // width stops at 22 and the right edge at 191, bf.
             TypeInto(a_Panel.PositionDlg()->XEdit(), "170");
             ClickSpin(a_Panel.WidthSpin(), true, 5);
         },
         "aa 00 bf 13", true},
        {"X and width alternately", 192, 64, {0, 0, 16, 16},
         [](CPicturePropDlg& a_Panel) {
             // Each edit has to refresh the range of the other, or the second round would use
             // limits from before the first.
             TypeInto(a_Panel.PositionDlg()->XEdit(), "100");
             ClickSpin(a_Panel.WidthSpin(), true, 3);          // 19 wide: X ends at 173
             TypeInto(a_Panel.PositionDlg()->XEdit(), "173");
             ClickSpin(a_Panel.WidthSpin(), true, 2);          // 19 is all that is left
         },
         "ad 00 bf 0f", true},
        {"height stepped at Y 40 of a 64-dot screen ends at 24", 192, 64, {0, 40, 16, 56},
         [](CPicturePropDlg& a_Panel) { ClickSpin(a_Panel.HeightSpin(), true, 20); }, "00 28 0f 3f", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        CPictureGE picture;
        picture.SetRect(c.m_Start);
        CPanelTestBench bench;
        // Must come before SetElement, because binding already fits the picture to this screen and
        // may mark the document as modified.
        bench.SetScreen(c.m_ScreenWidth, c.m_ScreenHeight);
        auto* panel = new CPicturePropDlg;
        bench.Host(panel);
        panel->SetElement(&picture);
        c.m_Act(*panel);
        EXPECT_GE(picture.GetLeft(), 0);
        EXPECT_GE(picture.GetWidth(), CPicturePropDlg::kMinSide);
        EXPECT_EQ(CompiledRect(picture).toHex(' '), QByteArray(c.m_Rect));
        EXPECT_EQ(bench.m_Windows.m_bModified, c.m_Modified);
        // The picture belongs to this pass of the loop, so the panel is unbound before it goes.
        panel->SetElement(nullptr);
    }
}

TEST(Geometry, LampSizeAtTheEdgeAndOnANoModelScreen)
{
    struct Case
    {
        int m_ScreenWidth;
        int m_Left;
        const char* m_Size;
        const char* m_Rect;
    };
    // At 32 dots wide the lamp may start no further right than 192 - 32 = 160, a0. Without a model
    // it stays at 176, b0, and ends at 207, cf.
    const Case cases[] = {
        {192, 176, "32", "a0 00 bf 1f"},  // pulled back from 176 to 160
        {192, 100, "32", "64 00 83 1f"},
        {0, 176, "32", "b0 00 cf 1f"},    // no model: nothing to keep it inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Left);
        CLedGE led;
        led.m_Left = c.m_Left;
        CPanelTestBench bench;
        // A width of 0 also sets the height to 0, so the row without a model gets an empty screen.
        bench.SetScreen(c.m_ScreenWidth, c.m_ScreenWidth ? 64 : 0);
        auto* panel = new CLedPropDlg;
        bench.Host(panel);
        panel->SetElement(&led);
        ChooseEntry(panel->SizeCombo(), c.m_Size);
        EXPECT_EQ(CompiledRect(led).toHex(' '), QByteArray(c.m_Rect));
        panel->SetElement(nullptr);
    }
}

// Hosts a single sub-dialog on a bench without ports, with a 128 by 64 screen and a plain element.
// The element is declared first, so it outlives the bench.
class SubDialogTest : public ::testing::Test
{
protected:
    SubDialogTest() : m_Bench(CPanelTestBench::Ports{}, 128, 64) {}

    CGraphElement m_Element;
    CPanelTestBench m_Bench;
};

TEST_F(SubDialogTest, SizeRangeEndsAtTheScreenAndAppliesWhenTheFieldIsLeft)
{
    auto* size = new CSizePropDlg;
    size->SetMinimumSize(4, 8);
    m_Bench.Host(size);
    m_Element.SetRect(CRect{100, 10, 120, 30});
    size->SetElement(&m_Element);
    EXPECT_EQ(size->WidthEdit()->GetMin(), 4);
    EXPECT_EQ(size->WidthEdit()->GetMax(), 28) << "a bar at X 100 of a 128-dot screen";

    TypeInto(size->WidthEdit(), "27");
    EXPECT_EQ(m_Element.GetWidth(), 20) << "not while typing";
    QTest::keyClick(size->WidthEdit(), Qt::Key_Tab);
    EXPECT_EQ(m_Element.GetWidth(), 27);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_SHOW_ELEMENT_PROPS), 1) << "the panel refills";

    // An emptied field and a value that is too small differ: the first becomes the minimum of 8,
    // the second, tried below on the width, restores the old size.
    TypeInto(size->HeightEdit(), "");
    QTest::keyClick(size->HeightEdit(), Qt::Key_Tab);
    EXPECT_EQ(m_Element.GetHeight(), 8) << "an emptied height is the minimum";
    EXPECT_EQ(size->HeightEdit()->text(), "8");

    TypeInto(size->WidthEdit(), "3");
    QTest::keyClick(size->WidthEdit(), Qt::Key_Tab);
    EXPECT_EQ(m_Element.GetWidth(), 27) << "below the minimum: the previous width stays";
    EXPECT_EQ(size->WidthEdit()->text(), "27");
}

TEST_F(SubDialogTest, PositionAppliesAtEachKeystrokeAndAnEmptyFieldIsZero)
{
    auto* position = new CPositionPropDlg;
    m_Bench.Host(position);
    m_Element.SetRect(CRect{20, 10, 60, 30});
    position->SetElement(&m_Element);
    TypeInto(position->XEdit(), "8");
    EXPECT_EQ(m_Element.GetLeft(), 8);
    // Appends a digit to the 8 already there. The result, 88, is also the last X that fits, 128
    // less the width of 40.
    QTest::keyClick(position->XEdit(), Qt::Key_8);
    EXPECT_EQ(m_Element.GetLeft(), 88);
    TypeInto(position->XEdit(), "");
    EXPECT_EQ(m_Element.GetLeft(), 0);
    ClickSpin(position->YSpin(), true, 2);
    EXPECT_EQ(m_Element.GetTop(), 12);
    // The moves are to 8, 88 and 0 and two spin steps, with two messages each. The count is never
    // reset, so a superfluous message would show.
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 10) << "old and new area of each of five moves";
}

TEST_F(SubDialogTest, FocusNumberAndKeySize)
{
    auto* focus = new CFocusPropDlg;
    m_Bench.Host(focus);
    m_Element.SetRect(CRect{100, 40, 120, 56});
    m_Element.SetFocusNumber(3);
    focus->SetElement(&m_Element);
    EXPECT_EQ(focus->FocusEdit()->text(), "3");
    TypeInto(focus->FocusEdit(), "65535");
    EXPECT_EQ(m_Element.GetFocusNumber(), 65535u) << "out of the focus order";
    TypeInto(focus->FocusEdit(), "");
    EXPECT_EQ(m_Element.GetFocusNumber(), 1u);
    // The number falls back to 1, but the field stays empty, so the user can go on typing without
    // deleting a digit first.
    EXPECT_EQ(focus->FocusEdit()->text(), "");
    EXPECT_EQ(focus->WidthEdit()->GetMax(), 28) << "the key's width ends at the screen's edge";
    EXPECT_EQ(focus->HeightEdit()->GetMax(), 24);
    // The width applies during typing and is raised to 4, but the field keeps the typed 2. The 8
    // that follows therefore makes 28; had the field been rewritten to 4, it would read 48.
    TypeInto(focus->WidthEdit(), "2");
    EXPECT_EQ(m_Element.GetWidth(), 4) << "never below 4";
    QTest::keyClick(focus->WidthEdit(), Qt::Key_8);
    EXPECT_EQ(m_Element.GetWidth(), 28);
}

} // namespace
