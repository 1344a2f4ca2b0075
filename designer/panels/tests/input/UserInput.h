#pragma once

#include <QString>

class QComboBox;
class QWidget;

// What the user does with the mouse and keys.
// Chooses the entry of the combo box with that text by opening its list with
// the mouse and picking the entry with the keys (activated, as the user's
// choice).
void ChooseEntry(QComboBox* a_pCombo, const QString& a_Text);
// Clicks into the field, selects its whole text with the keys and types
// over it (an empty text deletes it).
void TypeInto(QWidget* a_pEdit, const QString& a_Text);
// TypeInto, then Tab leaves the field.
void TypeAndLeave(QWidget* a_pEdit, const QString& a_Text);
// Gives the button the focus and presses the space key (toggles a check box,
// checks a radio button).
void PressSpace(QWidget* a_pButton);
// Clicks the upper (a_Up) or lower half of a spin button a_Times times.
void ClickSpin(QWidget* a_pSpin, bool a_Up, int a_Times = 1);
