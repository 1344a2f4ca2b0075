#include "CCheckedLineEdit.h"

#include "EditChange.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

CCheckedLineEdit::CCheckedLineEdit(QWidget* a_Parent)
    : QLineEdit(a_Parent)
{
}

CCheckedLineEdit::EditState CCheckedLineEdit::CurrentState() const
{
    return EditState{text(), cursorPosition(), selectionStart(), selectionLength()};
}

void CCheckedLineEdit::RestoreState(const EditState& a_State)
{
    setText(a_State.m_Text);
    if (a_State.m_SelectionStart < 0) {
        setCursorPosition(a_State.m_Cursor);
    } else if (a_State.m_Cursor == a_State.m_SelectionStart) {
        setSelection(a_State.m_SelectionStart + a_State.m_SelectionLength, -a_State.m_SelectionLength);
    } else {
        setSelection(a_State.m_SelectionStart, a_State.m_SelectionLength);
    }
}

void CCheckedLineEdit::CheckedEdit(const std::function<void()>& a_Edit)
{
    const CCheckedEditSignals heldBack(this);
    const EditState before = CurrentState();
    a_Edit();
    if (text() != before.m_Text)
        CheckEditedText(before);
}

void CCheckedLineEdit::inputMethodEvent(QInputMethodEvent* a_Event)
{
    CheckedEdit([&] { QLineEdit::inputMethodEvent(a_Event); });
}

void CCheckedLineEdit::dropEvent(QDropEvent* a_Event)
{
    CheckedEdit([&] { QLineEdit::dropEvent(a_Event); });
}

void CCheckedLineEdit::contextMenuEvent(QContextMenuEvent* a_Event)
{
    // The standard menu runs modally here, so that what its command does to the text is
    // checked as one edit.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    CheckedEdit([&] { menu->exec(a_Event->globalPos()); });
}

void CCheckedLineEdit::mouseReleaseEvent(QMouseEvent* a_Event)
{
    // A middle click pastes the selection clipboard.
    CheckedEdit([&] { QLineEdit::mouseReleaseEvent(a_Event); });
}

void CCheckedLineEdit::focusOutEvent(QFocusEvent* a_Event)
{
    QLineEdit::focusOutEvent(a_Event);
    // A menu opening over the field takes the keyboard only while it is open.
    if (a_Event->reason() == Qt::PopupFocusReason)
        return;
    CommitEntry();
}

void CCheckedLineEdit::CommitEntry()
{
    CorrectOnFocusLoss();
    emit focusLost();
}
