#pragma once

#include "CCheckedLineEdit.h"

// A text box for a signed decimal number with at most a given number of decimals, or,
// with the digits-only flag, for digits alone. Typed characters are taken one by one
// by the rules of the caret's place; pasted or dropped text must leave a well-formed
// entry. Deleting always passes. Owners read the text when the focus leaves (focusLost()).
class CRegisterEdit : public CCheckedLineEdit
{
    Q_OBJECT

public:
    explicit CRegisterEdit(QWidget* a_Parent = nullptr);

    // Most digits after the decimal point; 0 forbids the point.
    void SetMaxDecimals(int a_MaxDecimals) { m_MaxDecimals = a_MaxDecimals; }
    int GetMaxDecimals() const { return m_MaxDecimals; }
    // Only digits: no sign, no point.
    void SetDigitsOnly(bool a_DigitsOnly) { m_DigitsOnly = a_DigitsOnly; }
    bool IsDigitsOnly() const { return m_DigitsOnly; }

protected:
    void keyPressEvent(QKeyEvent* a_Event) override;
    void CheckEditedText(const EditState& a_Before) override;

private:
    // Whether the character may be typed at the caret into m_Text.
    bool AcceptsChar(QChar a_Char, int a_Caret) const;
    bool IsWellFormed(const QString& a_Text) const;

    int m_MaxDecimals = 10;
    QString m_Text = QStringLiteral("0");  // the text before the keystroke, less the selection
    bool m_DigitsOnly = false;
};
