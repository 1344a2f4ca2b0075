/*
 * Checks that a picture's size is changed through spin buttons and stays within what its position
 * leaves free on the screen. Bind sets the rectangle and hands the picture to the panel; clicks
 * then change the picture, its field and the recorder's state.
 */
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPictureGE.h"
#include "CPicturePropDlg.h"
#include "CPositionPropDlg.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class PicturePropDlgTest : public ::testing::Test
{
protected:
    PicturePropDlgTest()
    {
        m_pPanel = new CPicturePropDlg;
        m_Bench.Host(m_pPanel);
    }

    void Bind(int a_Left, int a_Top, int a_Width, int a_Height)
    {
        m_Picture.SetRect(CRect{a_Left, a_Top, a_Left + a_Width, a_Top + a_Height});
        m_pPanel->SetElement(&m_Picture);
        m_Bench.m_Windows.Reset();
    }

    // What the panels edit outlives them.
    CPictureGE m_Picture;
    CPanelTestBench m_Bench;
    CPicturePropDlg* m_pPanel = nullptr;
};

TEST_F(PicturePropDlgTest, OnlyTheSpinButtonsChangeTheSizeWithinTheScreen)
{
    Bind(0, 40, 20, 20);
    EXPECT_FALSE(m_pPanel->HeightEdit()->isEnabled());
    EXPECT_TRUE(m_pPanel->HeightSpin()->isEnabled());
    // The top edge sets the limit: 64 - 40 = 24, so further clicks have no effect.
    ClickSpin(m_pPanel->HeightSpin(), true, 6);
    EXPECT_EQ(m_Picture.GetHeight(), 24) << "a picture at Y 40 of a 64-dot screen ends at 24";
    EXPECT_EQ(m_pPanel->HeightEdit()->text(), "24");
    ClickSpin(m_pPanel->HeightSpin(), false, 10);
    EXPECT_EQ(m_Picture.GetHeight(), 16) << "and starts at 16";
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified) << "a size change marks the document";
    EXPECT_GE(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 2);
}

TEST_F(PicturePropDlgTest, AMoveOnTheCanvasNarrowsTheSizeRange)
{
    Bind(0, 0, 20, 20);
    m_Picture.SetLeft(150);  // as the canvas moves it, then tells the panel
    // The picture was moved behind the panel's back, so without this call the width limit would
    // still be that of X 0.
    m_pPanel->UpdatePosition();
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->text(), "150");
    ClickSpin(m_pPanel->WidthSpin(), true, 30);
    // From 150 to the edge at 192 there are 42 dots; the compiled right edge is inclusive, 150 +
    // 42 - 1 = 191.
    EXPECT_EQ(m_Picture.GetWidth(), 42);
    EXPECT_EQ(CompiledRect(m_Picture).toHex(' '), "96 00 bf 13");
}

} // namespace
