#pragma once

#include "CCheckedLineEdit.h"

// A text box for one whole number in one of the four data modes (0 octal, 1 decimal,
// 2 hexadecimal, 3 signed decimal) with a lower bound, an upper bound and a fallback
// value. Every edit is checked as it happens, typed, pasted or dropped: characters the
// mode does not allow are dropped, a malformed number or one above the upper bound
// puts the previous text back, fully selected (the latter with a range message), and a
// value below the lower bound is corrected when the field loses the focus.
//
// Owners hear of the user's edits through textEdited() and of the focus loss through
// focusLost(), which comes after the correction, so the value read then is within the
// bounds (editingFinished() comes before it and may still see the uncorrected text).
class CNumEdit : public CCheckedLineEdit
{
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* a_Parent = nullptr);

    void SetMode(quint32 a_Mode);
    quint32 GetMode() const { return m_Mode; }
    void SetMax(qint64 a_Max) { m_Max = a_Max; }
    qint64 GetMax() const { return m_Max; }
    void SetMin(qint64 a_Min) { m_Min = a_Min; }
    qint64 GetMin() const { return m_Min; }
    void SetDefault(qint64 a_Default) { m_Default = a_Default; }

    // Shows the value, or the fallback value (itself kept within the bounds) when the
    // value lies outside them; answers the value shown.
    qint64 SetValue(qint64 a_Value);
    qint64 GetValue() const;
    // Adds the delta when the result stays within the bounds.
    void Step(qint32 a_Delta);

    // An empty text is the lower bound.
    qint64 TextToValue(const QString& a_Text) const;
    QString FormatValue(qint64 a_Value) const;
    // True when an (upper-case) entry may stand; a value above the upper bound also
    // shows the range message.
    bool CheckText(const QString& a_Text) const;

protected:
    void keyPressEvent(QKeyEvent* a_Event) override;
    void CheckEditedText(const EditState& a_Before) override;
    void CorrectOnFocusLoss() override;

private:
    bool IsDroppedKeystroke(const QKeyEvent* a_Event) const;
    bool IsAllowed(const QString& a_Inserted) const;

    quint32 m_Mode = 1;
    QString m_AllowedChars = QStringLiteral("0123456789");
    qint64 m_Max = 0;
    qint64 m_Min = 0;
    qint64 m_Default = 0;
};
