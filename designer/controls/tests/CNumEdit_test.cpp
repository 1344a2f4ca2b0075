/*
 * Drives a numeric line edit with synthetic key, clipboard, drag, menu and focus events, then
 * checks the text it keeps, the signals it sends and the range messages it raises. The main
 * fixture shows the edit in a window beside a second field, so that Tab really moves the focus,
 * and a sink records the messages. Setup() gives the edit its mode, bounds and start text, and a
 * table row or a short script then acts on it. The spin button tests extend that fixture, while
 * the layout, dialog and extreme-bounds tests build their own widgets.
 */
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CRecordingMessageSink.h"
#include "CRegisterEdit.h"
#include "WindowUtils.h"


#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Passed as plain numbers in the last argument of SetNumEditRange(), so they have to stay equal to
// the mode values the edit itself uses.
constexpr quint32 kOct = 0, kDec = 1, kHex = 2, kSignedDec = 3;

// A window with the edit under test and a second field to take the focus away.
class NumEditTest : public ::testing::Test
{
protected:
    NumEditTest() : m_Sink(&m_Messages)
    {
        auto* layout = new QVBoxLayout(&m_Window);
        // m_Edit goes in before m_Other so that Tab leads from the first to the second, which the
        // focus tests assert.
        layout->addWidget(m_Edit = new CNumEdit);
        layout->addWidget(m_Other = new CNumEdit);
        m_Window.show();
        // setFocus() gives real focus only in the active window. Without the activation the edit
        // would merely be noted for later, and no focus events would come.
        QApplication::setActiveWindow(&m_Window);
        m_Edit->setFocus();
    }

    // Neither clears the recorded messages nor brings the focus back. A loop that counts messages
    // or leaves the field has to do that itself in each round.
    void Setup(quint32 a_Mode, qint64 a_Min, qint64 a_Max, const QString& a_Text = QString())
    {
        SetNumEditRange(m_Edit, nullptr, a_Min, a_Max, a_Mode);
        // The text goes in unchecked: "0" stays in a field of 1 to 255, which the tests of the
        // correction need as their starting point.
        m_Edit->setText(a_Text);
        // Caret at the end and nothing selected, so typed or pasted text is appended.
        m_Edit->end(false);
    }

    void LeaveField() { QTest::keyClick(m_Edit, Qt::Key_Tab); }

    // Declared before m_Sink, which holds its address. Members are destroyed in reverse order, so
    // the window goes first, then the sink, and the list last.
    CRecordingMessageSink m_Messages;
    CScopedMessageSink m_Sink;
    QWidget m_Window;
    // Both edits belong to m_Window, because adding them to its layout makes the window their
    // parent. Nothing here deletes them.
    CNumEdit* m_Edit;
    CNumEdit* m_Other;
};

// One entry typed into an empty field. A character foreign to the mode is dropped and leaves no
// selection, while one that would make an unacceptable text brings the old text back selected. The
// next key would replace that selection, so a row of the second kind ends with the refused key.
struct TypingCase
{
    const char* m_What;
    quint32 m_Mode;
    // Not enforced by keystrokes, since a short text may still grow: in 10 to 100, a "5" can
    // become "50".
    qint64 m_Min;
    qint64 m_Max;
    // Sent one at a time, so each beginning of the entry is checked by itself: "101" passes as "1"
    // and "10" and fails at the third key.
    const char* m_Keys;
    const char* m_Text;      // text after the keys
    const char* m_Selected;  // selected text after the keys
    // The bounds in it are written in the radix of the mode, so a hex field names FF and not 255.
    // Refusals for other reasons, such as a second leading zero, send no message.
    const char* m_Message;   // range message, or nullptr
};

// An upper bound given as 4294967295 is held as 4294967294. That is why the row with eight F
// digits fails by one and its message names FFFFFFFE.
const TypingCase kTypingCases[] = {
    {"leading zero stays while typing", kDec, 1, 255, "0", "0", "", nullptr},
    {"no second digit after a leading zero", kDec, 1, 255, "05", "0", "0", nullptr},
    {"above the upper bound", kDec, 0, 100, "101", "10", "10", "输入越界,可输入范围 ( 0-100 )"},
    {"letters not of the mode are dropped", kDec, 0, 100, "1x2", "12", "", nullptr},
    {"no sign in unsigned decimal", kDec, 0, 100, "-5", "5", "", nullptr},
    {"hex letters become upper case", kHex, 0, 0xFFFF, "a1f", "A1F", "", nullptr},
    {"hex rejects g", kHex, 0, 0xFFFF, "fg", "F", "", nullptr},
    {"hex range message in hex", kHex, 0, 0xFF, "100", "10", "10", "输入越界,可输入范围 ( 0-FF )"},
    {"eight F digits exceed every 32-bit bound", kHex, 0, 4294967295LL, "FFFFFFFF", "FFFFFFF", "FFFFFFF",
     "输入越界,可输入范围 ( 0-FFFFFFFE )"},
    {"octal drops 8 and 9", kOct, 0, 0777, "1829", "12", "", nullptr},
    {"octal allows one leading zero", kOct, 0, 0777, "070", "070", "", nullptr},
    {"octal allows 00", kOct, 0, 0777, "00", "00", "", nullptr},
    {"octal refuses a second leading zero before a digit", kOct, 0, 0777, "007", "00", "00", nullptr},
    {"lone minus stays", kSignedDec, -100, 100, "-", "-", "", nullptr},
    {"minus zero cannot be typed", kSignedDec, -100, 100, "-0", "-", "-", nullptr},
    {"minus after a digit", kSignedDec, -100, 100, "5-", "5", "5", nullptr},
    {"negative numbers", kSignedDec, -100, 100, "-42", "-42", "", nullptr},
    {"lower bound is not checked while typing", kSignedDec, 10, 100, "-5", "-5", "", nullptr},
};

TEST_F(NumEditTest, KeystrokesInEveryMode)
{
    for (const TypingCase& c : kTypingCases) {
        SCOPED_TRACE(c.m_What);
        // The fixture lives through all rows, so a message left from an earlier row would spoil
        // the count of exactly one.
        m_Messages.m_Messages.clear();
        Setup(c.m_Mode, c.m_Min, c.m_Max);
        QTest::keyClicks(m_Edit, c.m_Keys);
        EXPECT_EQ(m_Edit->text(), c.m_Text);
        EXPECT_EQ(m_Edit->selectedText(), c.m_Selected);
        if (c.m_Message) {
            // ASSERT and not EXPECT, because element 0 is read next. A failure here ends the whole
            // test, not just this row.
            ASSERT_EQ(m_Messages.m_Messages.size(), 1);
            EXPECT_EQ(m_Messages.m_Messages[0].m_Text, QString::fromUtf8(c.m_Message));
            EXPECT_EQ(m_Messages.m_Messages[0].m_Caption, QStringLiteral("输入越界"));
        } else {
            EXPECT_TRUE(m_Messages.m_Messages.isEmpty());
        }
    }
}

TEST_F(NumEditTest, EditingKeysAreCheckedToo)
{
    // Deleting the 1 of "105" would leave "05": the old text comes back, selected.
    Setup(kDec, 0, 255, "105");
    QTest::keyClick(m_Edit, Qt::Key_Home);
    QTest::keyClick(m_Edit, Qt::Key_Delete);
    EXPECT_EQ(m_Edit->text(), "105");
    EXPECT_EQ(m_Edit->selectedText(), "105");

    Setup(kDec, 0, 255, "105");
    // Setup() left the caret at the end, so this removes the 5. "10" has no leading zero and
    // stands.
    QTest::keyClick(m_Edit, Qt::Key_Backspace);
    EXPECT_EQ(m_Edit->text(), "10");

    // Typing over a selection replaces it and is checked as a whole.
    Setup(kDec, 0, 255, "12");
    m_Edit->selectAll();
    QTest::keyClicks(m_Edit, "7");
    EXPECT_EQ(m_Edit->text(), "7");
}

TEST_F(NumEditTest, DeleteKeyAsTheDesktopSendsItIsAnEditingKey)
{
    // X11 and Wayland give the Delete key the text "\x7f": it deletes, and the result
    // is checked like any other edit.
    const struct { const char* m_Start; const char* m_Text; const char* m_Selected; } cases[] = {
        {"125", "25", ""},
        {"105", "105", "105"},  // "05" would stand: the old text comes back, selected
    };
    for (const auto& c : cases) {
        Setup(kDec, 0, 255, c.m_Start);
        m_Edit->home(false);
        // sendKeyEvent() takes the text of the event as an argument, so the "\x7f" is certain to
        // be sent. keyClick() would choose the text itself.
        QTest::sendKeyEvent(QTest::Click, m_Edit, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
        EXPECT_EQ(m_Edit->text(), c.m_Text) << c.m_Start;
        EXPECT_EQ(m_Edit->selectedText(), c.m_Selected) << c.m_Start;
    }
}

TEST_F(NumEditTest, ClipboardShortcutsAreDroppedButPasteIsChecked)
{
    // The bound of 1000 leaves room for "123" after the first paste but not for "12399" after the
    // last.
    Setup(kDec, 0, 1000, "1");
    QApplication::clipboard()->setText("23");
    QTest::keyClick(m_Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_Edit->text(), "1");

    // Shift+Insert still pastes, so the tests use it wherever they need a paste from the keyboard.
    QTest::keyClick(m_Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m_Edit->text(), "123");

    QApplication::clipboard()->setText("4x");  // a character the mode does not allow
    // A paste is taken whole or not at all: "4x" is not cut down to "4". The caret stays behind
    // the 3, ready for the next paste.
    QTest::keyClick(m_Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m_Edit->text(), "123");
    EXPECT_EQ(m_Edit->cursorPosition(), 3);

    QApplication::clipboard()->setText("99");  // 12399 is above 1000
    QTest::keyClick(m_Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m_Edit->text(), "123");
    EXPECT_EQ(m_Edit->selectedText(), "123");
    // Counts the whole test: the dropped Ctrl+V and the refused "4x" sent nothing, and only the
    // range refusal did.
    EXPECT_EQ(m_Messages.m_Messages.size(), 1);

    Setup(kHex, 0, 0xFFFF, "");
    QApplication::clipboard()->setText("beef");
    QTest::keyClick(m_Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m_Edit->text(), "BEEF");
}

TEST_F(NumEditTest, OwnersHearOnlyTheTextsThatStand)
{
    // A rejected keystroke or paste is no edit: the owner never sees its text, and an
    // accepted one is announced once, as it stands (upper-cased).
    const struct { const char* m_What; quint32 m_Mode; qint64 m_Max; const char* m_Keys; const char* m_Pasted; QStringList m_Heard; } cases[] = {
        {"above the upper bound", kDec, 100, "101", nullptr, {"1", "10"}},
        {"second leading zero", kDec, 255, "05", nullptr, {"0"}},
        {"hex letters", kHex, 0xFFFF, "a", nullptr, {"A"}},
        {"dropped character", kDec, 100, "x", nullptr, {}},
        {"pasted above the bound", kDec, 100, "5", "55", {"5"}},
        {"pasted hex", kHex, 0xFFFF, "", "be", {"BE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Comes before the connections are made, as its own setText() would otherwise show up
        // among the changed texts.
        Setup(c.m_Mode, 0, c.m_Max);
        QStringList heard;
        QStringList changed;
        const auto edited = QObject::connect(m_Edit, &QLineEdit::textEdited, [&](const QString& a_Text) {
            heard.append(a_Text);
            // When the signal arrives the field already holds the announced text, so an owner may
            // read either one.
            EXPECT_EQ(a_Text, m_Edit->text());
        });
        const auto change = QObject::connect(m_Edit, &QLineEdit::textChanged,
                                             [&](const QString& a_Text) { changed.append(a_Text); });
        QTest::keyClicks(m_Edit, c.m_Keys);
        if (c.m_Pasted) {
            QApplication::clipboard()->setText(c.m_Pasted);
            QTest::keyClick(m_Edit, Qt::Key_Insert, Qt::ShiftModifier);
        }
        // The lambdas refer to lists that end with this round while m_Edit lives on. Left
        // connected, they would write to dead lists in the next row.
        QObject::disconnect(edited);
        QObject::disconnect(change);
        EXPECT_EQ(heard, c.m_Heard);
        // textChanged gives the same list, so a refused text does not show even for a moment:
        // "101" is heard as "1", "10" and not as "101" followed by "10".
        EXPECT_EQ(changed, c.m_Heard);
    }
}

TEST_F(NumEditTest, DroppedTextIsChecked)
{
    // "7" makes 57, within 0 to 100. "-" is no character of unsigned decimal, and "999" would make
    // a number far above 100.
    const struct { const char* m_Dropped; const char* m_Text; } cases[] = {
        {"7", "57"}, {"-", "5"}, {"999", "5"},
    };
    for (const auto& c : cases) {
        Setup(kDec, 0, 100, "5");
        // The events keep only a pointer to the data, so it has to outlive both of them.
        QMimeData data;
        data.setText(c.m_Dropped);
        // A third of the width right of the centre lies beyond the single "5", so the text drops
        // in behind it and gives "57", not "75".
        const QPoint at = m_Edit->rect().center() + QPoint(m_Edit->width() / 3, 0);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_Edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_Edit, &drop);
        EXPECT_EQ(m_Edit->text(), c.m_Text) << c.m_Dropped;
    }
}

TEST_F(NumEditTest, LeavingTheFieldCorrectsLowValues)
{
    // A low value becomes the lower bound, written in the radix of the field: octal "7" is below
    // 010, which is 8, and turns into "10". A lone minus first counts as 0, which stands in -100
    // to 100 but rises to 5 in 5 to 100.
    const struct { const char* m_What; quint32 m_Mode; qint64 m_Min; qint64 m_Max; const char* m_Text; const char* m_After; } cases[] = {
        {"below the lower bound", kDec, 1, 255, "0", "1"},
        {"empty takes the lower bound", kDec, 1, 255, "", "1"},
        {"empty stays empty for a fixed value", kDec, 0, 0, "", ""},
        {"lone minus reads as 0", kSignedDec, -100, 100, "-", "0"},
        {"lone minus below the bounds", kSignedDec, 5, 100, "-", "5"},
        {"octal lower bound in octal", kOct, 010, 0777, "7", "10"},
        {"within the bounds stays", kDec, 1, 255, "200", "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        Setup(c.m_Mode, c.m_Min, c.m_Max, c.m_Text);
        // The previous row left the focus in m_Other. Without this there would be no focus to lose
        // and no correction.
        m_Edit->setFocus();
        LeaveField();
        // Checked first, so that a Tab that went nowhere is not mistaken for a missing correction.
        ASSERT_TRUE(m_Other->hasFocus());
        EXPECT_EQ(m_Edit->text(), c.m_After);
    }
    EXPECT_TRUE(m_Messages.m_Messages.isEmpty());

    // With both bounds 0 the field may stay empty, and the empty text still reads as 0.
    Setup(kDec, 0, 0, "");
    EXPECT_EQ(m_Edit->GetValue(), 0);
}

// Opens the edit's context menu as a right click does and, while it is open, notes the
// edit's text and chooses the command whose (untranslated) text begins with a_Command.
QString ChooseFromContextMenu(QLineEdit* a_Edit, const char* a_Command)
{
    // Stays as it is if no popup is found, so a menu that fails to open shows up in the caller's
    // comparison.
    QString whileOpen = "(no menu)";
    // Queued before the right click, so it runs whether the menu blocks in an event loop of its
    // own or returns at once.
    QTimer::singleShot(0, a_Edit, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        whileOpen = a_Edit->text();
        for (QAction* command : menu->actions()) {
            // The '&' marks the mnemonic and would break the comparison. Matching only the
            // beginning passes over a shortcut that may follow the name.
            if (command->text().remove(u'&').startsWith(QLatin1String(a_Command)))
                command->trigger();
        }
        menu->close();
    });
    const QPoint at = a_Edit->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, a_Edit->mapToGlobal(at));
    QApplication::sendEvent(a_Edit, &rightClick);
    // Fires the timer if it is still pending. Its lambda refers to local variables, so it has to
    // run before the return.
    QCoreApplication::processEvents();
    return whileOpen;
}

TEST_F(NumEditTest, ContextMenuPasteIsCheckedAndNoFocusLoss)
{
    // The menu opening over an empty field of 1..255 does not correct it to "1" first,
    // and what its Paste puts in is checked like a typed entry.
    const struct { const char* m_Pasted; const char* m_Text; int m_Messages; } cases[] = {
        {"5", "5", 0}, {"5x", "", 0}, {"300", "", 1}, {"05", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Pasted);
        m_Messages.m_Messages.clear();
        Setup(kDec, 1, 255, "");
        m_Edit->setFocus();
        QApplication::clipboard()->setText(c.m_Pasted);
        QSignalSpy lost(m_Edit, &CNumEdit::focusLost);
        EXPECT_EQ(ChooseFromContextMenu(m_Edit, "Paste"), "");
        EXPECT_EQ(m_Edit->text(), c.m_Text);
        // Only "300" fails on the range. "5x" fails on its character and "05" on its leading zero,
        // and neither sends a message.
        EXPECT_EQ(m_Messages.m_Messages.size(), c.m_Messages);
        EXPECT_TRUE(lost.isEmpty());
    }
}

TEST_F(NumEditTest, FocusLossIsAnnouncedAfterTheCorrection)
{
    Setup(kDec, 1, 255, "0");
    QStringList seen;
    // Reads the text at the moment of the signal, so seeing "1" proves that the correction came
    // first.
    QObject::connect(m_Edit, &CNumEdit::focusLost, [&] { seen.append(m_Edit->text()); });
    QSignalSpy edited(m_Edit, &QLineEdit::textEdited);
    m_Edit->setFocus();
    LeaveField();
    EXPECT_EQ(seen, QStringList{"1"});
    EXPECT_TRUE(edited.isEmpty()) << "the correction is no user edit";
}

TEST_F(NumEditTest, CommittedEntryIsCorrectedAndAnnouncedWhileTheFieldKeepsTheFocus)
{
    Setup(kDec, 1, 255, "0");
    QStringList seen;
    // Ends the connection when it is destroyed, which happens before seen goes. The edit still has
    // the focus at that point, so taking down the window could announce a focus loss to a list
    // that no longer exists.
    const QObject listening;
    QObject::connect(m_Edit, &CNumEdit::focusLost, &listening, [&] { seen.append(m_Edit->text()); });
    m_Edit->setFocus();
    // Does in place what leaving the field does: "0" is raised to "1", then focusLost is sent,
    // though the focus does not move.
    m_Edit->CommitEntry();
    EXPECT_EQ(seen, QStringList{"1"});
    EXPECT_TRUE(m_Edit->hasFocus());
}

TEST_F(NumEditTest, SetValueFallsBackWithinTheBounds)
{
    Setup(kDec, 10, 20);
    // A value within 10 to 20 is taken. Any other gives way to the default, itself brought to the
    // nearer bound: for 25, a default of 15 shows 15, 99 shows 20 and -3 shows 10.
    const struct { qint64 m_Default; qint64 m_Value; qint64 m_Shown; } cases[] = {
        {15, 12, 12}, {15, 25, 15}, {15, 5, 15}, {99, 25, 20}, {-3, 25, 10},
    };
    for (const auto& c : cases) {
        m_Edit->SetDefault(c.m_Default);
        EXPECT_EQ(m_Edit->SetValue(c.m_Value), c.m_Shown);
        EXPECT_EQ(m_Edit->text(), QString::number(c.m_Shown));
    }
    SetNumEditRange(m_Edit, nullptr, 0, 0xFFFF, kHex);
    m_Edit->SetValue(0xBEEF);
    EXPECT_EQ(m_Edit->text(), "BEEF");
}

// Adds a spin button to the window of the base fixture and ties it to m_Edit, so a click on the
// button steps the text of the edit.
class SpinButtonTest : public NumEditTest
{
protected:
    SpinButtonTest()
    {
        m_Window.layout()->addWidget(m_Spin = new CNumSpinButton);
        m_Spin->resize(16, 24);
        m_Spin->SetBuddy(m_Edit);
    }

    void Click(bool a_Up)
    {
        // A hit near the top edge steps up, one near the bottom edge steps down. The height is
        // read at the click, since the layout may have resized the button.
        QTest::mouseClick(m_Spin, Qt::LeftButton, {}, QPoint(8, a_Up ? 4 : m_Spin->height() - 4));
    }

    CNumSpinButton* m_Spin;
};

TEST_F(SpinButtonTest, StepsTheBuddyWithinItsBounds)
{
    SetNumEditRange(m_Edit, m_Spin, 0, 10, kDec);
    m_Edit->SetValue(9);
    Click(true);
    EXPECT_EQ(m_Edit->text(), "10");
    Click(true);  // at the upper bound nothing changes
    EXPECT_EQ(m_Edit->text(), "10");
    // The button's own position stays 0 while the edit goes from 9 to 10, so the current value has
    // to be read from the edit.
    EXPECT_EQ(m_Spin->GetPos(), 0);
    Click(false);
    EXPECT_EQ(m_Edit->text(), "9");
    QTest::keyClick(m_Edit, Qt::Key_Down);
    EXPECT_EQ(m_Edit->text(), "8");

    m_Edit->SetValue(0);
    Click(false);
    EXPECT_EQ(m_Edit->text(), "0");
}

TEST_F(SpinButtonTest, AStepIsTheUsersEditOfTheBuddy)
{
    SetNumEditRange(m_Edit, m_Spin, 0, 10, kDec);
    m_Edit->SetValue(9);
    QStringList heard;
    QObject::connect(m_Edit, &QLineEdit::textEdited, [&](const QString& a_Text) { heard.append(a_Text); });
    Click(true);
    Click(true);  // at the bound: no change, nothing to hear
    QTest::keyClick(m_Edit, Qt::Key_Down);
    m_Edit->SetValue(3);  // the program's own change
    // "10" comes from the first click and "9" from the Down key, so arrow key and button both
    // count as the user's edits, unlike SetValue().
    EXPECT_EQ(heard, (QStringList{"10", "9"}));
}

TEST_F(SpinButtonTest, StepsInTheEditsRadix)
{
    SetNumEditRange(m_Edit, m_Spin, 0, 0777, kOct);
    EXPECT_EQ(m_Spin->GetBase(), 10);  // radix 8 is refused; the edit steps in octal
    m_Edit->SetValue(07);
    Click(true);
    EXPECT_EQ(m_Edit->text(), "10");

    SetNumEditRange(m_Edit, m_Spin, 0, 4294967295LL, kHex);
    EXPECT_EQ(m_Edit->GetMax(), 4294967294LL);
    // 4294967294 is 0xFFFFFFFE, which is -2 as a signed 32-bit number. The steps below still reach
    // FFFFFFFE and stop there.
    EXPECT_EQ(m_Spin->GetUpper(), -2);  // the low 32 bits
    m_Edit->SetValue(0xFFFFFFFDLL);
    Click(true);
    EXPECT_EQ(m_Edit->text(), "FFFFFFFE");
    Click(true);
    EXPECT_EQ(m_Edit->text(), "FFFFFFFE");
}

// A row too narrow for its fields shrinks the edit; the arrows keep their
// width.
TEST(SpinButtonLayout, ARowShortOfRoomKeepsTheArrows)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* edit = new CNumEdit;
    auto* spin = new CNumSpinButton;
    layout->addWidget(edit);
    layout->addWidget(spin);
    row.resize(40, 24);
    row.show();
    // Sets the widths now, since they are read without a run of the event loop.
    layout->activate();
    EXPECT_EQ(spin->width(), spin->sizeHint().width());
}

TEST(CheckedEdits, LeaveEnterAndEscToTheDialog)
{
    const struct { Qt::Key m_Key; int m_Result; } cases[] = {
        {Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        for (int which = 0; which < 2; ++which) {
            QDialog dialog;
            auto* layout = new QVBoxLayout(&dialog);
            // The cast gives both branches a common type, as pointers to two different classes
            // have none by themselves.
            QLineEdit* edit = which == 0 ? static_cast<QLineEdit*>(new CNumEdit) : new CRegisterEdit;
            layout->addWidget(edit);
            auto* ok = new QPushButton("OK");
            // Enter in a dialog clicks its default button, and the connection below turns that
            // click into accept().
            ok->setDefault(true);
            layout->addWidget(ok);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            // Neither Accepted (1) nor Rejected (0). A new dialog already has the result 0, so an
            // Escape that never reached it would otherwise pass as Rejected.
            dialog.setResult(-1);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            edit->setFocus();
            QTest::keyClick(edit, c.m_Key);
            EXPECT_EQ(dialog.result(), c.m_Result) << which << " " << c.m_Key;
        }
    }
}

TEST(SetNumEditRange, AdjustsTheExtremeBounds)
{
    CNumEdit edit;
    SetNumEditRange(&edit, nullptr, -2147483648LL, 4294967295LL, kSignedDec);
    EXPECT_EQ(edit.GetMin(), -2147483647LL);
    EXPECT_EQ(edit.GetMax(), 4294967294LL);
    // Bounds one step inside the extremes stay as they are, so setting an adjusted range again
    // does not shrink it further.
    SetNumEditRange(&edit, nullptr, -2147483647LL, 4294967294LL, kSignedDec);
    EXPECT_EQ(edit.GetMin(), -2147483647LL);
    EXPECT_EQ(edit.GetMax(), 4294967294LL);
    SetNumEditRange(&edit, nullptr, 0, 5, 7);  // a mode outside 0..3 keeps the characters
    EXPECT_EQ(edit.GetMode(), 7u);
}

} // namespace
