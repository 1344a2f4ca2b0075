/*
 * Tests the dialog for one event alarm and the dialog that lists them, using clicks, typed keys
 * and input method text. RunEntry() shows an entry dialog, applies a test's edits and clicks OK;
 * UseEntryDialog() plugs the same steps into the list, so an alarm passes from the list to the
 * entry dialog and back. The list works on a copy, seen through Working(), and OK writes it to the
 * project's event definition, seen through Events(). Several tests compare the two. The bench's
 * sink holds the messages shown and the answers queued for questions.
 */
#include "CAddrPropDlg.h"
#include "CEventAlarmListDlg.h"
#include "CEventAlarmSetDlg.h"
#include "CHMIFrame.h"
#include "CRegisterEdit.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

// Bit 0 of m_Flags, set for an alarm on a word address. The comparison code lies above it, in bits
// 1 to 3.
constexpr quint32 kWord = 1;

// Builds an alarm on a bit address. Two calls with the same message and word give equal items,
// which the list takes as duplicates; a different message alone is enough to tell them apart.
CEventDefineItem Alarm(const QString& a_Message, quint32 a_Word = 0)
{
    CEventDefineItem item;
    item.m_Addr.Init(CAddr::Bit, 1);
    item.m_Addr.m_WordAddr = a_Word;
    item.m_Flags = 1u << 4;
    item.m_Message = a_Message;
    return item;
}

// The caption must match exactly, blanks included. Gives null when there is no such button, which
// ClickButton() turns into a test failure.
QPushButton* ButtonNamed(QWidget& a_Dlg, const QString& a_Caption)
{
    for (QPushButton* button : a_Dlg.findChildren<QPushButton*>())
        if (button->text() == a_Caption)
            return button;
    return nullptr;
}

void ClickButton(QWidget& a_Dlg, const QString& a_Caption)
{
    QPushButton* button = ButtonNamed(a_Dlg, a_Caption);
    // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
    // without the click.
    ASSERT_NE(button, nullptr) << a_Caption.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickRow(QTableWidget* a_pTable, int a_Row)
{
    // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
    // coordinates. Column 3 holds the message; the row has to exist.
    QTest::mouseClick(a_pTable->viewport(), Qt::LeftButton, {}, a_pTable->visualItemRect(a_pTable->item(a_Row, 3)).center());
}

// Text that an input method commits at the caret, as Chinese is typed.
void CommitText(QWidget* a_pEdit, const QString& a_Text)
{
    QInputMethodEvent commit;
    commit.setCommitString(a_Text);
    // Delivered at once, so the event may live on the stack and the caller sees the result when
    // the function returns.
    QApplication::sendEvent(a_pEdit, &commit);
}

// Word address, "==" with a range.
void ChooseWordRange(CEventAlarmSetDlg& a_Dlg)
{
    // The order matters: the comparison is disabled while the address is a bit, and the range box
    // depends on the comparison chosen, for example it is disabled for ">".
    ChooseEntry(a_Dlg.AddrTypeCombo(), QStringLiteral("字地址"));
    ChooseEntry(a_Dlg.ComparisonCombo(), QStringLiteral("=="));
    PressSpace(a_Dlg.RangeCheck());
}

// The project starts without frames. A test that needs frames adds them before it creates the
// dialog.
class EventAlarmDialogsTest : public ::testing::Test
{
protected:
    using Edit = std::function<void(CEventAlarmSetDlg&)>;

    // Runs the entry dialog as a user would: shown, changed by a_Edit, then
    // 确定 clicked; whether it closed.
    bool RunEntry(CEventAlarmSetDlg& a_Dlg, const Edit& a_Edit)
    {
        a_Dlg.show();
        a_Dlg.activateWindow();
        a_Edit(a_Dlg);
        // OK is found by its role in the button box, not by its caption. A refused entry leaves
        // the dialog open, which is how the caller tells the two outcomes apart.
        QTest::mouseClick(a_Dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return !a_Dlg.isVisible();
    }

    // The list's entry dialog, run by a_Edit on the item it gets.
    void UseEntryDialog(CEventAlarmListDlg& a_List, Edit a_Edit)
    {
        // a_Edit is captured by value because the list keeps the callback after this function has
        // returned. Anything a_Edit itself refers to still has to outlive the list's use of it.
        a_List.SetItemEditor([this, a_Edit](CEventDefineItem& a_Item, bool a_New, bool a_English) {
            CEventAlarmSetDlg dlg(a_English);
            if (!a_New)
                dlg.LoadFromItem(a_Item);
            // An entry that was refused is reported like a cancelled one, and a_Item stays as it
            // was.
            if (!RunEntry(dlg, a_Edit))
                return false;
            dlg.SaveToItem(a_Item);
            return true;
        });
    }

    QStringList Messages() const { return m_Bench.m_Sink.Texts(); }
    // The stored alarms, which the list dialog must leave alone until OK.
    CEventDefine& Events() { return m_Bench.Project().m_EventDefine; }

    CPanelTestBench m_Bench;
};

TEST_F(EventAlarmDialogsTest, EntryRefusesWhatThePanelCannotHoldWithItsMessage)
{
    // Used for an unfinished number and for the seconds. A complete number outside the 32-bit
    // range gets a different message.
    const QString integerBetween = QStringLiteral("请输入介于%1和%2之间的整数。");
    struct Case {
        const char* name;
        Edit edit;
        QString message;  // empty: accepted
    };
    // Each case changes one thing in an entry that is otherwise acceptable. The limits are tested
    // on both sides: 10 seconds pass and 11 do not, 127 characters pass and 128 do not. Equal
    // lower and upper limits are accepted; only a lower limit above the upper one is refused.
    const Case cases[] = {
        {"equal limits", [](CEventAlarmSetDlg& d) { ChooseWordRange(d); TypeInto(d.LowerEdit(), "5"); TypeInto(d.UpperEdit(), "5"); }, {}},
        {"lower above upper", [](CEventAlarmSetDlg& d) { ChooseWordRange(d); TypeInto(d.LowerEdit(), "6"); TypeInto(d.UpperEdit(), "5"); },
         QStringLiteral("上限必须大于下限")},
        {"20 digits, not wrapped", [](CEventAlarmSetDlg& d) {
             ChooseEntry(d.AddrTypeCombo(), QStringLiteral("字地址"));
             // This is 2^64 + 1. Cut to 64 bits it would be 1 and pass the range check, so the
             // check has to notice the overflow.
             TypeInto(d.ValueEdit(), "18446744073709551617");
         }, QStringLiteral("字状态取值范围越界，必须在-2147483648和2147483647")},
        {"value above 32 bits", [](CEventAlarmSetDlg& d) {
             ChooseEntry(d.AddrTypeCombo(), QStringLiteral("字地址"));
             // One more than the highest signed 32-bit value, 2147483647.
             TypeInto(d.ValueEdit(), "2147483648");
         }, QStringLiteral("字状态取值范围越界，必须在-2147483648和2147483647")},
        {"lowest value", [](CEventAlarmSetDlg& d) {
             ChooseEntry(d.AddrTypeCombo(), QStringLiteral("字地址"));
             TypeInto(d.ValueEdit(), "-2147483648");
         }, {}},
        {"lower limit below 32 bits", [](CEventAlarmSetDlg& d) { ChooseWordRange(d); TypeInto(d.LowerEdit(), "-2147483649"); },
         QStringLiteral("字状态取值范围越界，必须在-2147483648和2147483647")},
        {"no value", [](CEventAlarmSetDlg& d) {
             ChooseEntry(d.AddrTypeCombo(), QStringLiteral("字地址"));
             // A lone sign is a number not finished yet, so it counts as no value rather than as
             // one out of range.
             TypeInto(d.ValueEdit(), "-");
         }, integerBetween.arg(QStringLiteral("-2147483648"), QStringLiteral("2147483647"))},
        {"11 seconds", [](CEventAlarmSetDlg& d) { PressSpace(d.BuzzerCheck()); TypeInto(d.SecondsEdit(), "11"); },
         integerBetween.arg(0).arg(10)},
        {"10 seconds", [](CEventAlarmSetDlg& d) { PressSpace(d.BuzzerCheck()); TypeInto(d.SecondsEdit(), "10"); }, {}},
        {"blank message", [](CEventAlarmSetDlg& d) { TypeInto(d.MessageEdit(), "   "); }, QStringLiteral("信息输入不能为空")},
        {"128 characters", [](CEventAlarmSetDlg& d) { TypeInto(d.MessageEdit(), QString(128, u'x')); },
         QStringLiteral("信息内容最多127个字符，面板显示不了更长的文字。")},
        {"127 characters", [](CEventAlarmSetDlg& d) { TypeInto(d.MessageEdit(), QString(127, u'x')); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink is shared by all cases, so the messages of the previous one have to go first.
        m_Bench.m_Sink.m_Messages.clear();
        CEventAlarmSetDlg dlg(false);
        const bool closed = RunEntry(dlg, [&](CEventAlarmSetDlg& d) {
            // A valid message comes first, so that the cases about addresses and values are not
            // refused for an empty one. The cases about the message type over it.
            TypeInto(d.MessageEdit(), QStringLiteral("Alarm"));
            c.edit(d);
        });
        EXPECT_EQ(closed, c.message.isEmpty());
        // Exactly one message for a refusal and none for an accepted entry, so a second report of
        // the same problem would fail too.
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(EventAlarmDialogsTest, EntryFollowsTheAddressTypeAndComparison)
{
    CEventAlarmSetDlg dlg(false);
    CEventDefineItem item;
    ASSERT_TRUE(RunEntry(dlg, [](CEventAlarmSetDlg& d) {
        // A new entry starts as a bit address: the state buttons are enabled, while the
        // comparison, the value and the seconds are not.
        const QDialogButtonBox* buttons = d.findChild<QDialogButtonBox*>();
        EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确  定"));
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取  消"));
        EXPECT_EQ(d.AddrTypeCombo()->currentText(), QStringLiteral("位地址"));
        EXPECT_TRUE(d.OnRadio()->isChecked());
        EXPECT_TRUE(d.OnRadio()->isEnabled());
        EXPECT_FALSE(d.ComparisonCombo()->isEnabled());
        EXPECT_FALSE(d.ValueEdit()->isEnabled());
        EXPECT_FALSE(d.SecondsEdit()->isEnabled());
        EXPECT_EQ(d.AddrEditor()->RegisterCombo()->currentText(), QStringLiteral("LW.B"));

        ChooseEntry(d.AddrTypeCombo(), QStringLiteral("字地址"));
        EXPECT_FALSE(d.OnRadio()->isEnabled());
        // The address editor follows the type by itself, from the bit register LW.B to the word
        // register LW.
        EXPECT_EQ(d.AddrEditor()->RegisterCombo()->currentText(), QStringLiteral("LW"));
        ChooseEntry(d.ComparisonCombo(), QStringLiteral(">"));
        EXPECT_FALSE(d.RangeCheck()->isEnabled());
        EXPECT_FALSE(d.LowerEdit()->isEnabled());
        EXPECT_FALSE(d.UpperEdit()->isEnabled());
        // "<>" allows a range again. Ticking it swaps the single value for the two limits.
        ChooseEntry(d.ComparisonCombo(), QStringLiteral("<>"));
        PressSpace(d.RangeCheck());
        EXPECT_FALSE(d.ValueEdit()->isEnabled());
        EXPECT_TRUE(d.LowerEdit()->isEnabled());
        TypeInto(d.LowerEdit(), "10");
        TypeInto(d.UpperEdit(), "20");
        PressSpace(d.BuzzerCheck());
        EXPECT_TRUE(d.SecondsEdit()->isEnabled());
        TypeInto(d.SecondsEdit(), "3");
        // Emptied first, so that the message consists only of the text committed next.
        TypeInto(d.MessageEdit(), QString());
        CommitText(d.MessageEdit(), QStringLiteral("超温"));
    }));
    dlg.SaveToItem(item);
    // The word bit is 1, "<>" has code 3 and gives 3 << 1 = 6, and bits 4 and 5 add 16 and 32: 55
    // in all.
    EXPECT_EQ(item.m_Flags, kWord | (3u << 1) | (1u << 4) | (1u << 5));
    EXPECT_EQ(item.m_Range, 1u);
    EXPECT_EQ(item.m_LowerLimit, 10);
    EXPECT_EQ(item.m_UpperLimit, 20);
    EXPECT_EQ(item.m_BuzzerSeconds, 3u);
    EXPECT_EQ(item.m_Message, QStringLiteral("超温"));
    EXPECT_EQ(item.m_Addr.m_Width, CAddr::Word);
    EXPECT_EQ(item.m_Addr.m_RegName, QStringLiteral("LW"));
    EXPECT_EQ(item.m_Addr.m_HasBit, 0u);

    // Back to a bit: the address takes a bit register.
    CEventAlarmSetDlg again(false);
    // Starts from the word alarm saved above, so the change back to a bit has to replace the
    // register and set m_HasBit again.
    again.LoadFromItem(item);
    ASSERT_TRUE(RunEntry(again, [](CEventAlarmSetDlg& d) { ChooseEntry(d.AddrTypeCombo(), QStringLiteral("位地址")); }));
    again.SaveToItem(item);
    EXPECT_EQ(item.m_Addr.m_Width, CAddr::Bit);
    EXPECT_EQ(item.m_Addr.m_RegName, QStringLiteral("LW.B"));
    EXPECT_EQ(item.m_Addr.m_HasBit, 1u);
}

// Codes 6 and 7 name no entry of the list: they stay until the user picks one.
TEST_F(EventAlarmDialogsTest, StoredComparisonCodeOutsideTheListIsKept)
{
    for (quint32 code : {6u, 7u}) {
        SCOPED_TRACE(code);
        CEventDefineItem stored = Alarm(QStringLiteral("M"));
        // Code 6 gives 1 | 12 = 13 and code 7 gives 1 | 14 = 15. Both fit the three bits of the
        // field but lie past the last entry, "<=", with code 5.
        stored.m_Flags = kWord | (code << 1);
        // Alarm() made a bit address; the address has to be a word to agree with the flags set
        // above.
        stored.m_Addr.Init(CAddr::Word, 1);
        CEventAlarmSetDlg dlg(false);
        dlg.LoadFromItem(stored);
        ASSERT_TRUE(RunEntry(dlg, [](CEventAlarmSetDlg& d) {
            // Index -1 means that no entry is selected. Editing another field must not turn that
            // into a code from the list.
            EXPECT_EQ(d.ComparisonCombo()->currentIndex(), -1);
            TypeInto(d.ValueEdit(), "9");
        }));
        CEventDefineItem item;
        dlg.SaveToItem(item);
        EXPECT_EQ(item.m_Flags, stored.m_Flags);
        EXPECT_EQ(item.m_Value, 9);

        // A second dialog on the same stored alarm, this time with a choice made: the stored code
        // gives way to 5, so the flags become 1 | 10 = 11.
        CEventAlarmSetDlg picked(false);
        picked.LoadFromItem(stored);
        ASSERT_TRUE(RunEntry(picked, [](CEventAlarmSetDlg& d) { ChooseEntry(d.ComparisonCombo(), QStringLiteral("<=")); }));
        picked.SaveToItem(item);
        EXPECT_EQ(item.m_Flags, kWord | (5u << 1));
    }
}

TEST_F(EventAlarmDialogsTest, EnglishOnlyMessageUndoesAChineseCharacterAtOnce)
{
    // True limits the message to English text, as the list asks for with the 8-dot font size.
    CEventAlarmSetDlg dlg(true);
    dlg.show();
    QPlainTextEdit* message = dlg.MessageEdit();
    TypeInto(message, QStringLiteral("AB"));
    // Puts the caret between A and B. Were it moved to the end when the character is undone, the x
    // typed later would give ABx instead of AxB.
    QTest::keyClick(message, Qt::Key_Left);
    CommitText(message, QStringLiteral("中"));
    EXPECT_EQ(message->toPlainText(), QStringLiteral("AB"));
    QTest::keyClicks(message, QStringLiteral("x"));
    EXPECT_EQ(message->toPlainText(), QStringLiteral("AxB")) << "the caret stayed where it was";
}

// Modify must not make an item equal to another: OK writes the list back as
// it stands, so the copy would be lost.
TEST_F(EventAlarmDialogsTest, ModifyIntoADuplicateIsRefusedAndOkKeepsTheList)
{
    // The first and last alarm are equal from the start. Such stored copies are to survive,
    // although the dialog refuses to create new ones.
    Events().m_Items = {Alarm(QStringLiteral("A")), Alarm(QStringLiteral("B")), Alarm(QStringLiteral("A"))};
    CEventAlarmListDlg dlg(m_Bench.Doc());
    m_Bench.Host(&dlg);
    ASSERT_EQ(dlg.Table()->rowCount(), 3);
    EXPECT_EQ(dlg.Table()->horizontalScrollBar()->maximum(), 0) << "the list opens with every column in view";
    // Numbers in the first column count from 0. The others show the station, the register with its
    // address, and the message.
    EXPECT_EQ(dlg.Table()->item(0, 0)->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.Table()->item(0, 1)->text(), QStringLiteral("LOCAL"));
    EXPECT_EQ(dlg.Table()->item(0, 2)->text(), QStringLiteral("LW.B0.0"));
    // The edit below refers to this variable, so giving it a new value changes what the next
    // modification types.
    QString typed = QStringLiteral("A");
    UseEntryDialog(dlg, [&](CEventAlarmSetDlg& d) { TypeInto(d.MessageEdit(), typed); });

    // Turning B into A would repeat a stored alarm, so it is refused, and both the working copy
    // and the table keep B.
    ClickRow(dlg.Table(), 1);
    ClickButton(dlg, QStringLiteral("修  改"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("报警设置条目已存在")});
    EXPECT_EQ(dlg.Working().m_Items[1].m_Message, QStringLiteral("B"));
    EXPECT_EQ(dlg.Table()->item(1, 3)->text(), QStringLiteral("B"));

    typed = QStringLiteral("C");
    ClickRow(dlg.Table(), 1);
    ClickButton(dlg, QStringLiteral("修  改"));
    EXPECT_EQ(dlg.Table()->item(1, 3)->text(), QStringLiteral("C"));
    EXPECT_EQ(Events().m_Items[1].m_Message, QStringLiteral("B")) << "nothing before OK";

    ClickButton(dlg, QStringLiteral("确  定"));
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(Events().m_Items.size(), 3) << "the stored copy stays";
    EXPECT_EQ(Events().m_Items[1].m_Message, QStringLiteral("C"));
    EXPECT_TRUE(m_Bench.Doc().IsModified());
}

TEST_F(EventAlarmDialogsTest, The256thAlarmIsRefusedBeforeItIsFilledIn)
{
    // 255 alarms, each with its own message, so that only the limit and not the duplicate check
    // can refuse the next one.
    for (int i = 0; i < 255; ++i)
        Events().m_Items.append(Alarm(QStringLiteral("A%1").arg(i)));
    CEventAlarmListDlg dlg(m_Bench.Doc());
    m_Bench.Host(&dlg);
    // Counts the calls of the editor. Zero after the first click proves that the limit is checked
    // before the user is asked to fill anything in.
    int edits = 0;
    dlg.SetItemEditor([&](CEventDefineItem& a_Item, bool, bool) {
        ++edits;
        a_Item = Alarm(QStringLiteral("new"));
        return true;
    });
    ClickButton(dlg, QStringLiteral("增  加"));
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("报警条目最多255条，面板不监视更多的报警。")});
    EXPECT_EQ(dlg.Table()->rowCount(), 255);

    // Deleting one leaves 254, so the next add reaches the editor and brings the list back to
    // exactly 255.
    ClickRow(dlg.Table(), 0);
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    ClickButton(dlg, QStringLiteral("删  除"));
    ClickButton(dlg, QStringLiteral("增  加"));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(dlg.Working().m_Items.size(), 255);
}

TEST_F(EventAlarmDialogsTest, EightDotSizeAsksBeforeMessagesLoseTheirChineseCharacters)
{
    // One message mixes both scripts, one is English only and one is Chinese only, so each outcome
    // of the conversion occurs once.
    Events().m_Items = {Alarm(QStringLiteral("温度T1")), Alarm(QStringLiteral("Low"), 1), Alarm(QStringLiteral("过热"), 2)};
    CEventAlarmListDlg dlg(m_Bench.Doc());
    m_Bench.Host(&dlg);
    EXPECT_EQ(dlg.FontSizeCombo()->currentText(), QStringLiteral("12"));
    bool english = false;
    // Only records whether an English entry was asked for. Returning false leaves the list without
    // a new alarm.
    dlg.SetItemEditor([&](CEventDefineItem&, bool, bool a_English) {
        english = a_English;
        return false;
    });

    // After No the size returns to 12 and the messages keep their text.
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    ChooseEntry(dlg.FontSizeCombo(), QStringLiteral("8(仅限英文)"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("所有非英文字符将丢失，是否继续？")});
    EXPECT_EQ(dlg.FontSizeCombo()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(dlg.Working().m_Items[0].m_Message, QStringLiteral("温度T1"));
    EXPECT_TRUE(dlg.LanguageCombo()->isEnabled());

    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    ChooseEntry(dlg.FontSizeCombo(), QStringLiteral("8(仅限英文)"));
    // Only the Chinese characters are dropped: 温度T1 becomes T1, and 过热 becomes empty. The empty
    // one is reported by the number in the table's first column, 2.
    EXPECT_EQ(dlg.Table()->item(0, 3)->text(), QStringLiteral("T1"));
    EXPECT_EQ(dlg.Table()->item(2, 3)->text(), QString());
    EXPECT_EQ(Messages().last(), QStringLiteral("序号2的信息内容没有英文字符，现已为空，面板不显示其文字。"));
    EXPECT_FALSE(dlg.LanguageCombo()->isEnabled());
    EXPECT_FALSE(dlg.FontCombo()->isEnabled());
    ClickButton(dlg, QStringLiteral("增  加"));
    EXPECT_TRUE(english);

    // The characters were removed from the working copy alone, so giving up the changes leaves the
    // project with the full text.
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(Messages().last(), QStringLiteral("是否放弃可能的更改？"));
    EXPECT_EQ(Events().m_Items[0].m_Message, QStringLiteral("温度T1"));
}

// The working copy is taken when the window goes from hidden to shown, and
// only then: showing it again keeps what is not confirmed yet.
TEST_F(EventAlarmDialogsTest, ShowingAgainKeepsUnconfirmedEditsAndHidingDropsThem)
{
    CEventAlarmListDlg dlg(m_Bench.Doc());
    dlg.SetItemEditor([](CEventDefineItem& a_Item, bool, bool) {
        a_Item = Alarm(QStringLiteral("new"));
        return true;
    });
    m_Bench.Host(&dlg);
    ASSERT_EQ(dlg.AlarmFrameCombo()->count(), 1);
    EXPECT_EQ(dlg.AlarmFrameCombo()->currentText(), QStringLiteral("0")) << "a project without frames";
    ClickButton(dlg, QStringLiteral("增  加"));
    // The window is already visible, so this must not fetch the project's list again: the
    // unconfirmed alarm is still there.
    dlg.show();
    EXPECT_EQ(dlg.Table()->rowCount(), 1);

    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("是否放弃可能的更改？")});
    // Closes without asking, unlike Escape. The message count stays at the one question from
    // before.
    dlg.Discard();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Messages().size(), 1) << "no question";
    // Now the window does go from hidden to shown, so a new copy of the project's empty list
    // replaces the dropped edit.
    dlg.show();
    EXPECT_EQ(dlg.Table()->rowCount(), 0);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible()) << "nothing changed: no question";
    EXPECT_TRUE(Events().m_Items.isEmpty());
}

TEST_F(EventAlarmDialogsTest, SettingsAreWrittenBackOnOk)
{
    for (quint16 number : {3, 7}) {
        auto* frame = new CHMIFrame;
        frame->SetID(number);
        m_Bench.Project().AddFrame(frame);
    }
    // Has to be set before the dialog opens, as the list of frames and its selection come from the
    // project.
    Events().m_AlarmFrame = 9;  // no such frame: the first is shown
    CEventAlarmListDlg dlg(m_Bench.Doc());
    m_Bench.Host(&dlg);
    EXPECT_EQ(dlg.AlarmFrameCombo()->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(dlg.AutoPopupCheck()->isChecked());
    ChooseEntry(dlg.AlarmFrameCombo(), QStringLiteral("7"));
    ChooseEntry(dlg.FontSizeCombo(), QStringLiteral("24"));
    PressSpace(dlg.AutoPopupCheck());
    ClickButton(dlg, QStringLiteral("确  定"));
    // The frame is stored by its number, 7, and the font size by its index, which is 3 for size
    // 24. The popup box was ticked at first, so one press turns it off.
    EXPECT_EQ(Events().m_AlarmFrame, 7u);
    EXPECT_EQ(Events().m_FontSizeIndex, 3u);
    EXPECT_EQ(Events().m_AutoPopup, 0u);
    EXPECT_TRUE(m_Bench.Doc().IsModified());
}

} // namespace
