#pragma once

#include <QSignalBlocker>
#include <QString>

class QKeyEvent;
class QLineEdit;

// Helpers shared by the checked text boxes.

// The characters an edit put into a text: what the new text holds between the prefix
// and the suffix it shares with the old one. Empty for a pure deletion.
QString InsertedText(const QString& a_Before, const QString& a_After);

// True for the keys that belong to the dialog rather than to the text box (Enter, Esc,
// Tab); the text boxes leave them to their default processing.
bool IsDialogKey(const QKeyEvent* a_Event);

// True for a keystroke that edits without typing a character: Backspace, Delete (which
// X11 and Wayland deliver with the text "\x7f") and keys that bring no text, such as
// Shift+Insert. The checked text boxes let these through and check what they leave.
bool IsEditingKey(const QKeyEvent* a_Event);

// True for a keystroke that types a control character (Ctrl+letter: the copy, cut,
// paste and undo shortcuts among them), which the checked text boxes drop.
bool IsControlCharacter(const QKeyEvent* a_Event);

// Holds back the signals of a checked text box while one edit of it is made and checked,
// then tells what the edit left, once: textChanged() and textEdited() with the text that
// stands (nothing when a rejected edit put the old text back), cursorPositionChanged()
// and selectionChanged(). So owners never hear of a text that was refused.
class CCheckedEditSignals
{
public:
    explicit CCheckedEditSignals(QLineEdit* a_Edit);
    CCheckedEditSignals(const CCheckedEditSignals&) = delete;
    CCheckedEditSignals& operator=(const CCheckedEditSignals&) = delete;
    ~CCheckedEditSignals();

private:
    QLineEdit* m_pEdit;
    QSignalBlocker m_Blocker;
    QString m_Text;
    int m_Cursor;
    int m_SelectionStart;
    int m_SelectionLength;
};
