/*
 * Limits a line edit to an optional minus, digits and a limited number of decimals. A typed
 * character is judged beforehand by AcceptsChar(), at the caret; pastes, drops and editing keys
 * are made first and then judged as a whole by CheckEditedText(). Unfinished entries are let
 * through, so the text need not be a complete number.
 */
#include "CRegisterEdit.h"

#include "EditChange.h"

#include <QKeyEvent>

namespace {

bool IsDigit(QChar a_Char)
{
    return a_Char >= u'0' && a_Char <= u'9';
}

} // namespace

CRegisterEdit::CRegisterEdit(QWidget* a_Parent)
    : CCheckedLineEdit(a_Parent)
{
}

// Reads m_Text, which keyPressEvent() must fill first with the text as it is without the
// selection.
bool CRegisterEdit::AcceptsChar(QChar a_Char, int a_Caret) const
{
    const qsizetype point = m_Text.indexOf(u'.');
    // With two decimals allowed, "1.25" takes another digit at caret 1, before the point, but none
    // at caret 4.
    if (IsDigit(a_Char))
        return point < 0 || a_Caret <= point || m_Text.size() - point - 1 < m_MaxDecimals;
    if (m_DigitsOnly)
        return false;
    if (a_Char == u'-')
        return a_Caret == 0 && !m_Text.startsWith(u'-');
    if (a_Char == u'.') {
        // A point needs something other than the minus before it, so ".5" and "-.5" cannot be
        // typed.
        return m_MaxDecimals != 0 && point < 0 && a_Caret != 0
               && !(a_Caret == 1 && m_Text.startsWith(u'-'));
    }
    return false;
}

bool CRegisterEdit::IsWellFormed(const QString& a_Text) const
{
    qsizetype i = 0;
    if (!m_DigitsOnly && a_Text.startsWith(u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < a_Text.size() && IsDigit(a_Text[i]))
        ++i;
    // An empty text and a lone "-" end here and pass; "5." passes further down with no decimals.
    if (i == a_Text.size())
        return true;
    if (m_DigitsOnly || m_MaxDecimals == 0 || a_Text[i] != u'.' || i == digitsStart)
        return false;
    const qsizetype decimals = a_Text.size() - i - 1;
    for (qsizetype k = i + 1; k < a_Text.size(); ++k) {
        if (!IsDigit(a_Text[k]))
            return false;
    }
    return decimals <= m_MaxDecimals;
}

void CRegisterEdit::CheckEditedText(const EditState& a_Before)
{
    // Deleting always passes; what an edit inserts must leave a well-formed entry.
    if (!InsertedText(a_Before.m_Text, text()).isEmpty() && !IsWellFormed(text())) {
        setText(a_Before.m_Text);
        // Set after the text, because setText() puts the caret at the end.
        setCursorPosition(a_Before.m_Cursor);
    }
}

void CRegisterEdit::keyPressEvent(QKeyEvent* a_Event)
{
    if (IsDialogKey(a_Event)) {
        // Enter may close the dialog: nothing of the edit is touched afterwards.
        QLineEdit::keyPressEvent(a_Event);
        return;
    }
    if (IsEditingKey(a_Event)) {
        CheckedEdit([&] { QLineEdit::keyPressEvent(a_Event); });
        return;
    }
    const QString typed = a_Event->text();
    // A typed character replaces the selection: it is judged in the text
    // without it ("-" typed over a whole "-5" stands).
    m_Text = text();
    int caret = cursorPosition();
    if (hasSelectedText()) {
        // The caret may be at either end of the selection, but the character lands at its start.
        // With ".3" selected in "12.34", m_Text becomes "124" and the caret 2.
        caret = selectionStart();
        m_Text.remove(caret, selectedText().size());
    }
    if (IsControlCharacter(a_Event) || typed.size() != 1 || !AcceptsChar(typed[0], caret)) {
        a_Event->accept();
        return;
    }
    // Already judged, so it needs no CheckedEdit().
    QLineEdit::keyPressEvent(a_Event);
}
