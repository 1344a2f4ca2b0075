#pragma once

#include <QString>

class QKeyEvent;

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
