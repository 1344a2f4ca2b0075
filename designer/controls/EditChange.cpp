/*
 * Works out what an edit added, sorts keystrokes into kinds, and holds a QLineEdit's signals back
 * during an edit. CCheckedEditSignals records text, caret and selection when built and compares
 * them when destroyed, so its scope has to enclose both the edit and any restoring of the old
 * text.
 */
#include "EditChange.h"

#include <QKeyEvent>
#include <QLineEdit>

QString InsertedText(const QString& a_Before, const QString& a_After)
{
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(a_Before.size(), a_After.size());
    while (prefix < shorter && a_Before[prefix] == a_After[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The limit keeps the suffix off characters the prefix already took: from "aa" to "aaa" the
    // prefix is 2, the suffix 0 and the answer one "a".
    while (suffix < shorter - prefix
           && a_Before[a_Before.size() - 1 - suffix] == a_After[a_After.size() - 1 - suffix])
        ++suffix;
    return a_After.mid(prefix, a_After.size() - prefix - suffix);
}

bool IsDialogKey(const QKeyEvent* a_Event)
{
    switch (a_Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool IsEditingKey(const QKeyEvent* a_Event)
{
    return a_Event->text().isEmpty() || a_Event->key() == Qt::Key_Backspace || a_Event->key() == Qt::Key_Delete;
}

bool IsControlCharacter(const QKeyEvent* a_Event)
{
    if (a_Event->text().isEmpty())
        return false;
    // Ctrl with Alt is how AltGr can arrive, and that types ordinary characters, so only the text
    // decides then.
    if ((a_Event->modifiers() & Qt::ControlModifier) && !(a_Event->modifiers() & Qt::AltModifier))
        return true;
    for (QChar c : a_Event->text()) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

CCheckedEditSignals::CCheckedEditSignals(QLineEdit* a_Edit)
    : m_pEdit(a_Edit)
    , m_Blocker(a_Edit)
    , m_Text(a_Edit->text())
    , m_Cursor(a_Edit->cursorPosition())
    , m_SelectionStart(a_Edit->selectionStart())
    , m_SelectionLength(a_Edit->selectionLength())
{
}

CCheckedEditSignals::~CCheckedEditSignals()
{
    // Unblocked first, or the signals emitted below would be swallowed too.
    m_Blocker.unblock();
    const QString text = m_pEdit->text();
    if (text != m_Text) {
        emit m_pEdit->textChanged(text);
        emit m_pEdit->textEdited(text);
    }
    if (m_pEdit->cursorPosition() != m_Cursor)
        emit m_pEdit->cursorPositionChanged(m_Cursor, m_pEdit->cursorPosition());
    if (m_pEdit->selectionStart() != m_SelectionStart || m_pEdit->selectionLength() != m_SelectionLength)
        emit m_pEdit->selectionChanged();
}
