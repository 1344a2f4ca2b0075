/*
 * Drives the property panel of a dynamic text, whose grid lists 256 states of one value and one
 * text each, and compares element, grid cells and message texts after simulated input. SetStates
 * fills the element directly, Bind shows it and clears the recorded messages, and EditCell then
 * acts as the user. Questions take their answer from a queue, so a test has to queue it before the
 * action that asks. Refusals of a cell entry are reported only after the editor has closed, which
 * is why those tests wait for the message.
 */
#include "CAddrPropDlg.h"
#include "CDynTextPropDlg.h"
#include "CDynamicText.h"
#include "CLangDefine.h"
#include "CNumEdit.h"
#include "CStateGrid.h"
#include "CWX700Project.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

const QString kSong = QStringLiteral("宋体");
constexpr quint16 kChinese = 0x0804;
constexpr quint16 kEnglish = 0x0409;

// Opens the cell's editor with a double click, types over its text and ends
// the edit with Enter, which the view completes once events are processed.
void EditCell(CStateGrid* a_pGrid, int a_State, int a_Column, const QString& a_Text)
{
    // States count from 1, grid rows from 0.
    QTableWidgetItem* item = a_pGrid->item(a_State - 1, a_Column);
    // Mouse events go to a position in the viewport, so a row far down, such as state 256, has to
    // be scrolled into sight before its rectangle is taken.
    a_pGrid->scrollToItem(item);
    const QPoint cell = a_pGrid->visualItemRect(item).center();
    // The view begins an edit on a double click only if the press before it hit the same cell;
    // this click provides that press.
    QTest::mouseClick(a_pGrid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(a_pGrid->viewport(), Qt::LeftButton, {}, cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // A failed assertion leaves only this helper, and the calling test goes on to its own checks.
    ASSERT_TRUE(editor && a_pGrid->isAncestorOf(editor)) << "the cell's editor has the focus";
    editor->selectAll();
    // Typing an empty string sends no key and would leave the selected text in place, so the
    // selection is deleted instead.
    if (a_Text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, a_Text);
    // The view may delete the editor while events are processed; the guarded pointer then turns
    // null, and the wait below accepts either a deleted or a hidden editor.
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); })) << "the editor closes";
}

// A message box as the user meets it: a modal window that takes the focus
// and is closed once it has it.
class CModalMessageSink : public CRecordingMessageSink
{
public:
    MsgAnswer Show(const QString& a_Text, const QString& a_Caption, MsgButtons a_Buttons, MsgIcon a_Icon) override
    {
        QDialog box(QApplication::activeWindow());
        // exec() blocks until the box closes, so the closing call is queued first and runs inside
        // the box's own event loop. Waiting for the box to become active ensures that the focus
        // has really left the cell's editor before the box goes away.
        QMetaObject::invokeMethod(
            &box,
            [&box] {
                EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
                box.reject();
            },
            Qt::QueuedConnection);
        box.exec();
        // The box only moves the focus; recording the message and choosing the answer remain with
        // the base class.
        return CRecordingMessageSink::Show(a_Text, a_Caption, a_Buttons, a_Icon);
    }
};

class DynTextPropDlgTest : public ::testing::Test
{
protected:
    DynTextPropDlgTest()
    {
        m_pPanel = new CDynTextPropDlg;
        m_Bench.Host(m_pPanel);
        m_Text.SetFontName(kSong);
    }

    // Fills states from 1 upwards in the order given. States beyond the list keep what they had,
    // so a shorter list does not clear the rest.
    void SetStates(std::initializer_list<std::pair<const char*, const char*>> a_States)
    {
        int number = 0;
        for (const auto& [value, text] : a_States) {
            m_Text.GetState(++number).SetValueText(QString::fromUtf8(value));
            m_Text.GetState(number).SetDisplayText(QString::fromUtf8(text));
        }
        // The states were written behind the element's back, so its size has to be worked out
        // again from the new texts.
        m_Text.RecalcSize();
    }

    // Clears window messages and message boxes after binding, so a test sees only what its own
    // actions cause.
    void Bind()
    {
        m_pPanel->SetElement(&m_Text);
        m_Bench.m_Windows.Reset();
        m_Bench.m_Sink.m_Messages.clear();
    }

    // Waits for the message the refusal shows once the editor is gone.
    QStringList MessagesAfterTheEdit()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_Bench.m_Sink.m_Messages.isEmpty(); }));
        // One more round of events lets a second message arrive, which would then show up in the
        // returned list.
        QCoreApplication::processEvents();
        return m_Bench.m_Sink.Texts();
    }

    // Declared before the bench so that it is destroyed after the panel's host.
    CDynamicText m_Text;
    CPanelTestBench m_Bench;  // a 192-dot-wide screen
    CDynTextPropDlg* m_pPanel = nullptr;
};

TEST_F(DynTextPropDlgTest, TheGridShowsEveryState)
{
    SetStates({{"0", "off"}, {"1", "on"}});
    // The last state is filled separately to show that the rows do not stop at the first empty
    // state.
    m_Text.GetState(256).SetValueText(QStringLiteral("9"));
    m_Text.GetState(256).SetDisplayText(QStringLiteral("last"));
    Bind();
    CStateGrid* grid = m_pPanel->Grid();
    ASSERT_EQ(grid->rowCount(), 256);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "数值");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "内容");
    // CellText takes the state number, counted from 1, unlike the row that item() takes.
    EXPECT_EQ(grid->CellText(2, CStateGrid::ValueColumn), "1");
    EXPECT_EQ(grid->CellText(2, CStateGrid::TextColumn), "on");
    EXPECT_EQ(grid->CellText(256, CStateGrid::TextColumn), "last");
    EXPECT_EQ(m_pPanel->DataTypeCombo()->currentText(), "字地址");
}

// The value column takes digits only; a value the address cannot hold is
// refused with the range and the cell keeps its old value.
TEST_F(DynTextPropDlgTest, StateValuesOutsideTheAddressRangeAreRefused)
{
    // A null m_Message marks an entry that is accepted; m_Value is what element and cell must both
    // hold afterwards.
    struct Case
    {
        const char* m_Type;
        const char* m_Typed;
        const char* m_Value;
        const char* m_Message;
    };
    // The twenty nines exceed even 64 bits and must be refused like 65536 instead of wrapping to
    // some smaller number. In "-7x" the minus and the letter are dropped as they are typed, which
    // leaves a valid 7.
    const Case cases[] = {
        {"位地址", "2", "0", "输入越界,可输入范围 ( 0-1 )"},
        {"位地址", "1", "1", nullptr},
        {"字地址", "65536", "0", "输入越界,可输入范围 ( 0-65535 )"},
        {"字地址", "99999999999999999999", "0", "输入越界,可输入范围 ( 0-65535 )"},
        {"字地址", "-7x", "7", nullptr},
        {"字地址", "65535", "65535", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Type) + " " + c.m_Typed);
        m_Text.m_Addr.m_Width = QString::fromUtf8(c.m_Type) == u"位地址" ? CAddr::Bit : CAddr::Word;
        // Puts state 1 back to 0 for each row, because an accepted row has changed it.
        SetStates({{"0", "zero"}});
        Bind();
        EditCell(m_pPanel->Grid(), 1, CStateGrid::ValueColumn, QString::fromUtf8(c.m_Typed));
        EXPECT_EQ(m_Text.GetState(1).GetValueText(), c.m_Value);
        EXPECT_EQ(m_pPanel->Grid()->CellText(1, CStateGrid::ValueColumn), c.m_Value);
        // A refused or replaced value must leave the state's text alone.
        EXPECT_EQ(m_Text.GetState(1).GetDisplayText(), "zero");
        if (c.m_Message) {
            EXPECT_EQ(MessagesAfterTheEdit(), QStringList{c.m_Message});
            EXPECT_EQ(m_Bench.m_Sink.m_Messages[0].m_Caption, "输入越界");
            EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
        } else {
            // A message would come only after the edit, so pending events are handled before its
            // absence is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(m_Bench.m_Sink.m_Messages.isEmpty());
            EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        }
    }
}

// The view's complaints about editors, such as an edit ended twice.
QStringList g_ViewWarnings;

// Qt takes a plain function as message handler, which cannot capture anything, so the warnings go
// into a global list. Other messages are dropped while it is installed.
void RecordViewWarnings(QtMsgType a_Type, const QMessageLogContext&, const QString& a_Message)
{
    if (a_Type == QtWarningMsg && a_Message.startsWith(QLatin1String("QAbstractItemView::")))
        g_ViewWarnings.append(a_Message);
}

// The refusal's box takes the focus from the cell's editor; the edit still
// ends once, with one message.
TEST_F(DynTextPropDlgTest, ARefusalsMessageBoxDoesNotEndTheEditTwice)
{
    g_ViewWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordViewWarnings);
    CModalMessageSink sink;
    // For this test messages go to the modal sink, so the checks below read sink and not the
    // bench's own list.
    const CScopedMessageSink scope(&sink);
    // With a bit address the 5 typed below is out of range, which brings up the refusal.
    m_Text.m_Addr.m_Width = CAddr::Bit;
    SetStates({{"1", "on"}});
    Bind();
    EditCell(m_pPanel->Grid(), 1, CStateGrid::ValueColumn, QStringLiteral("5"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sink.m_Messages.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.Texts(), QStringList{"输入越界,可输入范围 ( 0-1 )"});
    EXPECT_EQ(m_Text.GetState(1).GetValueText(), "1");
    EXPECT_EQ(m_pPanel->Grid()->CellText(1, CStateGrid::ValueColumn), "1");
    // Closed editors may still exist until the view deletes them, so visibility is checked and not
    // their number.
    for (const QLineEdit* editor : m_pPanel->Grid()->findChildren<QLineEdit*>())
        EXPECT_FALSE(editor->isVisible()) << "no editor left open";

    // The box took the activation away. EditCell finds the editor through the keyboard focus, so
    // the window has to be active again first.
    m_Bench.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Bench.Window()));
    EditCell(m_pPanel->Grid(), 2, CStateGrid::ValueColumn, QStringLiteral("0"));
    EXPECT_EQ(m_Text.GetState(2).GetValueText(), "0") << "the grid edits on";
    qInstallMessageHandler(previous);
    // Compared last so that warnings from the second edit count as well.
    EXPECT_EQ(g_ViewWarnings, QStringList());
}

// The image counts the distinct values in one byte.
TEST_F(DynTextPropDlgTest, The256thDistinctValueIsRefused)
{
    // Fills states 1 to 255 with the values 0 to 254, which uses up the whole count and leaves
    // state 256 empty.
    for (int number = 1; number <= CDynamicText::kMaxCompiledStates; ++number)
        m_Text.GetState(number).SetValueText(QString::number(number - 1));
    Bind();
    // 300 fits a word address, so the refusal can come only from the number of distinct values.
    EditCell(m_pPanel->Grid(), 256, CStateGrid::ValueColumn, QStringLiteral("300"));
    EXPECT_EQ(MessagesAfterTheEdit(), QStringList{"动态文本最多只能有255个不同的数值！"});
    EXPECT_TRUE(m_Text.GetState(256).GetValueText().isEmpty());
    EXPECT_TRUE(m_pPanel->Grid()->CellText(256, CStateGrid::ValueColumn).isEmpty());

    m_Bench.m_Sink.m_Messages.clear();
    // State 255 already holds 254, so the count stays at 255.
    EditCell(m_pPanel->Grid(), 256, CStateGrid::ValueColumn, QStringLiteral("254"));
    EXPECT_EQ(m_Text.GetState(256).GetValueText(), "254") << "a value another state has";
    // The new 300 replaces the 0 that no other state has: one value goes, one comes, and the count
    // is 255 again. A check that counted the old value too would refuse this.
    EditCell(m_pPanel->Grid(), 1, CStateGrid::ValueColumn, QStringLiteral("300"));
    EXPECT_EQ(m_Text.GetState(1).GetValueText(), "300") << "state 1 gives up its own value";
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_Bench.m_Sink.m_Messages.isEmpty());
}

TEST_F(DynTextPropDlgTest, FromWordToBitAsksBeforeStatesAreEmptied)
{
    // A bit holds 0 and 1, so the values 2 to 5 in states 3 to 6 are the ones at stake.
    SetStates({{"0", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}, {"5", "f"}});
    Bind();
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    ChooseEntry(m_pPanel->DataTypeCombo(), "位地址");
    EXPECT_EQ(m_Bench.m_Sink.Texts(), QStringList{"数值越界部分文本将丢失，是否继续？"});
    // The list has already moved to the new entry when the question appears, so No has to set it
    // back as well as leave the element untouched.
    EXPECT_EQ(m_pPanel->DataTypeCombo()->currentText(), "字地址");
    EXPECT_EQ(m_Text.m_Addr.m_Width, quint32(CAddr::Word));
    EXPECT_EQ(m_Text.GetState(6).GetDisplayText(), "f");
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);

    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    ChooseEntry(m_pPanel->DataTypeCombo(), "位地址");
    EXPECT_EQ(m_Text.m_Addr.m_Width, quint32(CAddr::Bit));
    // The register changes along with the width, to its bit form here and back to LW when the word
    // address is chosen again.
    EXPECT_EQ(m_Text.m_Addr.m_RegName, "LW.B");
    EXPECT_EQ(m_pPanel->AddrDlg()->RegisterCombo()->currentText(), "LW.B");
    EXPECT_EQ(m_Text.GetState(2).GetDisplayText(), "b");
    for (int number = 3; number <= 6; ++number) {
        EXPECT_TRUE(m_Text.GetState(number).GetValueText().isEmpty()) << number;
        EXPECT_TRUE(m_Text.GetState(number).GetDisplayText().isEmpty()) << number;
        EXPECT_TRUE(m_pPanel->Grid()->CellText(number, CStateGrid::TextColumn).isEmpty()) << number;
    }
    EXPECT_TRUE(m_Bench.m_Windows.m_bModified);

    ChooseEntry(m_pPanel->DataTypeCombo(), "字地址");
    EXPECT_EQ(m_Text.m_Addr.m_Width, quint32(CAddr::Word));
    EXPECT_EQ(m_Text.m_Addr.m_RegName, "LW");
}

TEST_F(DynTextPropDlgTest, EmptyingAValueEmptiesItsTextAndTextsAreCutToTheScreen)
{
    m_Text.SetFontSize(0);  // 6 dots a character: 32 fit
    SetStates({{"0", "off"}, {"1", "on"}});
    Bind();
    EditCell(m_pPanel->Grid(), 1, CStateGrid::ValueColumn, QString());
    EXPECT_TRUE(m_Text.GetState(1).GetValueText().isEmpty());
    EXPECT_TRUE(m_Text.GetState(1).GetDisplayText().isEmpty());
    EXPECT_TRUE(m_pPanel->Grid()->CellText(1, CStateGrid::TextColumn).isEmpty());
    // Two characters of 6 dots; the emptied "off" with its 18 dots no longer counts.
    EXPECT_EQ(m_Text.GetWidth(), 12) << "as wide as \"on\"";

    // Forty characters would need 240 dots. The 32 that stay fill all 192, so the left edge can
    // only be 0, and the cut happens without a message.
    EditCell(m_pPanel->Grid(), 2, CStateGrid::TextColumn, QString(40, u'y'));
    EXPECT_EQ(m_Text.GetState(2).GetDisplayText(), QString(32, u'y'));
    EXPECT_EQ(m_pPanel->Grid()->CellText(2, CStateGrid::TextColumn), QString(32, u'y'));
    EXPECT_EQ(m_Text.GetWidth(), 192);
    EXPECT_EQ(m_pPanel->PositionDlg()->XEdit()->GetMax(), 0);
    EXPECT_TRUE(m_Bench.m_Sink.m_Messages.isEmpty());
}

// A larger size or the built-in font asks when a state text would suffer;
// No puts the old setting back in the list and in the element.
TEST_F(DynTextPropDlgTest, FontChangesThatWouldCutOrStripTextsAskFirst)
{
    // State 1 is there to become too wide at a larger size, state 2 to lose its characters with
    // the built-in font.
    SetStates({{"0", "WWWWWWWWWWWWWWWW"}, {"1", "中文"}});
    Bind();
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    ChooseEntry(m_pPanel->SizeCombo(), "32");
    EXPECT_EQ(m_Bench.m_Sink.Texts(), QStringList{"字符串长度越界，多余字符将被截断。是否继续？"});
    // The stored size is an index into the list: 2 is the entry "16" and 4 is "32".
    EXPECT_EQ(m_Text.GetFontSize(), 2u);
    EXPECT_EQ(m_pPanel->SizeCombo()->currentText(), "16");
    EXPECT_EQ(m_Text.GetState(1).GetDisplayText(), "WWWWWWWWWWWWWWWW");

    m_Bench.m_Sink.m_Messages.clear();
    m_Bench.m_Sink.QueueAnswer(MsgAnswer::No);
    QTest::mouseClick(m_pPanel->BuiltinCheck(), Qt::LeftButton);
    EXPECT_EQ(m_Bench.m_Sink.Texts(), QStringList{"所有非英文字符将丢失，是否继续？"});
    EXPECT_EQ(m_Text.m_UseBuiltin, 0u);
    EXPECT_FALSE(m_pPanel->BuiltinCheck()->isChecked());
    EXPECT_EQ(m_Text.GetState(2).GetDisplayText(), "中文");

    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    ChooseEntry(m_pPanel->SizeCombo(), "32");
    EXPECT_EQ(m_Text.GetFontSize(), 4u);
    EXPECT_LE(m_Text.GetWidth(), 192);
    // Only a shorter text is required, not an exact length; the grid must show the same cut text
    // as the element.
    const QString cut = m_Text.GetState(1).GetDisplayText();
    EXPECT_LT(cut.size(), 16);
    EXPECT_EQ(m_pPanel->Grid()->CellText(1, CStateGrid::TextColumn), cut);

    m_Bench.m_Sink.QueueAnswer(MsgAnswer::Yes);
    // This size takes English only, so the Chinese text of state 2 is lost entirely and the choice
    // of font is locked.
    ChooseEntry(m_pPanel->SizeCombo(), "8(仅限英文)");
    EXPECT_TRUE(m_Text.GetState(2).GetDisplayText().isEmpty());
    EXPECT_TRUE(m_pPanel->Grid()->CellText(2, CStateGrid::TextColumn).isEmpty());
    EXPECT_FALSE(m_pPanel->FontCombo()->isEnabled());
}

TEST_F(DynTextPropDlgTest, BindingChangesNothing)
{
    const QString missing = QStringLiteral("No Such Font 7");
    m_Text.SetFontName(missing);
    m_Text.SetAlign(7);  // no such alignment
    m_Text.m_Addr.m_Width = CAddr::Bit;
    // Neither 5 nor 70000 fits the bit address set above; both must survive binding, as must the
    // text without a value in state 4.
    SetStates({{"0", "off"}, {"5", "above a bit"}, {"70000", "above a word"}});
    m_Text.GetState(4).SetDisplayText(QStringLiteral("中文 without a value"));
    const QByteArray before = ElementRecordBytes(m_Text);
    // Only the message list is cleared here. Bind would also reset the window record, and a change
    // made by the first binding would go unnoticed.
    m_Bench.m_Sink.m_Messages.clear();
    m_pPanel->SetElement(&m_Text);
    m_pPanel->UpdateFromElement();
    m_pPanel->SetElement(nullptr);
    m_pPanel->SetElement(&m_Text);
    EXPECT_EQ(ElementRecordBytes(m_Text), before);
    EXPECT_FALSE(m_Bench.m_Windows.m_bModified);
    EXPECT_EQ(m_Bench.m_Windows.Count(UM_ELEMENT_CHANGED), 0);
    // A font that does not exist is still shown by its name, since falling back to another entry
    // would misstate what the element holds.
    EXPECT_EQ(m_pPanel->FontCombo()->currentText(), missing);
    EXPECT_EQ(m_pPanel->DataTypeCombo()->currentText(), "位地址");
    EXPECT_EQ(m_pPanel->Grid()->CellText(3, CStateGrid::ValueColumn), "70000");
    EXPECT_TRUE(m_Bench.m_Sink.m_Messages.isEmpty());
}

TEST_F(DynTextPropDlgTest, EveryUserChangeMarksTheDocument)
{
    CTypedObList<CLangDefineItem>& languages = m_Bench.Project().m_LangDefine.m_Items;
    // Two known languages replace whatever the project had, so that the second entry chosen below
    // exists and differs from the first.
    languages.DeleteAll();
    languages.AddTail(new CLangDefineItem(kChinese, kSong));
    languages.AddTail(new CLangDefineItem(kEnglish, QStringLiteral("Microsoft Sans Serif")));
    struct Action
    {
        const char* m_Name;
        std::function<void(CDynTextPropDlg*)> m_Do;
    };
    // The texts in use are plain English, so neither the built-in font nor the smaller size gives
    // cause for a question, and no answer is queued.
    const Action actions[] = {
        {"data type", [](CDynTextPropDlg* p) { ChooseEntry(p->DataTypeCombo(), "位地址"); }},
        {"align", [](CDynTextPropDlg* p) { ChooseEntry(p->AlignCombo(), "居中"); }},
        {"size", [](CDynTextPropDlg* p) { ChooseEntry(p->SizeCombo(), "12"); }},
        {"language", [](CDynTextPropDlg* p) { ChooseEntry(p->LanguageCombo(), p->LanguageCombo()->itemText(1)); }},
        {"built-in font", [](CDynTextPropDlg* p) { QTest::mouseClick(p->BuiltinCheck(), Qt::LeftButton); }},
        {"reverse", [](CDynTextPropDlg* p) { QTest::mouseClick(p->ReverseCheck(), Qt::LeftButton); }},
        {"value", [](CDynTextPropDlg* p) { EditCell(p->Grid(), 3, CStateGrid::ValueColumn, "1"); }},
        {"text", [](CDynTextPropDlg* p) { EditCell(p->Grid(), 1, CStateGrid::TextColumn, "aus"); }},
        {"address", [](CDynTextPropDlg* p) { TypeInto(p->AddrDlg()->WordAddrEdit(), "12"); }},
        {"position", [](CDynTextPropDlg* p) { TypeInto(p->PositionDlg()->YEdit(), "9"); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.m_Name);
        // The first action leaves a bit address behind, so address and first two states are
        // restored for each row. Alignment, size and the check boxes carry over from row to row.
        m_Text.m_Addr.Init(CAddr::Word, 0);
        SetStates({{"0", "off"}, {"1", "on"}});
        Bind();
        const QByteArray before = ElementRecordBytes(m_Text);
        a.m_Do(m_pPanel);
        EXPECT_TRUE(m_Bench.m_Windows.m_bModified);
        // The flag alone could be raised without effect, so the record has to differ too.
        EXPECT_NE(ElementRecordBytes(m_Text), before);
    }
}

} // namespace
