#pragma once

#include <QLineEdit>

#include <functional>

// The base of the checked text boxes: every edit that does not come from a single
// typed character (a paste by key, menu or middle click, a drop, an input method's
// text) is made as one step and handed to CheckEditedText(), which keeps or undoes
// it. Owners hear only of the texts that stand, and of the focus loss through
// focusLost(), after the subclass's own correction of the text.
class CCheckedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CCheckedLineEdit(QWidget* a_Parent = nullptr);

    // Ends the entry as a focus loss does (correction, then focusLost()) while
    // the field keeps the focus: a save with the caret in the field stores
    // what leaving it would have stored.
    void CommitEntry();

signals:
    void focusLost();

protected:
    struct EditState
    {
        QString m_Text;
        int m_Cursor;
        int m_SelectionStart;
        int m_SelectionLength;
    };

    EditState CurrentState() const;
    // Puts back text, caret and selection (with the caret at the same end).
    void RestoreState(const EditState& a_State);

    // Makes the edit with the signals held back and, when it changed the text, lets
    // CheckEditedText() judge it.
    void CheckedEdit(const std::function<void()>& a_Edit);
    virtual void CheckEditedText(const EditState& a_Before) = 0;
    // Called when the focus really leaves (not for a menu opening over the field),
    // before focusLost().
    virtual void CorrectOnFocusLoss() {}

    void inputMethodEvent(QInputMethodEvent* a_Event) override;
    void dropEvent(QDropEvent* a_Event) override;
    void contextMenuEvent(QContextMenuEvent* a_Event) override;
    void mouseReleaseEvent(QMouseEvent* a_Event) override;
    void focusOutEvent(QFocusEvent* a_Event) override;
};
