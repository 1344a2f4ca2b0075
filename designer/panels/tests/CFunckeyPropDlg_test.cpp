/*
 * Checks the property panel of a function key: which sub-dialog shows for a key code and function,
 * which controls are locked, and what an edit writes into the CFunckeyGE. The tests bind a key
 * with SetElement, operate combos, boxes and fields as a user would, then read the key's members
 * or its record bytes. Key code, function, target address and size depend on one another, so many
 * tests go through several choices in a row and the order of the steps matters. The bench supplies
 * the project with its frames and records the modified flag.
 */
#include "CAddrPropDlg.h"
#include "CBitSetPropDlg.h"
#include "CFocusPropDlg.h"
#include "CFunckeyGE.h"
#include "CFunckeyPropDlg.h"
#include "CHMIFrame.h"
#include "CJumpFramePropDlg.h"
#include "CNumEdit.h"
#include "CWX700Project.h"
#include "CWordSetPropDlg.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// Key codes of panel model 1.
constexpr quint32 kF1 = 7;
constexpr quint32 kKeypad = 30;

class FunckeyPropDlgTest : public ::testing::Test
{
protected:
    FunckeyPropDlgTest()
    {
        // The numbers leave gaps: with 1, 2 and 5 in the project, a jump to frame 9, or to 5 once
        // it is removed, has no entry in the frame list.
        for (const quint16 number : {1, 2, 5}) {
            auto* frame = new CHMIFrame;
            frame->SetID(number);
            m_Bench.Project().AddFrame(frame);
        }
        m_pPanel = new CFunckeyPropDlg;
        m_Bench.Host(m_pPanel);
        m_Key.m_KeyCode = kF1;
        m_Key.m_Left = 10;
        m_Key.m_Top = 10;
        // The size has to be computed after the key code is set, since a panel key takes it from
        // its picture; here it comes to 16 dots wide.
        m_Key.RecalcSize();
    }

    // Kept apart from the constructor so that a test can prepare m_Key first. The reset comes
    // after the binding, so the recorder holds just what the test itself causes.
    void Bind()
    {
        m_pPanel->SetElement(&m_Key);
        m_Bench.m_Windows.Reset();
    }

    // The action sub-dialog or focus sub-dialog that shows.
    QWidget* ShownActionDlg() const
    {
        QWidget* shown = nullptr;
        // The dialogs have different classes, so the element type is spelled out; a plain braced
        // list of these pointers could not be deduced.
        for (QWidget* dlg : std::initializer_list<QWidget*>{m_pPanel->JumpDlg(), m_pPanel->BitSetDlg(),
                                                            m_pPanel->WordSetDlg(), m_pPanel->FocusDlg()}) {
            // Visibility is asked relative to the panel, so the answer does not depend on whether
            // the window around it is on screen.
            if (dlg->isVisibleTo(m_pPanel)) {
                // EXPECT rather than ASSERT, because a fatal assertion returns without a value and
                // does not compile in a function with a result. If two dialogs show, the last one
                // is returned. Null means that none shows.
                EXPECT_EQ(shown, nullptr) << "one sub-dialog at a time";
                shown = dlg;
            }
        }
        return shown;
    }

    // Declared before the bench and therefore destroyed after it, so the hosted panel never
    // outlives the key it points to.
    CFunckeyGE m_Key;
    CPanelTestBench m_Bench;
    CFunckeyPropDlg* m_pPanel = nullptr;
};

TEST_F(FunckeyPropDlgTest, FunctionSwitchesTheSubDialogAndTheTargetWidth)
{
    Bind();
    EXPECT_EQ(ShownActionDlg(), m_pPanel->JumpDlg());
    EXPECT_FALSE(m_pPanel->AddrDlg()->PortCombo()->isEnabled()) << "a jump has no target address";

    struct Case
    {
        const char* m_Function;
        quint32 m_Kind;
        QWidget* m_pShown;
        quint32 m_Width;
        const char* m_Register;
        bool m_AddrEnabled;
    };
    // The order counts. The key starts as a jump, so every step is a real change of function, and
    // the last one comes from the bit function: the jump keeps the bit address LW.B it finds and
    // merely locks the editor.
    const Case cases[] = {
        {"字设定", CFunckeyGE::ActionWord, m_pPanel->WordSetDlg(), CAddr::Word, "LW", true},
        {"位设定", CFunckeyGE::ActionBit, m_pPanel->BitSetDlg(), CAddr::Bit, "LW.B", true},
        {"跳转画面", CFunckeyGE::ActionJump, m_pPanel->JumpDlg(), CAddr::Bit, "LW.B", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Function);
        ChooseEntry(m_pPanel->FunctionCombo(), c.m_Function);
        EXPECT_EQ(m_Key.m_ActionKind, c.m_Kind);
        EXPECT_EQ(ShownActionDlg(), c.m_pShown);
        EXPECT_EQ(m_Key.m_Addr.m_Width, c.m_Width);
        EXPECT_EQ(m_Key.m_Addr.m_RegName, c.m_Register);
        // The bit flag must follow the width: 1 for a bit target, 0 for a word target.
        EXPECT_EQ(m_Key.m_Addr.m_HasBit, c.m_Width == CAddr::Bit ? 1u : 0u);
        EXPECT_EQ(m_pPanel->AddrDlg()->RegisterCombo()->isEnabled(), c.m_AddrEnabled);
        EXPECT_EQ(m_pPanel->AddrDlg()->RegisterCombo()->currentText(), c.m_Register);
    }
}

// A target on a PLC port keeps its port and station and takes the first
// register of the new width that the protocol offers.
TEST(FunckeyPlcTargetTest, FunctionChangesTheWidthOnThePlcPort)
{
    CFunckeyGE key;
    CPanelTestBench bench({CPanelTestBench::kModbusMaster});
    auto* panel = new CFunckeyPropDlg;
    bench.Host(panel);
    key.m_KeyCode = kF1;
    // A bit target at station 5, word address 100. Neither number may change in the steps below,
    // although the register name does.
    key.m_Addr.Init(CAddr::Bit, 0);
    key.m_Addr.m_RegName = QStringLiteral("0X");
    key.m_Addr.m_Station = 5;
    key.m_Addr.m_WordAddr = 100;
    panel->SetElement(&key);

    struct Case
    {
        const char* m_Function;
        const char* m_Register;  // chosen after the function, none: kept
        quint32 m_Width;
        const char* m_RegisterAfter;
    };
    // Traced: 0X is a bit register, so the word function moves to 3X. Choosing 4X32 then widens
    // the target to a double word, and the bit function returns it to 0X.
    const Case cases[] = {
        {"字设定", nullptr, CAddr::Word, "3X"},
        {"跳转画面", "4X32", CAddr::DoubleWord, "4X32"},
        {"位设定", nullptr, CAddr::Bit, "0X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Function);
        ChooseEntry(panel->FunctionCombo(), c.m_Function);
        // A jump locks the address editor, so the word function is chosen again before the
        // register can be picked. The second case is thus checked as a word key that has passed
        // through a jump.
        if (c.m_Register) {
            ChooseEntry(panel->FunctionCombo(), "字设定");
            ChooseEntry(panel->AddrDlg()->RegisterCombo(), c.m_Register);
        }
        EXPECT_EQ(key.m_Addr.m_Port, 0);
        EXPECT_EQ(key.m_Addr.m_Station, 5u);
        EXPECT_EQ(key.m_Addr.m_RegName, c.m_RegisterAfter);
        EXPECT_EQ(key.m_Addr.m_Width, c.m_Width);
        EXPECT_EQ(key.m_Addr.m_WordAddr, 100u);
    }
    panel->SetElement(nullptr);
}

TEST_F(FunckeyPropDlgTest, KeypadKeyShowsItsFocusSettingsInPlaceOfTheAction)
{
    // The action is set before the key becomes a keypad key, so that the end of the test can show
    // that it survived the detour.
    m_Key.m_ActionKind = CFunckeyGE::ActionBit;
    Bind();
    ChooseEntry(m_pPanel->KeyCombo(), "KEYPAD");
    EXPECT_EQ(m_Key.m_KeyCode, kKeypad);
    EXPECT_EQ(ShownActionDlg(), m_pPanel->FocusDlg());
    for (QWidget* locked : std::initializer_list<QWidget*>{m_pPanel->FunctionCombo(), m_pPanel->SizeCombo(),
                                                           m_pPanel->HandCheck(), m_pPanel->HiddenCheck(),
                                                           m_pPanel->ReverseCheck(),
                                                           m_pPanel->AddrDlg()->PortCombo()})
        EXPECT_FALSE(locked->isEnabled()) << locked->metaObject()->className();
    EXPECT_EQ(m_Key.GetWidth(), 16) << "the keypad key keeps its size";
    EXPECT_EQ(m_pPanel->FocusDlg()->WidthEdit()->text(), "16");

    CFocusPropDlg* focus = m_pPanel->FocusDlg();
    TypeInto(focus->WidthEdit(), "40");
    TypeInto(focus->HeightEdit(), "20");
    TypeInto(focus->FocusEdit(), "3");
    EXPECT_EQ(m_Key.GetWidth(), 40);
    EXPECT_EQ(m_Key.GetHeight(), 20);
    EXPECT_EQ(m_Key.GetFocusNumber(), 3u);
    // Position and size limit each other on a screen 192 dots wide: width 40 leaves X at most 152,
    // and X 100 then leaves a width of at most 92.
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->GetMax(), 192 - 40) << "the position's room follows the size";
    TypeInto(m_pPanel->PositionDlg()->XEdit(), "100");
    EXPECT_EQ(focus->WidthEdit()->GetMax(), 192 - 100) << "the size's room follows the position";
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);

    // Back on a panel key, the stored bit action decides the dialog again, and the typed width of
    // 40 gives way to the 16 of the picture.
    ChooseEntry(m_pPanel->KeyCombo(), "F2");
    EXPECT_EQ(ShownActionDlg(), m_pPanel->BitSetDlg());
    EXPECT_EQ(m_Key.GetWidth(), 16) << "a panel key takes the size of its picture again";
    EXPECT_TRUE(m_pPanel->FunctionCombo()->isEnabled());
    EXPECT_TRUE(m_pPanel->SizeCombo()->isEnabled());
    EXPECT_TRUE(m_pPanel->AddrDlg()->PortCombo()->isEnabled());
}

TEST_F(FunckeyPropDlgTest, HandHiddenAndReverseFollowTheirRules)
{
    Bind();
    QTest::mouseClick(m_pPanel->HandCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Key.GetWidth(), 32) << "the hand doubles the width";
    QTest::mouseClick(m_pPanel->ReverseCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Key.IsReverse(), 1u);
    // Hidden excludes hand and reverse, so setting it must clear both in the key and in the boxes;
    // without the hand the width falls from 32 back to 16.
    QTest::mouseClick(m_pPanel->HiddenCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Key.m_Hidden, 1u);
    EXPECT_EQ(m_Key.m_Hand, 0u);
    EXPECT_EQ(m_Key.IsReverse(), 0u);
    EXPECT_EQ(m_Key.GetWidth(), 16);
    EXPECT_FALSE(m_pPanel->HandCheck()->isChecked());
    EXPECT_FALSE(m_pPanel->ReverseCheck()->isChecked());
    for (QWidget* locked :
         std::initializer_list<QWidget*>{m_pPanel->HandCheck(), m_pPanel->ReverseCheck(), m_pPanel->SizeCombo()})
        EXPECT_FALSE(locked->isEnabled()) << locked->metaObject()->className();
    // Taking hidden away unlocks the controls again.
    QTest::mouseClick(m_pPanel->HiddenCheck(), Qt::LeftButton);
    EXPECT_TRUE(m_pPanel->HandCheck()->isEnabled());
    EXPECT_TRUE(m_pPanel->SizeCombo()->isEnabled());

    // Without a key code there is nothing to hide or to decorate with a hand, but the size stays
    // selectable and the key has no focus number.
    ChooseEntry(m_pPanel->KeyCombo(), "(none)");
    EXPECT_EQ(m_Key.m_KeyCode, 0u);
    EXPECT_FALSE(m_pPanel->HandCheck()->isEnabled()) << "no key, no picture";
    EXPECT_FALSE(m_pPanel->HiddenCheck()->isEnabled());
    EXPECT_TRUE(m_pPanel->SizeCombo()->isEnabled());
    EXPECT_EQ(m_Key.GetFocusNumber(), kNoFocus);
}

TEST_F(FunckeyPropDlgTest, WordModeShowsItsCaptionsAndRepeatSettings)
{
    m_Key.m_ActionKind = CFunckeyGE::ActionWord;
    Bind();
    CWordSetPropDlg* word = m_pPanel->WordSetDlg();
    struct Case
    {
        const char* m_Mode;
        const char* m_Value;
        const char* m_Limit;  // none: no limit shown
        bool m_Repeats;
    };
    // Three things vary with the mode: the caption of the value, whether a limit is shown and as
    // upper or lower bound, and whether the repeat settings show. The modes that jump about here
    // make the panel both show and hide the controls again.
    const Case cases[] = {
        {"递减", "递减值:", "下限:", true},
        {"设定常数", "设置值:", nullptr, false},
        {"加", "加数:", "上限:", false},
        {"减", "减数:", "下限:", false},
        {"离开画面时设置", "设置值:", nullptr, false},
        {"递加(到限循环)", "递加值:", "上限:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Mode);
        ChooseEntry(word->ModeCombo(), c.m_Mode);
        // The stored mode is the index of the entry, so the order of the combo's entries is part
        // of the data format and must not be changed on its own.
        EXPECT_EQ(m_Key.m_WordSet.GetMode(), quint32(word->ModeCombo()->findText(c.m_Mode)));
        EXPECT_EQ(word->ValueLabel()->text(), c.m_Value);
        EXPECT_EQ(word->LimitEdit()->isVisibleTo(word), c.m_Limit != nullptr);
        if (c.m_Limit) {
            EXPECT_EQ(word->LimitLabel()->text(), c.m_Limit);
        }
        for (QWidget* repeat : std::initializer_list<QWidget*>{word->DelayCombo(), word->SpeedCombo(),
                                                               word->ImmediateCheck()})
            EXPECT_EQ(repeat->isVisibleTo(word), c.m_Repeats);
    }

    // What the sub-dialog takes is what the key compiles.
    ChooseEntry(word->ModeCombo(), "递加");
    TypeInto(word->ValueEdit(), "-25");
    TypeInto(word->LimitEdit(), "60000");
    ChooseEntry(word->DelayCombo(), "0.5 sec");
    ChooseEntry(word->SpeedCombo(), "1.5 sec");
    QTest::mouseClick(word->ImmediateCheck(), Qt::LeftButton);
    const QList<quint32> descriptor = m_Key.BuildDescriptor();
    // Fatal on purpose: the lines below index into the list, and a shorter one would be read past
    // its end.
    ASSERT_EQ(descriptor.size(), 5);
    // The shift binds tighter than the bitwise or, so the low 16 bits are 5 + 35 * 256, or 0x2305.
    EXPECT_EQ(descriptor[0] & 0xFFFF, 5u | (32u + 3u) << 8);
    EXPECT_NE(descriptor[0] & (1u << 23), 0u) << "immediate";
    // After the head word come value, limit, delay and speed. The value -25 is kept as its 32-bit
    // two's complement, and the times are in tenths of a second: 0.5 sec gives 5, 1.5 sec gives
    // 15.
    EXPECT_EQ(descriptor.mid(1), (QList<quint32>{quint32(-25), 60000, 5, 15}));
}

TEST_F(FunckeyPropDlgTest, JumpTypesAndFrames)
{
    m_Key.m_Jump.SetFrameNumber(2);
    Bind();
    CJumpFramePropDlg* jump = m_pPanel->JumpDlg();
    EXPECT_EQ(jump->FrameCombo()->currentText(), "2");
    EXPECT_TRUE(jump->TypeRadio(CJumpFrame::ToFrame)->isChecked());
    ChooseEntry(jump->FrameCombo(), "5");
    EXPECT_EQ(m_Key.m_Jump.GetFrameNumber(), 5);

    // The frame list is of use to a jump of type ToFrame, so another type locks it and ToFrame
    // unlocks it. The two radio buttons must also exclude each other.
    PressSpace(jump->TypeRadio(CJumpFrame::AlarmListFrame));
    EXPECT_EQ(m_Key.m_Jump.GetType(), CJumpFrame::AlarmListFrame);
    EXPECT_FALSE(jump->FrameCombo()->isEnabled());
    EXPECT_FALSE(jump->TypeRadio(CJumpFrame::ToFrame)->isChecked());
    PressSpace(jump->TypeRadio(CJumpFrame::AlarmListFrame));
    EXPECT_TRUE(jump->TypeRadio(CJumpFrame::AlarmListFrame)->isChecked()) << "a second press keeps it";
    PressSpace(jump->TypeRadio(CJumpFrame::ToFrame));
    EXPECT_EQ(m_Key.m_Jump.GetType(), CJumpFrame::ToFrame);
    EXPECT_TRUE(jump->FrameCombo()->isEnabled());

    // The frame is deleted: the list shows none, the jump keeps its number.
    m_Bench.Project().RemoveFrame(m_Bench.Project().FindFrame(5));
    // The panel has to be refreshed to notice the removal. Index -1 is display only: a refresh
    // that wrote it back would lose the 5 stored in the jump.
    m_pPanel->UpdateFromElement();
    EXPECT_EQ(jump->FrameCombo()->currentIndex(), -1);
    EXPECT_EQ(m_Key.m_Jump.GetFrameNumber(), 5);
    ChooseEntry(jump->FrameCombo(), "1");
    EXPECT_EQ(m_Key.m_Jump.GetFrameNumber(), 1);
}

// Keys the panel's rules or lists would correct: a code the panel model
// lacks, a bit action on a word address, a jump to a deleted frame, a hidden
// key with hand and reverse, values outside every list; and a keypad key.
TEST_F(FunckeyPropDlgTest, BindingChangesNothing)
{
    const std::function<void(CFunckeyGE&)> keys[] = {
        [](CFunckeyGE& k) {
            k.m_KeyCode = 45;
            k.m_ActionKind = CFunckeyGE::ActionBit;
            k.m_Addr.Init(CAddr::Word, 1);
            k.m_Addr.m_WordAddr = 7;
            k.m_Jump.SetFrameNumber(9);
            k.m_Hidden = 1;
            k.m_Hand = 1;
            k.SetReverse(1);
            k.m_PasswordLevel = 8;
            k.m_KeepLevel = 1;
        },
        [](CFunckeyGE& k) {
            k.m_ActionKind = 7;
            k.m_Size = 9;
            k.m_PasswordLevel = 12;
            k.m_BitSet.SetMode(9);
            k.m_WordSet.SetMode(12);
            // Written as a difference because 2147483648 does not fit an int, so the smallest int
            // cannot be a plain negated literal.
            k.m_WordSet.SetValue(-2147483647 - 1);
            k.m_WordSet.SetDelay(0);
            k.m_WordSet.SetSpeed(20);
            k.m_Jump.SetType(6);
        },
        [](CFunckeyGE& k) {
            k.m_KeyCode = kKeypad;
            k.m_ActionKind = CFunckeyGE::ActionWord;
            k.m_Addr.Init(CAddr::Bit, 1);
            k.m_Width = 40;
            k.m_Height = 20;
            k.m_FocusNumber = 65535;
        },
    };
    for (size_t n = 0; n < std::size(keys); ++n) {
        SCOPED_TRACE(n);
        CFunckeyGE key;
        key.m_KeyCode = kF1;
        key.m_Left = 10;
        key.m_Top = 10;
        // Runs after the defaults, so an entry may replace the key code; the second one leaves it
        // at F1.
        keys[n](key);
        const QByteArray before = ElementRecordBytes(key);
        m_Bench.m_Windows.Reset();
        // Binding, both refreshes, unbinding and a second binding are the paths that fill controls
        // from the key. A control that reported such filling as a user's change would alter the
        // bytes or set the modified flag.
        m_pPanel->SetElement(&key);
        m_pPanel->UpdateFromElement();
        m_pPanel->UpdatePosition();
        m_pPanel->SetElement(nullptr);
        m_pPanel->SetElement(&key);
        EXPECT_EQ(ElementRecordBytes(key), before);
        EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
        // The key ends with this pass of the loop, so the panel must let go of it first.
        m_pPanel->SetElement(nullptr);
        if (n == 0) {
            EXPECT_EQ(m_pPanel->KeyCombo()->currentIndex(), -1) << "code 45 is no key of the model";
            EXPECT_EQ(m_pPanel->JumpDlg()->FrameCombo()->currentIndex(), -1) << "frame 9 is gone";
        }
    }
}

TEST_F(FunckeyPropDlgTest, EveryUserChangeMarksTheDocument)
{
    using Panel = CFunckeyPropDlg;
    struct Action
    {
        const char* m_Name;
        std::function<void(CFunckeyGE&)> m_Prepare;
        std::function<void(Panel*)> m_Do;
    };
    const auto none = [](CFunckeyGE&) {};
    const auto bit = [](CFunckeyGE& k) { k.m_ActionKind = CFunckeyGE::ActionBit; };
    // Increment mode is needed because limit, delay, speed and the immediate box are shown only in
    // modes that use them.
    const auto word = [](CFunckeyGE& k) {
        k.m_ActionKind = CFunckeyGE::ActionWord;
        k.m_WordSet.SetMode(CFunckeyGE::WordIncrement);
    };
    const auto keypad = [](CFunckeyGE& k) { k.m_KeyCode = kKeypad; };
    // Each entry picks a value that differs from the prepared key, for instance X 20 instead of
    // 10; choosing the present value again would leave the bytes equal and fail the check below.
    const Action actions[] = {
        {"key", none, [](Panel* p) { ChooseEntry(p->KeyCombo(), "F3"); }},
        {"function", none, [](Panel* p) { ChooseEntry(p->FunctionCombo(), "字设定"); }},
        {"password level", none, [](Panel* p) { ChooseEntry(p->LevelCombo(), "5"); }},
        {"size", none, [](Panel* p) { ChooseEntry(p->SizeCombo(), "24"); }},
        {"hand", none, [](Panel* p) { QTest::mouseClick(p->HandCheck(), Qt::LeftButton); }},
        {"hidden", none, [](Panel* p) { QTest::mouseClick(p->HiddenCheck(), Qt::LeftButton); }},
        {"reverse", none, [](Panel* p) { QTest::mouseClick(p->ReverseCheck(), Qt::LeftButton); }},
        {"keep level", none, [](Panel* p) { QTest::mouseClick(p->KeepLevelCheck(), Qt::LeftButton); }},
        {"position", none, [](Panel* p) { TypeInto(p->PositionDlg()->XEdit(), "20"); }},
        {"jump type", none, [](Panel* p) { PressSpace(p->JumpDlg()->TypeRadio(CJumpFrame::PasswordFrame)); }},
        {"jump frame", none, [](Panel* p) { ChooseEntry(p->JumpDlg()->FrameCombo(), "2"); }},
        {"bit mode", bit, [](Panel* p) { ChooseEntry(p->BitSetDlg()->ModeCombo(), "取反"); }},
        {"address", bit, [](Panel* p) { ChooseEntry(p->AddrDlg()->RegisterCombo(), "RW.B"); }},
        {"word mode", word, [](Panel* p) { ChooseEntry(p->WordSetDlg()->ModeCombo(), "减"); }},
        {"word value", word, [](Panel* p) { TypeInto(p->WordSetDlg()->ValueEdit(), "12"); }},
        {"word limit", word, [](Panel* p) { TypeInto(p->WordSetDlg()->LimitEdit(), "99"); }},
        {"delay", word, [](Panel* p) { ChooseEntry(p->WordSetDlg()->DelayCombo(), "0.7 sec"); }},
        {"speed", word, [](Panel* p) { ChooseEntry(p->WordSetDlg()->SpeedCombo(), "1.2 sec"); }},
        {"immediate", word, [](Panel* p) { QTest::mouseClick(p->WordSetDlg()->ImmediateCheck(), Qt::LeftButton); }},
        {"focus number", keypad, [](Panel* p) { TypeInto(p->FocusDlg()->FocusEdit(), "4"); }},
        {"keypad width", keypad, [](Panel* p) { TypeInto(p->FocusDlg()->WidthEdit(), "30"); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        CFunckeyGE key;
        key.m_KeyCode = kF1;
        key.m_Left = 10;
        key.m_Top = 10;
        key.RecalcSize();
        a.m_Prepare(key);
        m_pPanel->SetElement(&key);
        // Reset after binding, so that the flag can come only from the action.
        m_Bench.m_Windows.Reset();
        const QByteArray before = ElementRecordBytes(key);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        // The flag alone would not show that the value arrived in the key, so the record bytes are
        // compared too.
        EXPECT_NE(ElementRecordBytes(key), before);
        m_pPanel->SetElement(nullptr);
    }
}

} // namespace
