/*
 * Drives the global settings dialog with key events and checks what reaches the project's
 * CSysParam. A test first writes stored values through Param(), then Open() builds and shows the
 * dialog on the bench's document, and Enter or Escape ends it. The bench's sink records the
 * messages and hands out queued answers, so an answer has to be queued before the key that raises
 * the question. The project starts with frames 1, 5 and 9; the last test uses a bench of its own
 * without frames.
 */
#include "CAddrPropDlg.h"
#include "CGlobalSetDlg.h"
#include "CHMIFrame.h"
#include "CRegisterEdit.h"
#include "CSysParam.h"
#include "CWX700Project.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

class GlobalSetDlgTest : public ::testing::Test
{
protected:
    GlobalSetDlgTest()
    {
        // The numbers have gaps and differ from the list positions: 9 is the third frame, and 4 is
        // free to stand for a frame that does not exist.
        for (quint16 number : {1, 5, 9}) {
            auto* frame = new CHMIFrame;
            frame->SetID(number);
            m_Bench.Project().AddFrame(frame);
        }
    }

    CSysParam& Param() { return m_Bench.Project().m_SysParam; }

    // Stored values have to be set before the call. Each call replaces the previous dialog, so a
    // reference from an earlier call must not be used afterwards.
    CGlobalSetDlg& Open()
    {
        m_pDlg = std::make_unique<CGlobalSetDlg>(m_Bench.Doc());
        m_pDlg->show();
        m_pDlg->activateWindow();
        return *m_pDlg;
    }


    // OK by the Enter key; whether the dialog closed.
    bool PressEnter()
    {
        // The key goes to the dialog itself, not to the field being edited. Open() must have run,
        // since m_pDlg is null until then.
        QTest::keyClick(m_pDlg.get(), Qt::Key_Return);
        return !m_pDlg->isVisible();
    }


    // Declared before m_pDlg, so the dialog is destroyed first, while the document it was built on
    // still exists.
    CPanelTestBench m_Bench;
    std::unique_ptr<CGlobalSetDlg> m_pDlg;
};

TEST_F(GlobalSetDlgTest, EveryFlagBitRoundTripsAndUnknownBitsAreKept)
{
    struct Case {
        quint32 stored;
        quint32 saved;
    };
    // Bits 4 and 5 together hold the focus style. 0xFFFFFFFF has style 3 there, so saving clears
    // just 0x30 and gives 0xFFFFFFCF, with the unknown high bits intact; 0x10 is style 1 and
    // stays.
    const Case cases[] = {
        {0x00, 0x00}, {0x01, 0x01}, {0x02, 0x02}, {0x04, 0x04}, {0x08, 0x08}, {0x10, 0x10},
        {0x40, 0x40},                      // the system-message language
        {0xFFFFFFFF, 0xFFFFFFCF},          // focus style 3 is not in the list: reverse
        {0x20, 0x00},                      // focus style 2 likewise
        {0xABCD0000 | 0x1B, 0xABCD0000 | 0x1B},
    };
    for (const Case& c : cases) {
        Param().m_Flags = c.stored;
        Open();
        ASSERT_TRUE(PressEnter()) << std::hex << c.stored;
        EXPECT_EQ(Param().m_Flags, c.saved) << std::hex << c.stored;
        EXPECT_TRUE(m_Bench.Doc().IsModified());
        // Cleared so that the next pass proves its own OK marks the document. Even the 0x00 case,
        // which saves what was stored, has to mark it.
        m_Bench.Doc().SetModifiedFlag(false);
    }
}

TEST_F(GlobalSetDlgTest, PasswordsAcceptZeroToNineHundredNinetyNineMillionAndMore)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 4294967296 is 2^32 and would become the acceptable 0 if the text were cut to 32 bits before
    // the range check. An empty field is refused too, not read as 0.
    const Case cases[] = {
        {"999999999", true}, {"0", true}, {"1000000000", false}, {"", false}, {"99999999999", false},
        {"4294967296", false},
    };
    for (const Case& c : cases) {
        // A value that none of the cases types, so a refused entry can be seen to leave the stored
        // password alone.
        Param().m_Passwords[2] = 7391;
        m_Bench.m_Sink.m_Messages.clear();
        CGlobalSetDlg& dlg = Open();
        EXPECT_EQ(dlg.PasswordEdit(2)->echoMode(), QLineEdit::Password) << "passwords are never shown";
        TypeInto(dlg.PasswordEdit(2), QString::fromLatin1(c.typed));
        EXPECT_EQ(PressEnter(), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(Param().m_Passwords[2], QString::fromLatin1(c.typed).toUInt()) << c.typed;
            EXPECT_TRUE(m_Bench.m_Sink.m_Messages.isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(Param().m_Passwords[2], 7391u) << c.typed;
            ASSERT_EQ(m_Bench.m_Sink.m_Messages.size(), 1) << c.typed;
            EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Text, QStringLiteral("密码输入范围越界")) << c.typed;
        }
    }
}

TEST_F(GlobalSetDlgTest, StoredValuesOutsideTheListsFallBack)
{
    Param().m_WakeLevel = 8;
    Param().m_SaverTime = 7;
    Param().m_StartFrame = 4;  // no such frame
    Param().m_PasswordFrame = 9;
    // Above the signed 32-bit range: read as an int it would show as -1294967296. It is also above
    // 999999999, so OK is refused until the field is retyped, although the user never touched it.
    Param().m_Passwords[0] = 3000000000u;
    CGlobalSetDlg& dlg = Open();
    EXPECT_EQ(dlg.LevelCombo()->currentIndex(), 0);
    EXPECT_EQ(dlg.SaverTimeCombo()->currentText(), QStringLiteral("3分钟"));
    EXPECT_EQ(dlg.StartFrameCombo()->currentText(), QStringLiteral("1"));
    EXPECT_EQ(dlg.PasswordEdit(0)->text(), QStringLiteral("3000000000"));  // shown as stored, not wrapped
    EXPECT_FALSE(PressEnter());
    TypeInto(dlg.PasswordEdit(0), QStringLiteral("12"));
    ASSERT_TRUE(PressEnter());
    // The fallbacks shown in the lists are what gets saved: level 8 becomes 0, 7 minutes become 3,
    // and frame 4 becomes the first frame, 1. Frame 9 exists and is kept.
    EXPECT_EQ(Param().m_WakeLevel, 0);
    EXPECT_EQ(Param().m_SaverTime, 3);
    EXPECT_EQ(Param().m_StartFrame, 1);
    EXPECT_EQ(Param().m_PasswordFrame, 9);
    EXPECT_EQ(Param().m_Passwords[0], 12u);
}

TEST_F(GlobalSetDlgTest, CancelAsksAndOnlyYesClosesWithoutChanges)
{
    Param().m_Flags = 0;
    CGlobalSetDlg& dlg = Open();
    // An edit to give up. The checks at the end show that neither the flags nor the modified mark
    // changed.
    PressSpace(dlg.BacklightOnlyRadio());
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(m_Bench.m_Sink.m_Messages.size(), 2);
    EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Text, QStringLiteral("是否放弃可能的更改？"));
    EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Caption, QStringLiteral("确定"));
    EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Buttons, MsgButtons::YesNoDefaultNo) << "Enter keeps the dialog";
    EXPECT_EQ(Param().m_Flags, 0u);
    EXPECT_FALSE(m_Bench.Doc().IsModified());
}

TEST_F(GlobalSetDlgTest, EnableRulesAndControlCaptions)
{
    Param().m_Flags = 0;
    Param().m_PlcControl = 0;
    Param().m_ControlAddr.Init(CAddr::Word, 1);
    Param().m_ControlAddr.m_WordAddr = 100;
    CGlobalSetDlg& dlg = Open();
    EXPECT_TRUE(dlg.SaverFrameCombo()->isEnabled());
    EXPECT_FALSE(dlg.LevelCombo()->isEnabled());
    EXPECT_FALSE(dlg.AddrEditor()->isEnabled());
    PressSpace(dlg.BacklightOnlyRadio());
    EXPECT_FALSE(dlg.SaverFrameCombo()->isEnabled());
    PressSpace(dlg.ShowFrameRadio());
    EXPECT_TRUE(dlg.SaverFrameCombo()->isEnabled());
    PressSpace(dlg.PasswordOnWakeCheck());
    EXPECT_TRUE(dlg.LevelCombo()->isEnabled());

    PressSpace(dlg.SwitchFrameCheck());
    PressSpace(dlg.ReportFrameCheck());
    EXPECT_TRUE(dlg.AddrEditor()->isEnabled());
    // The two controls use consecutive words from the control address: 100 for switching, 100 + 1
    // for reporting. The address is part of the caption only while the box is ticked.
    EXPECT_TRUE(dlg.SwitchFrameCheck()->text().endsWith(QStringLiteral("LW100")))
        << dlg.SwitchFrameCheck()->text().toStdString();
    EXPECT_TRUE(dlg.ReportFrameCheck()->text().endsWith(QStringLiteral("LW101")))
        << dlg.ReportFrameCheck()->text().toStdString();
    PressSpace(dlg.SwitchFrameCheck());
    PressSpace(dlg.ReportFrameCheck());
    EXPECT_FALSE(dlg.AddrEditor()->isEnabled());
    EXPECT_EQ(dlg.SwitchFrameCheck()->text(), QStringLiteral("自动变换显示画面，对应"));
    EXPECT_EQ(dlg.ReportFrameCheck()->text(), QStringLiteral("报告当前画面号，对应"));
    // Everything but the wake password is back where it started, so the saved flags must equal
    // that one bit exactly.
    ASSERT_TRUE(PressEnter());
    EXPECT_EQ(Param().m_PlcControl, 0u);
    EXPECT_EQ(Param().m_Flags, CSysParam::kPasswordOnWake);
}

// The control address sits in one frame captioned 控制地址, not in a frame of
// its own inside it.
TEST_F(GlobalSetDlgTest, GroupsAreCaptionedOnce)
{
    CGlobalSetDlg& dlg = Open();
    QStringList titles;
    for (const QGroupBox* group : dlg.findChildren<QGroupBox*>())
        titles << group->title();
    // Both lists are sorted because findChildren follows the object tree, not the layout. Repeated
    // titles stay in the list, so a second frame with the same caption would fail the comparison.
    titles.sort();
    QStringList expected{QStringLiteral("KM参数设定"), QStringLiteral("全局控制"), QStringLiteral("PLC控制"),
                         QStringLiteral("控制地址"), QStringLiteral("密码设定(0~999999999)")};
    expected.sort();
    EXPECT_EQ(titles, expected);
}

TEST_F(GlobalSetDlgTest, ProjectWithoutFramesStoresFrameZero)
{
    CPanelTestBench empty;
    CGlobalSetDlg dlg(empty.Doc());
    dlg.show();
    EXPECT_EQ(dlg.StartFrameCombo()->count(), 0);
    // With no frame to choose, OK still closes the books on all three frame settings by storing 0
    // for each.
    dlg.accept();
    EXPECT_EQ(empty.Project().m_SysParam.m_StartFrame, 0);
    EXPECT_EQ(empty.Project().m_SysParam.m_PasswordFrame, 0);
    EXPECT_EQ(empty.Project().m_SysParam.m_SaverFrame, 0);
}

} // namespace
