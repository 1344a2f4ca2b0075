/*
 * Checks the property panel of a lamp: flashing, period, size, shape, negative logic and target
 * address. Bind places the lamp and hands it to the panel; the tests then operate the controls and
 * compare the CLedGE with what the panel shows. The bench's recorder tells edits that redraw the
 * lamp, which send UM_ELEMENT_CHANGED, from those that merely mark the document as modified.
 */
#include "CAddrPropDlg.h"
#include "CLedGE.h"
#include "CLedPropDlg.h"
#include "CNumEdit.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace {

class LedPropDlgTest : public ::testing::Test
{
protected:
    LedPropDlgTest()
    {
        m_pPanel = new CLedPropDlg;
        m_Bench.Host(m_pPanel);
        m_Led.SetSize(2);
    }

    void Bind(int a_Left, int a_Top)
    {
        m_Led.m_Left = a_Left;
        m_Led.m_Top = a_Top;
        m_pPanel->SetElement(&m_Led);
        m_Bench.m_Windows.Reset();
    }

    // Condition and period must show or hide together, so the helper checks that they agree and
    // returns the state of one for both.
    bool FlashControlsShown() const
    {
        const bool condition = m_pPanel->FlashConditionCombo()->isVisibleTo(m_pPanel);
        EXPECT_EQ(m_pPanel->PeriodEdit()->isVisibleTo(m_pPanel), condition);
        return condition;
    }

    // What the panels edit outlives them.
    CLedGE m_Led;
    CPanelTestBench m_Bench;
    CLedPropDlg* m_pPanel = nullptr;
};

TEST_F(LedPropDlgTest, FlashControlsFollowTheFlashBoxAndKeepTheirValues)
{
    // Set while flashing is still off, so the test can show that the hidden controls already carry
    // the lamp's values.
    m_Led.m_FlashCondition = 1;
    m_Led.m_FlashPeriod = 7;
    Bind(0, 0);
    EXPECT_FALSE(FlashControlsShown());

    QTest::mouseClick(m_pPanel->FlashCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Led.m_Flash, 1u);
    EXPECT_TRUE(FlashControlsShown());
    EXPECT_EQ(m_pPanel->FlashConditionCombo()->currentText(), "状态为1时闪烁");
    EXPECT_EQ(m_pPanel->PeriodEdit()->text(), "7");
    TypeInto(m_pPanel->PeriodEdit(), "35");
    EXPECT_EQ(m_Led.m_FlashPeriod, 35u);
    ChooseEntry(m_pPanel->FlashConditionCombo(), "状态为0时闪烁");
    EXPECT_EQ(m_Led.m_FlashCondition, 0u);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 0) << "the canvas does not draw flashing";
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);

    QTest::mouseClick(m_pPanel->FlashCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Led.m_Flash, 0u);
    EXPECT_FALSE(FlashControlsShown());
    EXPECT_EQ(m_Led.m_FlashPeriod, 35u) << "the period stays while flashing is off";
}

TEST_F(LedPropDlgTest, PeriodAcceptsOneToAHundredAndNeverStoresLess)
{
    m_Led.m_Flash = 1;
    m_Led.m_FlashPeriod = 5;
    Bind(0, 0);
    struct Case
    {
        const char* m_Typed;
        const char* m_Shown;
        quint32 m_Period;
        int m_Messages;
    };
    const Case cases[] = {
        {"100", "100", 100, 0},
        {"101", "10", 10, 1},   // the third digit is refused with the range message
        {"1", "1", 1, 0},
        {"0", "1", 1, 0},       // stands while typing, corrected when left
        {"", "1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Typed);
        // Cleared for each entry, so that the expected number of messages belongs to one input.
        m_Bench.m_Sink.m_Messages.clear();
        TypeInto(m_pPanel->PeriodEdit(), c.m_Typed);
        // Checked before Tab leaves the field: even while 0 or nothing stands in it, the lamp must
        // not hold a period below 1.
        EXPECT_GE(m_Led.m_FlashPeriod, 1u);
        QTest::keyClick(m_pPanel->PeriodEdit(), Qt::Key_Tab);
        EXPECT_EQ(m_pPanel->PeriodEdit()->text(), c.m_Shown);
        EXPECT_EQ(m_Led.m_FlashPeriod, c.m_Period);
        EXPECT_EQ(m_Bench.m_Sink.m_Messages.size(), c.m_Messages);
    }
}

TEST_F(LedPropDlgTest, ALargerLampAtTheRightEdgeMovesBackInsideTheScreen)
{
    Bind(176, 48);
    // At 32 dots the lamp would reach 176 + 32 = 208 and 48 + 32 = 80 on a screen of 192 by 64, so
    // it moves to 160, 32.
    ChooseEntry(m_pPanel->SizeCombo(), "32");
    EXPECT_EQ(m_Led.GetSize(), 4u);
    EXPECT_EQ(m_Led.GetWidth(), 32);
    EXPECT_EQ(m_Led.GetLeft(), 160);
    EXPECT_EQ(m_Led.GetTop(), 32);
    // The compiled corners are inclusive: left 160, top 32, right 191, bottom 63.
    EXPECT_EQ(CompiledRect(m_Led), QByteArray::fromHex("a020bf3f"));
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->text(), "160");
    EXPECT_GE(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 4) << "old and new area of resize and move";
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->GetMax(), 160);
}

TEST_F(LedPropDlgTest, ShapeAndNegativeLogicRedrawTheLamp)
{
    Bind(0, 0);
    ChooseEntry(m_pPanel->ShapeCombo(), "方形");
    EXPECT_EQ(m_Led.m_Shape, 1u);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 1);
    QTest::mouseClick(m_pPanel->NegativeCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Led.m_Negative, 1u);
    // The count runs on from the shape change, so 2 means one redraw per edit.
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 2);
}

TEST_F(LedPropDlgTest, TheAddressEditorEditsTheLampsBitAndMarksTheDocument)
{
    Bind(0, 0);
    // The same pointer, not an equal copy: the editor writes straight into the lamp, which is why
    // unbinding must set it to null.
    EXPECT_EQ(m_pPanel->AddrDlg()->GetAddr(), &m_Led.m_Addr);
    ChooseEntry(m_pPanel->AddrDlg()->RegisterCombo(), "RW.B");
    TypeInto(m_pPanel->AddrDlg()->WordAddrEdit(), "300");
    EXPECT_EQ(m_Led.m_Addr.m_RegName, "RW.B");
    EXPECT_EQ(m_Led.m_Addr.m_WordAddr, 300u);
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);

    m_pPanel->SetElement(nullptr);
    EXPECT_EQ(m_pPanel->AddrDlg()->GetAddr(), nullptr);
    TypeInto(m_pPanel->AddrDlg()->WordAddrEdit(), "5");
    TypeInto(m_pPanel->PositionDlg()->XEdit(), "5");
    EXPECT_EQ(m_Led.m_Addr.m_WordAddr, 300u) << "an unbound panel writes nowhere";
    EXPECT_EQ(m_Led.GetLeft(), 0);
}

} // namespace
