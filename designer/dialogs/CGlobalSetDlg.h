#pragma once

#include "CAddr.h"

#include <QDialog>
#include <QString>

#include <array>

class CAddrPropDlg;
class CRegisterEdit;
class CSysParam;
class CWX700Doc;
class QCheckBox;
class QComboBox;
class QRadioButton;

// Edits the project's system parameters: start and password frames, screen
// saver, wake-up password level, buzzer, word order, focus display, the PLC
// control options with their control address and the eight level passwords.
// OK writes everything back and marks the document modified; Cancel asks
// first and writes nothing.
class CGlobalSetDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPasswordCount = 8;
    static constexpr qint64 kMaxPassword = 999999999;

    CGlobalSetDlg(CWX700Doc& a_Doc, QWidget* a_pParent = nullptr);

    void accept() override;
    void reject() override;

    // The controls, for tests and the enable rules.
    QComboBox* StartFrameCombo() const { return m_pStartFrame; }
    QComboBox* PasswordFrameCombo() const { return m_pPasswordFrame; }
    QComboBox* SaverTimeCombo() const { return m_pSaverTime; }
    QComboBox* SaverFrameCombo() const { return m_pSaverFrame; }
    QRadioButton* ShowFrameRadio() const { return m_pShowFrame; }
    QRadioButton* BacklightOnlyRadio() const { return m_pBacklightOnly; }
    QCheckBox* PasswordOnWakeCheck() const { return m_pPasswordOnWake; }
    QComboBox* LevelCombo() const { return m_pLevel; }
    QCheckBox* BuzzerMutedCheck() const { return m_pBuzzerMuted; }
    QCheckBox* SwapWordsCheck() const { return m_pSwapWords; }
    QComboBox* FocusCombo() const { return m_pFocus; }
    QCheckBox* SwitchFrameCheck() const { return m_pSwitchFrame; }
    QCheckBox* ReportFrameCheck() const { return m_pReportFrame; }
    CAddrPropDlg* AddrEditor() const { return m_pAddrEditor; }
    CRegisterEdit* PasswordEdit(int a_Level) const { return m_Passwords[size_t(a_Level)]; }

private:
    void CreateControls();
    QWidget* CreatePanelGroup();
    QWidget* CreatePlcGroup();
    QWidget* CreatePasswordGroup();
    void FillFrameLists();
    void Load(const CSysParam& a_Param);
    void Save(CSysParam& a_Param) const;
    // The passwords as entered; false when one is empty or out of range.
    bool ReadPasswords(std::array<quint32, kPasswordCount>& a_Values) const;
    void UpdateEnables();
    void UpdateCaptions();

    CWX700Doc& m_Doc;
    CAddr m_ControlAddr;
    QString m_SwitchCaption;
    QString m_ReportCaption;

    QComboBox* m_pStartFrame = nullptr;
    QComboBox* m_pPasswordFrame = nullptr;
    QComboBox* m_pSaverTime = nullptr;
    QRadioButton* m_pShowFrame = nullptr;
    QRadioButton* m_pBacklightOnly = nullptr;
    QComboBox* m_pSaverFrame = nullptr;
    QCheckBox* m_pPasswordOnWake = nullptr;
    QComboBox* m_pLevel = nullptr;
    QCheckBox* m_pBuzzerMuted = nullptr;
    QCheckBox* m_pSwapWords = nullptr;
    QComboBox* m_pFocus = nullptr;
    QCheckBox* m_pSwitchFrame = nullptr;
    QCheckBox* m_pReportFrame = nullptr;
    CAddrPropDlg* m_pAddrEditor = nullptr;
    std::array<CRegisterEdit*, kPasswordCount> m_Passwords{};
};
