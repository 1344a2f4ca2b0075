/*
 * Checks the trend panel's numeric rules on the widgets and on the bound trend, by typing into
 * edits and by clicking the real arrows of its scroll bars. Points are tied to the trend's width,
 * the sample period to the 32-bit range, and the scales to the data type. Typed values are checked
 * when the field is left, so the tables use TypeAndLeave, and a refused value brings back the
 * previous one. Rows share one trend and therefore expect the value that the last accepted row
 * left.
 */
#include "CAddrPropDlg.h"
#include "CNumEdit.h"
#include "CPositionPropDlg.h"
#include "CRegisterEdit.h"
#include "CSizePropDlg.h"
#include "CTrendGE.h"
#include "CTrendPropDlg.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>

namespace {

// Clicks the scroll bar's up (a_Up) or down arrow a_Times times.
void ClickArrow(QScrollBar* a_pBar, bool a_Up, int a_Times = 1)
{
    // The style option is filled by hand because the scroll bar's own initStyleOption is
    // protected. The style needs range, position and steps to work out where its arrows lie.
    QStyleOptionSlider option;
    option.initFrom(a_pBar);
    option.orientation = a_pBar->orientation();
    option.minimum = a_pBar->minimum();
    option.maximum = a_pBar->maximum();
    option.sliderPosition = a_pBar->sliderPosition();
    option.sliderValue = a_pBar->value();
    option.pageStep = a_pBar->pageStep();
    option.singleStep = a_pBar->singleStep();
    // SubLine is the arrow that lowers the scroll bar's own value in Qt. The tests nevertheless
    // expect the up arrow to raise the number in the panel.
    const QRect arrow = a_pBar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, a_Up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, a_pBar);
    // A style may draw no arrows, and clicks at the centre of an empty rectangle would prove
    // nothing. The assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(arrow.isEmpty());
    for (int i = 0; i < a_Times; ++i)
        QTest::mouseClick(a_pBar, Qt::LeftButton, {}, arrow.center());
}

class TrendPropDlgTest : public ::testing::Test
{
protected:
    TrendPropDlgTest()
    {
        m_pPanel = new CTrendPropDlg;
        m_Bench.Host(m_pPanel);
        // Right and bottom are exclusive: 50 - 10 and 44 - 4 give 40 each. The point limit of 37
        // used in the tests follows from this width.
        m_Trend.SetRect(CRect{10, 4, 50, 44});  // 40 x 40
    }

    void Bind()
    {
        m_pPanel->SetElement(&m_Trend);
        m_Bench.m_Windows.Reset();
    }

    CTrendGE m_Trend;
    CPanelTestBench m_Bench;
    CTrendPropDlg* m_pPanel = nullptr;
};

TEST_F(TrendPropDlgTest, PointsRunFromTwoToTheWidthLessThree)
{
    Bind();
    EXPECT_EQ(m_pPanel->PointsEdit()->text(), "20");
    struct Case
    {
        const char* m_Typed;
        const char* m_Shown;
        quint32 m_Points;
    };
    // The limit is 40 - 3 = 37, so 38 is refused, and so is 1. A number too long for 32 bits and
    // an emptied field also restore the last accepted value, here 2.
    const Case cases[] = {
        {"37", "37", 37},  // a 40-dot trend holds 37 points
        {"38", "37", 37},
        {"1", "37", 37},
        {"2", "2", 2},
        {"99999999999999999999", "2", 2},
        {"", "2", 2},
        {"12", "12", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Typed);
        TypeAndLeave(m_pPanel->PointsEdit(), c.m_Typed);
        EXPECT_EQ(m_pPanel->PointsEdit()->text(), c.m_Shown);
        EXPECT_EQ(m_Trend.m_Points, c.m_Points);
    }
    // Typed without leaving the field, which shows that the minus sign and the point are dropped
    // during typing and not by the check on leaving.
    TypeInto(m_pPanel->PointsEdit(), "-3.5");
    EXPECT_EQ(m_pPanel->PointsEdit()->text(), "35") << "digits only";
}

TEST_F(TrendPropDlgTest, ScrollArrowsStepThePointsWithinTheirRange)
{
    m_Trend.m_Points = 35;
    Bind();
    // Four steps from 35 would reach 39, so the last two must have no effect.
    ClickArrow(m_pPanel->PointsScroll(), true, 4);
    EXPECT_EQ(m_Trend.m_Points, 37u) << "stops at the width less three";
    EXPECT_EQ(m_pPanel->PointsEdit()->text(), "37");
    // Written straight into the element, so the panel has to be bound again before its arrows
    // count from 4. Four steps down would reach 0.
    m_Trend.m_Points = 4;
    Bind();
    ClickArrow(m_pPanel->PointsScroll(), false, 4);
    EXPECT_EQ(m_Trend.m_Points, 2u) << "stops at two";
    EXPECT_EQ(m_pPanel->PointsEdit()->text(), "2");
}

TEST_F(TrendPropDlgTest, ANarrowerTrendCutsItsPoints)
{
    m_Trend.m_Points = 37;
    Bind();
    // The new limit is 30 - 3 = 27, so 37 points no longer fit. Widening to 60 raises the limit
    // but does not bring the lost points back.
    TypeAndLeave(m_pPanel->SizeDlg()->WidthEdit(), "30");
    EXPECT_EQ(m_Trend.GetWidth(), 30);
    EXPECT_EQ(m_Trend.m_Points, 27u);
    EXPECT_EQ(m_pPanel->PointsEdit()->text(), "27");
    TypeAndLeave(m_pPanel->SizeDlg()->WidthEdit(), "60");
    EXPECT_EQ(m_Trend.m_Points, 27u) << "a wider trend keeps its points";
    TypeAndLeave(m_pPanel->SizeDlg()->WidthEdit(), "3");
    EXPECT_EQ(m_Trend.GetWidth(), 60) << "below the smallest trend: refused";
}

TEST_F(TrendPropDlgTest, SamplePeriodIsAtLeastOneTenthOfASecond)
{
    Bind();
    EXPECT_EQ(m_pPanel->PeriodEdit()->text(), "10");
    struct Case
    {
        const char* m_Typed;
        const char* m_Shown;
        quint32 m_Period;
    };
    // The period counts tenths of a second. Zero is refused, but an emptied field becomes 10,
    // unlike the points, which return to their old value. 4294967296 is one more than 32 bits hold
    // and is refused too.
    const Case cases[] = {
        {"25", "25", 25},
        {"0", "25", 25},
        {"", "10", 10},                 // one second
        {"4294967295", "4294967295", 4294967295u},
        {"4294967296", "4294967295", 4294967295u},
        {"1", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Typed);
        TypeAndLeave(m_pPanel->PeriodEdit(), c.m_Typed);
        EXPECT_EQ(m_pPanel->PeriodEdit()->text(), c.m_Shown);
        EXPECT_EQ(m_Trend.m_Period, c.m_Period);
    }
    // The last row left the period at 1, so two steps down change nothing and three steps up give
    // 4.
    ClickArrow(m_pPanel->PeriodScroll(), false, 2);
    EXPECT_EQ(m_Trend.m_Period, 1u) << "never below 1";
    ClickArrow(m_pPanel->PeriodScroll(), true, 3);
    EXPECT_EQ(m_Trend.m_Period, 4u);
    EXPECT_EQ(m_pPanel->PeriodEdit()->text(), "4");
    // One more step would wrap an unsigned 32-bit value round to 0. A QScrollBar counts in int,
    // which cannot hold this number, so the end of the range needs a check of its own.
    m_Trend.m_Period = 4294967295u;
    Bind();
    ClickArrow(m_pPanel->PeriodScroll(), true);
    EXPECT_EQ(m_Trend.m_Period, 4294967295u) << "stops where 32 bits end";
}

TEST_F(TrendPropDlgTest, ScaleRulesAreTheBarsAndDoubleTakesFourWords)
{
    m_Trend.m_ZeroScale = -10;
    Bind();
    // An unsigned type has no room for the zero scale of -10, so choosing it raises the stored
    // value to 0.
    ChooseEntry(m_pPanel->TypeCombo(), "十进制无符号数");
    EXPECT_EQ(m_Trend.m_ZeroScale, 0);
    TypeAndLeave(m_pPanel->FullScaleEdit(), "65536");
    EXPECT_EQ(m_pPanel->FullScaleEdit()->text(), "999");
    ChooseEntry(m_pPanel->TypeCombo(), "双精度浮点");
    // The width field holds the index of the "4WORD" entry, 2, while the address length counts
    // words, 4.
    EXPECT_EQ(m_Trend.m_DataWidth, 2u);
    EXPECT_EQ(m_Trend.m_Addr.m_Length, 4u);
    EXPECT_EQ(m_pPanel->WidthCombo()->currentText(), "4WORD");
}

TEST_F(TrendPropDlgTest, BindingChangesNothing)
{
    m_Trend.m_DataType = 4;
    m_Trend.m_DataWidth = 1;
    m_Trend.m_Points = 90;   // more than 40 dots hold
    // Below the smallest period a user can enter, just as the 90 points exceed the 37 that fit.
    // Showing the trend must repair neither.
    m_Trend.m_Period = 0;
    m_Trend.m_FullScale = 12.75;
    const QByteArray before = ElementRecordBytes(m_Trend);
    Bind();
    m_pPanel->UpdateFromElement();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_Trend);
    EXPECT_EQ(ElementRecordBytes(m_Trend), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
    EXPECT_EQ(m_pPanel->PointsEdit()->text(), "90");
    EXPECT_EQ(m_pPanel->FullScaleEdit()->text(), "12.75");
}

TEST_F(TrendPropDlgTest, EveryUserChangeMarksTheDocument)
{
    struct Action
    {
        const char* m_Name;
        std::function<void(CTrendPropDlg*)> m_Do;
    };
    const Action actions[] = {
        {"type", [](CTrendPropDlg* p) { ChooseEntry(p->TypeCombo(), "单精度浮点"); }},
        {"width", [](CTrendPropDlg* p) { ChooseEntry(p->WidthCombo(), "双字"); }},
        {"zero scale", [](CTrendPropDlg* p) { TypeAndLeave(p->ZeroScaleEdit(), "-7"); }},
        {"full scale", [](CTrendPropDlg* p) { TypeAndLeave(p->FullScaleEdit(), "100"); }},
        {"points", [](CTrendPropDlg* p) { TypeAndLeave(p->PointsEdit(), "30"); }},
        {"points arrow", [](CTrendPropDlg* p) { ClickArrow(p->PointsScroll(), false); }},
        {"period", [](CTrendPropDlg* p) { TypeAndLeave(p->PeriodEdit(), "3"); }},
        {"period arrow", [](CTrendPropDlg* p) { ClickArrow(p->PeriodScroll(), true); }},
        {"address", [](CTrendPropDlg* p) { ChooseEntry(p->AddrDlg()->RegisterCombo(), "RW"); }},
        {"position", [](CTrendPropDlg* p) { TypeInto(p->PositionDlg()->YEdit(), "0"); }},
        {"size", [](CTrendPropDlg* p) { TypeAndLeave(p->SizeDlg()->WidthEdit(), "50"); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        // A fresh trend for each action keeps one change from hiding or blocking another.
        CTrendGE trend;
        trend.SetRect(CRect{10, 4, 50, 44});
        m_pPanel->SetElement(&trend);
        m_Bench.m_Windows.Reset();
        const QByteArray before = ElementRecordBytes(trend);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        EXPECT_NE(ElementRecordBytes(trend), before);
        // The trend ends with this pass of the loop, so the panel has to let go of it first.
        m_pPanel->SetElement(nullptr);
    }
    // An unbound panel writes nowhere.
    Bind();
    // m_Trend was bound just before, so a panel that still held its pointer after clearing would
    // change these bytes when the actions run again.
    m_pPanel->ClearPanel();
    const QByteArray before = ElementRecordBytes(m_Trend);
    for (const Action& a : actions)
        a.m_Do(m_pPanel);
    EXPECT_EQ(ElementRecordBytes(m_Trend), before);
}

} // namespace
