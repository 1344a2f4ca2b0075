/*
 * Wraps widget, wizard and dialog calls so that callers need not test for null or know a control's
 * class. Text access goes through GetWindowTextString and SetWindowTextString, which choose by the
 * widget's class, and the emptiness, number and resource helpers build on them. Nothing is kept
 * between calls: command states are read from the active project each time, so they are only as
 * current as the last update.
 */
#include "WindowUtils.h"

#include "AppWindows.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "DataModeText.h"
#include "DesignerStrings.h"
#include "TextUtils.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWizard>

namespace {

void EnableWizardButton(QWizard* a_Wizard, QWizard::WizardButton a_Button, bool a_Enable)
{
    if (!a_Wizard)
        return;
    if (QAbstractButton* button = a_Wizard->button(a_Button))
        button->setEnabled(a_Enable);
}

// Counts UTF-16 units, taken after the part before the line break is gone.
constexpr int kToolTipChars = 79;

} // namespace

void ShowWindowIfHidden(QWidget* a_Window)
{
    // isHidden() looks at the window's own state; isVisible() would be false for a shown child of
    // a hidden parent and call for a needless show().
    if (a_Window && a_Window->isHidden())
        a_Window->show();
}

void HideWindowIfVisible(QWidget* a_Window)
{
    if (a_Window && !a_Window->isHidden())
        a_Window->hide();
}

void ShowOrHideWindow(QWidget* a_Window, bool a_Show)
{
    if (a_Show)
        ShowWindowIfHidden(a_Window);
    else
        HideWindowIfVisible(a_Window);
}

bool IsWindowShown(const QWidget* a_Window)
{
    return a_Window && !a_Window->isHidden();
}

void EnableChildWindows(QWidget* a_Window, bool a_Enable)
{
    if (!a_Window)
        return;
    // Grandchildren are not touched themselves, but Qt disables them along with their parent.
    for (QWidget* child : a_Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(a_Enable);
}

void EnableWizardBack(QWizard* a_Wizard, bool a_Enable)
{
    EnableWizardButton(a_Wizard, QWizard::BackButton, a_Enable);
}

void EnableWizardNext(QWizard* a_Wizard, bool a_Enable)
{
    EnableWizardButton(a_Wizard, QWizard::NextButton, a_Enable);
}

void EnableWizardFinish(QWizard* a_Wizard, bool a_Enable)
{
    EnableWizardButton(a_Wizard, QWizard::FinishButton, a_Enable);
}

void CreateChildDialog(QWidget* a_Dialog, QWidget* a_Parent)
{
    if (!a_Dialog || !a_Parent)
        return;
    // Qt::Widget drops the window flags, making the dialog an embedded child. setParent() also
    // hides it, so it needs a show() afterwards.
    a_Dialog->setParent(a_Parent, Qt::Widget);
    // Client rectangle as left, top, right, bottom with right and bottom exclusive.
    const int left = 0;
    const int top = 0;
    const int right = a_Parent->width();
    const int bottom = a_Parent->height();
    // A parent of 200 by 100 gives position 1, 20 and size 198 by 79.
    a_Dialog->setGeometry(left + 1, top + 20, right - 1 - (left + 1), bottom - 1 - (top + 20));
}

QString GetWindowTextString(const QWidget* a_Window)
{
    if (!a_Window)
        return QString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(a_Window))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(a_Window))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(a_Window))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(a_Window))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(a_Window))
        return group->title();
    return a_Window->windowTitle();
}

void SetWindowTextString(QWidget* a_Window, const QString& a_Text)
{
    if (!a_Window)
        return;
    // A combo that is not editable can only select: findText() matches with case, and a text it
    // does not list gives -1, which clears the selection.
    if (auto* edit = qobject_cast<QLineEdit*>(a_Window))
        edit->setText(a_Text);
    else if (auto* combo = qobject_cast<QComboBox*>(a_Window))
        combo->isEditable() ? combo->setEditText(a_Text) : combo->setCurrentIndex(combo->findText(a_Text));
    else if (auto* label = qobject_cast<QLabel*>(a_Window))
        label->setText(a_Text);
    else if (auto* button = qobject_cast<QAbstractButton*>(a_Window))
        button->setText(a_Text);
    else if (auto* group = qobject_cast<QGroupBox*>(a_Window))
        group->setTitle(a_Text);
    else
        a_Window->setWindowTitle(a_Text);
}

void SetTextIfEmpty(QWidget* a_Window, const QString& a_Text)
{
    if (a_Window && IsWindowTextEmpty(a_Window))
        SetWindowTextString(a_Window, a_Text);
}

bool IsWindowTextEmpty(const QWidget* a_Window)
{
    return GetWindowTextString(a_Window).isEmpty();
}

int GetWindowNumber(const QWidget* a_Window)
{
    // A null window reads as an empty text and so gives 0 too.
    return StringToIntOr(GetWindowTextString(a_Window), 0);
}

void SetWindowTextFromResource(QWidget* a_Window, UINT a_StringId)
{
    SetWindowTextString(a_Window, DesignerString(a_StringId));
}

bool IsEnterOrEscKey(const QEvent* a_Event)
{
    // The type is tested before the cast, which is valid only for key events.
    if (!a_Event || a_Event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(a_Event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

void SetNumEditRange(CNumEdit* a_Edit, CNumSpinButton* a_Spin, qint64 a_Lower, qint64 a_Upper, quint32 a_Mode)
{
    if (a_Upper == 4294967295LL)
        a_Upper = 4294967294LL;
    if (a_Lower == -2147483648LL)
        a_Lower = -2147483647LL;
    if (a_Edit) {
        a_Edit->SetMode(a_Mode);
        a_Edit->SetMin(a_Lower);
        a_Edit->SetMax(a_Upper);
    }
    if (a_Spin) {
        a_Spin->SetBase(a_Mode == DataModeOct ? 8 : 10);
        // The casts keep the low 32 bits, so an upper bound of 4294967294 becomes -2 here.
        a_Spin->SetRange32(static_cast<qint32>(a_Lower), static_cast<qint32>(a_Upper));
    }
}

void UpdateUIIfProject(QAction* a_Action)
{
    if (a_Action)
        a_Action->setEnabled(GetActiveProject() != nullptr);
}

void UpdateUIIfNoProject(QAction* a_Action)
{
    if (a_Action)
        a_Action->setEnabled(GetActiveProject() == nullptr);
}

void ChooseFolder(const QString& a_Title, QWidget* a_Owner, QString& a_Path)
{
    // The dialog answers an empty string on cancel, which must not overwrite the path.
    const QString chosen = QFileDialog::getExistingDirectory(a_Owner, a_Title, a_Path, QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        a_Path = chosen;
}

QString ToolTipTextFromResource(UINT a_StringId)
{
    const QString text = DesignerString(a_StringId);
    const qsizetype newline = text.indexOf(u'\n');
    // Without a line break indexOf() gives -1 and the whole text is used; "Open\nOpen a file"
    // gives "Open a file".
    return (newline < 0 ? text : text.mid(newline + 1)).left(kToolTipChars);
}
