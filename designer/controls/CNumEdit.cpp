/*
 * Keeps a line edit to one number in the current mode while the user types. keyPressEvent() drops
 * unsuitable keys and sends the rest through CheckedEdit(), which calls CheckEditedText() once the
 * text has changed. That tests the inserted characters first and then the whole number with
 * CheckText(). The lower bound waits for CorrectOnFocusLoss(), since a half-typed number may still
 * be too small.
 */
#include "CNumEdit.h"

#include "DataModeText.h"
#include "DesignerStrings.h"
#include "EditChange.h"
#include "MessageSink.h"

#include <QKeyEvent>


namespace {

// Indexed by the mode number, so the order must follow the modes.
const QString kAllowedByMode[] = {
    QStringLiteral("01234567"),
    QStringLiteral("0123456789"),
    QStringLiteral("0123456789abcdefABCDEF"),
    QStringLiteral("-0123456789"),
};

QString UpperHexLetters(QString a_Text)
{
    for (QChar& c : a_Text) {
        if (c >= u'a' && c <= u'f')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return a_Text;
}

} // namespace

CNumEdit::CNumEdit(QWidget* a_Parent)
    : CCheckedLineEdit(a_Parent)
{
}

void CNumEdit::SetMode(quint32 a_Mode)
{
    // The shown text is not converted, so the mode has to be set before the value is.
    m_Mode = a_Mode;
    if (a_Mode < std::size(kAllowedByMode))
        m_AllowedChars = kAllowedByMode[a_Mode];
}

qint64 CNumEdit::SetValue(qint64 a_Value)
{
    // With bounds 10 to 100 and a default of 0, a value of 500 shows 10. The lower bound is
    // applied last.
    qint64 fallback = m_Default;
    if (fallback > m_Max)
        fallback = m_Max;
    if (fallback < m_Min)
        fallback = m_Min;
    if (a_Value > m_Max || a_Value < m_Min)
        a_Value = fallback;
    setText(FormatValue(a_Value));
    return a_Value;
}

qint64 CNumEdit::GetValue() const
{
    return TextToValue(text());
}

void CNumEdit::Step(qint32 a_Delta)
{
    // Added in 64 bits. A result outside the bounds leaves the text alone, whereas SetValue()
    // would jump to the fallback.
    const qint64 value = GetValue() + a_Delta;
    if (value >= m_Min && value <= m_Max)
        SetValue(value);
}

qint64 CNumEdit::TextToValue(const QString& a_Text) const
{
    return a_Text.isEmpty() ? m_Min : ParseByDataMode(a_Text, m_Mode);
}

QString CNumEdit::FormatValue(qint64 a_Value) const
{
    return FormatByDataMode(a_Value, m_Mode);
}

bool CNumEdit::CheckText(const QString& a_Text) const
{
    // Octal allows one leading zero, so "07" passes and "007" does not; the other modes refuse
    // "05" but take a lone "0".
    if (a_Text.startsWith(u'0') && a_Text.size() > 1) {
        if (m_Mode == DataModeOct) {
            if (a_Text.startsWith(QLatin1String("00")) && a_Text.size() >= 3)
                return false;
        } else if (!a_Text.startsWith(QLatin1String("0H"))) {
            return false;
        }
    } else if (a_Text.startsWith(QLatin1String("-0"))) {
        return false;
    }
    if (a_Text.indexOf(u'-', 1) >= 0)
        return false;
    const qsizetype h = a_Text.indexOf(u'H');
    if (h >= 0 && h != a_Text.size() - 1)
        return false;

    // Only the upper bound is tested: with a lower bound of 10, typing "25" has to pass through
    // "2".
    if (TextToValue(a_Text) <= m_Max)
        return true;
    const QString text = QStringLiteral("%1 ( %2-%3 )")
                             .arg(DesignerString(IDS_INPUT_OUT_OF_RANGE), FormatValue(m_Min), FormatValue(m_Max));
    ShowMessage(text, MsgButtons::Ok, MsgIcon::None, DesignerString(IDS_INPUT_OUT_OF_RANGE_CAPTION));
    return false;
}

bool CNumEdit::IsDroppedKeystroke(const QKeyEvent* a_Event) const
{
    if (IsEditingKey(a_Event))
        return false;
    return IsControlCharacter(a_Event) || !IsAllowed(a_Event->text());
}

bool CNumEdit::IsAllowed(const QString& a_Inserted) const
{
    for (QChar c : a_Inserted) {
        if (!m_AllowedChars.contains(c))
            return false;
    }
    return true;
}

void CNumEdit::CheckEditedText(const EditState& a_Before)
{
    // Only what was inserted is judged, so a deletion passes this test.
    if (!IsAllowed(InsertedText(a_Before.m_Text, text()))) {
        RestoreState(a_Before);
        return;
    }
    const QString upper = UpperHexLetters(text());
    if (CheckText(upper)) {
        if (upper != text()) {
            // setText() moves the caret to the end, so the capitals are written through a saved
            // state that keeps caret and selection.
            EditState state = CurrentState();
            state.m_Text = upper;
            RestoreState(state);
        }
        return;
    }
    // With an upper bound of 255, typing 6 after "25" brings back "25", selected so that the next
    // digit replaces it.
    setText(a_Before.m_Text);
    selectAll();
    setFocus();
}

void CNumEdit::keyPressEvent(QKeyEvent* a_Event)
{
    if (IsDialogKey(a_Event)) {
        // Enter may close the dialog: nothing of the edit is touched afterwards.
        QLineEdit::keyPressEvent(a_Event);
        return;
    }
    if (IsDroppedKeystroke(a_Event)) {
        a_Event->accept();
        return;
    }
    CheckedEdit([&] { QLineEdit::keyPressEvent(a_Event); });
}

void CNumEdit::CorrectOnFocusLoss()
{
    if (text().isEmpty() && m_Min != m_Max)
        setText(FormatValue(m_Min));
    // A lone minus passes CheckText() as the start of a number, so it is turned into a value here,
    // before the lower bound is applied.
    if (text() == QLatin1String("-"))
        setText(FormatValue(TextToValue(text())));
    if (TextToValue(text()) < m_Min)
        setText(FormatValue(m_Min));
}
