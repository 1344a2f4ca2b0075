#pragma once

#include "CEventDefineItem.h"

#include <QDialog>
#include <QString>

class CAddrPropDlg;
class CRegisterEdit;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;

// Edits one event (alarm) definition: a bit that turns on or off, or a word
// compared with a value or a range; the buzzer time and the message. OK
// refuses an empty or over-long message and numbers outside their ranges.
class CEventAlarmSetDlg : public QDialog
{
    Q_OBJECT

public:
    // Comparisons of a word value, in the order of the list (flags bits 1-3).
    enum Comparison : quint32 { Less = 0, Greater = 1, Equal = 2, NotEqual = 3, AtLeast = 4, AtMost = 5 };
    static constexpr int kMaxMessageChars = 1024;
    static constexpr qint64 kMaxBuzzerSeconds = 10;

    // a_EnglishOnly: the events are shown in the 8-dot font, which has only
    // English characters, so the message takes no other character.
    explicit CEventAlarmSetDlg(bool a_EnglishOnly, QWidget* a_pParent = nullptr);

    void LoadFromItem(const CEventDefineItem& a_Item);
    void SaveToItem(CEventDefineItem& a_Item) const;

    void accept() override;

    QComboBox* AddrTypeCombo() const { return m_pAddrType; }
    CAddrPropDlg* AddrEditor() const { return m_pAddrEditor; }
    QRadioButton* OnRadio() const { return m_pOn; }
    QRadioButton* OffRadio() const { return m_pOff; }
    QComboBox* ComparisonCombo() const { return m_pComparison; }
    CRegisterEdit* ValueEdit() const { return m_pValue; }
    QCheckBox* RangeCheck() const { return m_pRange; }
    CRegisterEdit* LowerEdit() const { return m_pLower; }
    CRegisterEdit* UpperEdit() const { return m_pUpper; }
    QCheckBox* BuzzerCheck() const { return m_pBuzzer; }
    CRegisterEdit* SecondsEdit() const { return m_pSeconds; }
    QPlainTextEdit* MessageEdit() const { return m_pMessage; }

private:
    void CreateControls();
    QWidget* CreateTriggerGroup();
    QWidget* CreateWordGroup();
    CRegisterEdit* AddNumberEdit(bool a_DigitsOnly);
    void ShowItem();
    void ApplyEnableRules();
    void OnComparisonChosen(int a_Index);
    // Undoes a change of the message that the panel could not show or the
    // field does not take, keeping the caret where it was.
    void OnMessageChanged();
    void RememberMessageCaret();
    // The entries as numbers; false (told) when one is not accepted.
    bool ReadSeconds(quint32& a_Seconds) const;
    bool ReadMessage(QString& a_Message) const;
    bool ReadNumbers(qint32& a_Value, qint32& a_Lower, qint32& a_Upper) const;

    bool m_bEnglishOnly;
    CEventDefineItem m_Item;
    // The stored comparison code, kept when it names no entry of the list (6,
    // 7) until the user picks one.
    quint32 m_Comparison = Less;
    QString m_MessageText;
    int m_MessageAnchor = 0;
    int m_MessageCaret = 0;
    bool m_bRestoringMessage = false;

    QComboBox* m_pAddrType = nullptr;
    CAddrPropDlg* m_pAddrEditor = nullptr;
    QRadioButton* m_pOn = nullptr;
    QRadioButton* m_pOff = nullptr;
    QComboBox* m_pComparison = nullptr;
    CRegisterEdit* m_pValue = nullptr;
    QCheckBox* m_pRange = nullptr;
    CRegisterEdit* m_pLower = nullptr;
    CRegisterEdit* m_pUpper = nullptr;
    QCheckBox* m_pBuzzer = nullptr;
    CRegisterEdit* m_pSeconds = nullptr;
    QPlainTextEdit* m_pMessage = nullptr;
};
