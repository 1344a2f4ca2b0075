#pragma once

#include "CPropDlgBase.h"

class CNumEdit;
class CWordSet;
class QCheckBox;
class QComboBox;
class QLabel;

// Edits a function key's word action: the mode (set a constant, add or
// subtract with a limit, count up or down while held, set on entering or
// leaving the frame, add or count with wrap-around), its value and limit,
// and for the counting modes the delay before repeating, the repeat speed
// and whether the first step comes at once. Only what the mode uses is
// shown, with the mode's own captions.
class CWordSetPropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    static constexpr int kModeCount = 9;

    explicit CWordSetPropDlg(QWidget* a_pParent = nullptr);

    void SetWordSet(CWordSet* a_pWordSet);
    void ClearWordSet() { m_pWordSet = nullptr; }

    void UpdateFromElement() override;

    QComboBox* ModeCombo() const { return m_pMode; }
    QLabel* ValueLabel() const { return m_pValueLabel; }
    CNumEdit* ValueEdit() const { return m_pValue; }
    QLabel* LimitLabel() const { return m_pLimitLabel; }
    CNumEdit* LimitEdit() const { return m_pLimit; }
    QComboBox* DelayCombo() const { return m_pDelay; }
    QComboBox* SpeedCombo() const { return m_pSpeed; }
    QCheckBox* ImmediateCheck() const { return m_pImmediate; }

private:
    bool CanEdit() const { return m_pWordSet && !IsUpdating() && !m_bSettingValue; }
    // Shows the controls and captions of the mode.
    void ShowMode(int a_Mode);
    void OnModeChosen(int a_Index);
    void OnNumberEdited(CNumEdit* a_pEdit);
    void OnTimeChosen(QComboBox* a_pCombo, int a_Index);
    void OnImmediateClicked(bool a_Checked);

    CWordSet* m_pWordSet = nullptr;
    bool m_bSettingValue = false;
    QComboBox* m_pMode = nullptr;
    QLabel* m_pValueLabel = nullptr;
    CNumEdit* m_pValue = nullptr;
    QWidget* m_pLimitRow = nullptr;
    QLabel* m_pLimitLabel = nullptr;
    CNumEdit* m_pLimit = nullptr;
    QWidget* m_pDelayRow = nullptr;
    QComboBox* m_pDelay = nullptr;
    QWidget* m_pSpeedRow = nullptr;
    QComboBox* m_pSpeed = nullptr;
    QCheckBox* m_pImmediate = nullptr;
};
