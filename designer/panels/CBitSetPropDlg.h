#pragma once

#include "CPropDlgBase.h"

class CBitSet;
class QComboBox;

// Edits a function key's bit action: set, reset, toggle, momentary, or set
// or reset on entering or leaving the frame.
class CBitSetPropDlg : public CPropDlgBase
{
    Q_OBJECT

public:
    explicit CBitSetPropDlg(QWidget* a_pParent = nullptr);

    void SetBitSet(CBitSet* a_pBitSet);
    void ClearBitSet() { m_pBitSet = nullptr; }

    void UpdateFromElement() override;

    QComboBox* ModeCombo() const { return m_pMode; }

private:
    void OnModeChosen(int a_Index);

    CBitSet* m_pBitSet = nullptr;
    QComboBox* m_pMode = nullptr;
};
