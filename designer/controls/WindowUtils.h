#pragma once

#include "Types.h"

#include <QString>

class CNumEdit;
class CNumSpinButton;
class QAction;
class QEvent;
class QWidget;
class QWizard;

// Window chores shared by the dialogs and panels. Every routine accepts a missing
// window (null) and then does nothing.

void ShowWindowIfHidden(QWidget* a_Window);
void HideWindowIfVisible(QWidget* a_Window);
void ShowOrHideWindow(QWidget* a_Window, bool a_Show);
// True when the window itself is not hidden (whatever its parents are).
bool IsWindowShown(const QWidget* a_Window);
// Enables or disables each direct child widget, first to last.
void EnableChildWindows(QWidget* a_Window, bool a_Enable);

void EnableWizardBack(QWizard* a_Wizard, bool a_Enable);
void EnableWizardNext(QWizard* a_Wizard, bool a_Enable);
void EnableWizardFinish(QWizard* a_Wizard, bool a_Enable);

// Makes the dialog a child of the parent, placed in the parent's client area shrunk by
// 1 pixel on the left, right and bottom and by 20 pixels at the top (below a caption).
void CreateChildDialog(QWidget* a_Dialog, QWidget* a_Parent);

// The text a control shows: an edit's or combo's text, a label's or button's text, a
// group box's title, otherwise the window title.
QString GetWindowTextString(const QWidget* a_Window);
void SetWindowTextString(QWidget* a_Window, const QString& a_Text);
void SetTextIfEmpty(QWidget* a_Window, const QString& a_Text);
bool IsWindowTextEmpty(const QWidget* a_Window);
// The text read as a decimal integer, 0 for an empty text.
int GetWindowNumber(const QWidget* a_Window);
void SetWindowTextFromResource(QWidget* a_Window, UINT a_StringId);

// True for a key press of Enter or Esc; the wizard pages keep those keys from closing
// the wizard with it.
bool IsEnterOrEscKey(const QEvent* a_Event);

// Sets the edit's mode and bounds and the spin button's radix and range together. An
// upper bound of exactly 4294967295 becomes 4294967294 and a lower bound of exactly
// -2147483648 becomes -2147483647. The spin button gets radix 8 for octal (which it
// refuses: the edit steps in its own radix) and 10 otherwise, and the low 32 bits of
// the bounds.
void SetNumEditRange(CNumEdit* a_Edit, CNumSpinButton* a_Spin, qint64 a_Lower, qint64 a_Upper, quint32 a_Mode);

// Command states: enabled while the active document holds a project / while it does not.
void UpdateUIIfProject(QAction* a_Action);
void UpdateUIIfNoProject(QAction* a_Action);

// The folder chooser, opened at the folder in a_Path; on OK a_Path becomes the chosen
// folder, on cancel it stays as it was.
void ChooseFolder(const QString& a_Title, QWidget* a_Owner, QString& a_Path);

// The tooltip of a command: its string-table text after the first line break (the whole
// text without one), at most 79 characters.
QString ToolTipTextFromResource(UINT a_StringId);
