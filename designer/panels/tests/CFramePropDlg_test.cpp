/*
 * Drives the property panel of a frame with Qt key and mouse events and checks what reaches the
 * CHMIFrame behind it. The fixture hosts the panel in a test bench, binds one frame and refreshes
 * the panel from it, so the tests start with filled fields and an unmodified document. Edits
 * travel from the field to the frame, while the bench's window recorder keeps the modified flag
 * and the message counts.
 */
#include "CFramePropDlg.h"
#include "CHMIFrame.h"
#include "CNumEdit.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class FramePropDlgTest : public ::testing::Test
{
protected:
    FramePropDlgTest()
    {
        m_pPanel = new CFramePropDlg;
        m_Other = new QLineEdit;
        m_Bench.Host(m_pPanel);
        // The window's layout reparents this field, which gives the tests a place outside the
        // panel to move the focus to.
        m_Bench.Window().layout()->addWidget(m_Other);
        m_Other->show();
        m_Frame.SetID(7);
        m_Frame.SetPrev(6);
        m_Frame.SetNext(8);
        m_Frame.SetDesc(QStringLiteral("主画面"));
        m_pPanel->SetFrame(&m_Frame);
        m_pPanel->UpdateFromElement();
        m_Bench.m_Windows.Reset();
    }

    // What the panels edit outlives them.
    CHMIFrame m_Frame;
    CPanelTestBench m_Bench;
    CFramePropDlg* m_pPanel = nullptr;
    QLineEdit* m_Other = nullptr;
};

TEST_F(FramePropDlgTest, ShowsAndEditsNumberDescriptionAndKeyFrames)
{
    EXPECT_EQ(m_pPanel->NumberText()->text(), "7");
    EXPECT_EQ(m_pPanel->DescriptionEdit()->toPlainText(), "主画面");
    EXPECT_EQ(m_pPanel->UpEdit()->text(), "6");
    EXPECT_EQ(m_pPanel->DownEdit()->text(), "8");

    TypeInto(m_pPanel->UpEdit(), "0");
    EXPECT_EQ(m_Frame.GetPrev(), 0) << "0 disables the up key";
    EXPECT_EQ(m_Frame.GetNext(), 8);
    // Typed digit by digit: 6553 is stored, and the last 6, which would make 65536, is not taken.
    TypeInto(m_pPanel->DownEdit(), "65536");
    EXPECT_EQ(m_Frame.GetNext(), 6553);
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);

    // an emptied field leaves the frame alone until it is left, then counts as 0
    TypeInto(m_pPanel->DownEdit(), "");
    EXPECT_EQ(m_Frame.GetNext(), 6553);
    QTest::keyClick(m_pPanel->DownEdit(), Qt::Key_Tab);
    EXPECT_EQ(m_pPanel->DownEdit()->text(), "0");
    EXPECT_EQ(m_Frame.GetNext(), 0);
}

TEST_F(FramePropDlgTest, EnterMakesANewLineAndLeavingTheDescriptionRebuildsTheTree)
{
    QTest::mouseClick(m_pPanel->DescriptionEdit()->viewport(), Qt::LeftButton);
    // The click puts the cursor wherever the mouse landed; Ctrl+End moves it behind the text, so
    // that A is appended.
    QTest::keyClick(m_pPanel->DescriptionEdit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(m_pPanel->DescriptionEdit(), "A");
    QTest::keyClick(m_pPanel->DescriptionEdit(), Qt::Key_Return);
    QTest::keyClicks(m_pPanel->DescriptionEdit(), "B");
    EXPECT_EQ(m_Frame.GetDesc(), "主画面A\nB");
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_REBUILD_TREE), 0);
    QTest::mouseClick(m_Other, Qt::LeftButton);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_REBUILD_TREE), 1);
}

TEST_F(FramePropDlgTest, AClearedPanelWritesNowhere)
{
    // The frame itself lives on, so its old values 6 and 主画面 show that typing no longer reaches
    // it.
    m_pPanel->ClearPanel();
    EXPECT_EQ(m_pPanel->NumberText()->text(), "");
    TypeInto(m_pPanel->UpEdit(), "3");
    QTest::mouseClick(m_pPanel->DescriptionEdit()->viewport(), Qt::LeftButton);
    QTest::keyClicks(m_pPanel->DescriptionEdit(), "x");
    EXPECT_EQ(m_Frame.GetPrev(), 6);
    EXPECT_EQ(m_Frame.GetDesc(), "主画面");
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
}

} // namespace
