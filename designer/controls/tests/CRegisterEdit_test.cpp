/*
 * Checks which typed, pasted and deleted text a line edit for decimal numbers lets through. Each
 * case gives a fresh edit its number of decimals or its digits-only rule, then a start text with a
 * caret or selection, and sends the events straight to the widget. A typed character is judged by
 * its place, a paste by the whole text it would leave, and deleting is not held to the number
 * format. Only the context menu test shows its edit, because it needs a focus and a popup.
 */
#include "CRegisterEdit.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

struct RegisterCase
{
    const char* m_What;
    int m_MaxDecimals;
    bool m_DigitsOnly;
    const char* m_Start;  // text before the keys
    // Counts the characters before the caret: 1 in "12" is between the digits.
    int m_Caret;          // caret position before the keys
    const char* m_Keys;
    const char* m_Text;
};

// The limit on decimals matters only behind the point: "1.25" takes a 7 at caret 1 and becomes
// "17.25", but drops it at caret 4. A point needs a digit before it, so it is refused at the start
// of "12" and right after the minus of "-12".
const RegisterCase kCases[] = {
    {"third decimal at the end is dropped", 2, false, "1.25", 4, "7", "1.25"},
    {"digit before the point is accepted", 2, false, "1.25", 1, "7", "17.25"},
    {"digit right before the point", 2, false, "1.25", 0, "3", "31.25"},
    {"decimals up to the limit", 2, false, "1.", 2, "56", "1.56"},
    {"point refused at the very start", 2, false, "12", 0, ".", "12"},
    {"point refused after a leading minus", 2, false, "-12", 1, ".", "-12"},
    {"point after a digit", 2, false, "12", 1, ".", "1.2"},
    {"only one point", 2, false, "1.2", 3, ".", "1.2"},
    {"no point with 0 decimals", 0, false, "12", 2, ".", "12"},
    {"minus only at the start", 2, false, "12", 0, "-", "-12"},
    {"minus elsewhere refused", 2, false, "12", 1, "-", "12"},
    {"only one minus", 2, false, "-12", 0, "-", "-12"},
    {"letters refused", 2, false, "12", 2, "a+ ", "12"},
    {"digits only: no sign", 2, true, "12", 0, "-", "12"},
    {"digits only: no point", 2, true, "12", 2, ".", "12"},
    {"digits only: digits", 2, true, "12", 2, "34", "1234"},
};

TEST(CRegisterEdit, KeystrokesByCaretPlace)
{
    for (const RegisterCase& c : kCases) {
        SCOPED_TRACE(c.m_What);
        CRegisterEdit edit;
        edit.SetMaxDecimals(c.m_MaxDecimals);
        edit.SetDigitsOnly(c.m_DigitsOnly);
        edit.setText(c.m_Start);
        // Has to follow setText(), which moves the caret to the end.
        edit.setCursorPosition(c.m_Caret);
        QTest::keyClicks(&edit, c.m_Keys);
        EXPECT_EQ(edit.text(), c.m_Text);
    }
}

// A typed character replaces the selection, so it is judged without it.
TEST(CRegisterEdit, TypingOverASelectionReplacesIt)
{
    struct Case
    {
        const char* m_Start;
        int m_From;
        int m_Length;
        const char* m_Keys;
        const char* m_Text;
    };
    // Only the first accepted key meets the selection, and later ones go into what it left. With
    // "-1" selected in "-1.25", the minus gives "-.25" and the 3 then gives "-3.25".
    const Case cases[] = {
        {"-32768", 0, 6, "-5", "-5"},     // a minus over a whole negative number
        {"-1.25", 0, 2, "-3", "-3.25"},
        {"1.25", 2, 2, "789", "1.78"},   // the selected decimals make room for two
        {"1.25", 1, 3, ".5", "1.5"},     // a point over the one selected
        {"12", 1, 1, "-", "12"},         // a minus stays refused inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Start + std::string(" ") + c.m_Keys);
        CRegisterEdit edit;
        edit.SetMaxDecimals(2);
        edit.setText(c.m_Start);
        edit.setSelection(c.m_From, c.m_Length);
        QTest::keyClicks(&edit, c.m_Keys);
        EXPECT_EQ(edit.text(), c.m_Text);
    }
}

TEST(CRegisterEdit, DeletingAlwaysPasses)
{
    CRegisterEdit edit;
    edit.SetMaxDecimals(2);
    edit.setText("-1.5");
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Typing could not produce this text, since a point needs a digit before it. Code that reads
    // the field therefore has to expect texts that are not yet complete numbers.
    EXPECT_EQ(edit.text(), "-.5");
}

TEST(CRegisterEdit, ContextMenuPasteIsChecked)
{
    // The paste goes in behind the "1": "2.5" makes "12.5", while ".255" would make "1.255" with
    // three decimals and is refused.
    const struct { const char* m_Pasted; const char* m_Text; } cases[] = {{"2.5", "12.5"}, {".255", "1"}};
    for (const auto& c : cases) {
        CRegisterEdit edit;
        edit.SetMaxDecimals(2);
        edit.setText("1");
        edit.show();
        QApplication::setActiveWindow(&edit);
        edit.setFocus();
        QApplication::clipboard()->setText(c.m_Pasted);
        QSignalSpy lost(&edit, &CRegisterEdit::focusLost);
        // Queued before the right click so that it finds the menu open. With no menu the text
        // would stay "1", which the "2.5" row catches.
        QTimer::singleShot(0, &edit, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* command : menu->actions()) {
                    if (command->text().remove(u'&').startsWith(QLatin1String("Paste")))
                        command->trigger();
                }
                menu->close();
            }
        });
        const QPoint at = edit.rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
        QApplication::sendEvent(&edit, &rightClick);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.text(), c.m_Text) << c.m_Pasted;
        EXPECT_TRUE(lost.isEmpty()) << "the menu is no focus loss";
    }
}

TEST(CRegisterEdit, DeleteKeyAsTheDesktopSendsItDeletes)
{
    // X11 and Wayland give the Delete key the text "\x7f"; it is no typed character.
    CRegisterEdit edit;
    edit.SetMaxDecimals(2);
    edit.setText("-1.5");
    edit.setCursorPosition(2);
    // The caret is behind the 1, so Delete takes the point, and "-1.5" becomes "-15".
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_EQ(edit.text(), "-15");
}

TEST(CRegisterEdit, PastedTextMustLeaveAWellFormedNumber)
{
    // What counts is the resulting text, and a paste is never trimmed to fit: ".255" after "1" is
    // not shortened to ".25". ".5" fails in an empty field for want of a digit before the point,
    // and after "1" when no decimals are allowed.
    const struct { int m_MaxDecimals; bool m_DigitsOnly; const char* m_Start; const char* m_Pasted; const char* m_Text; } cases[] = {
        {2, false, "1", "2.5", "12.5"},
        {2, false, "1", ".255", "1"},
        {2, false, "1", "x", "1"},
        {2, false, "", "-3.14", "-3.14"},
        {2, false, "", ".5", ""},
        {0, false, "1", ".5", "1"},
        {2, true, "1", "-2", "1"},
        {2, true, "1", "23", "123"},
    };
    for (const auto& c : cases) {
        CRegisterEdit edit;
        edit.SetMaxDecimals(c.m_MaxDecimals);
        edit.SetDigitsOnly(c.m_DigitsOnly);
        edit.setText(c.m_Start);
        // Puts the caret behind the start text, so the pasted text is appended: "1" and "23" give
        // "123".
        edit.end(false);
        QApplication::clipboard()->setText(c.m_Pasted);
        QSignalSpy edited(&edit, &QLineEdit::textEdited);
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(edit.text(), c.m_Text) << c.m_Start << " + " << c.m_Pasted;
        // The owner hears of a paste that stands, and never of a refused one.
        const QList<QList<QVariant>> expected = edit.text() == c.m_Start
                                                    ? QList<QList<QVariant>>{}
                                                    : QList<QList<QVariant>>{{QString(c.m_Text)}};
        // The spy holds one list of arguments for each signal, so an accepted paste is a single
        // inner list with the new text, and a refused one leaves the spy empty.
        EXPECT_EQ(QList<QList<QVariant>>(edited), expected) << c.m_Start << " + " << c.m_Pasted;
    }
}

} // namespace
