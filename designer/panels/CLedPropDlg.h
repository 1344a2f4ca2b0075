/*
 * Declares the panel that edits one lamp through a plain pointer it does not own. SetElement binds
 * a lamp, the private handlers write the user's changes into it, and ClearPanel unbinds it. The
 * sub-dialogs point at the same lamp, so the panel must be cleared or rebound before that lamp is
 * destroyed.
 */
#pragma once

#include "CAddrPropDlg.h"
#include "CPositionPropDlg.h"
#include "CPropPanel.h"

class CLedGE;
class QCheckBox;
class QComboBox;

// The lamp's panel: shape, size, negative logic, flashing with its condition
// and period (shown only while flashing is on), the bit address and the
// position.
class CLedPropDlg : public CPropPanel
{
    Q_OBJECT

public:
    explicit CLedPropDlg(QWidget* a_pParent = nullptr);

    // A lamp, or none.
    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;
    // Reloads the coordinates alone, so the other controls stay as they are when only the position
    // has changed.
    void UpdatePosition() override { m_pPosition->UpdateFromElement(); }

    QComboBox* ShapeCombo() const { return m_pShape; }
    QComboBox* SizeCombo() const { return m_pSize; }
    QCheckBox* NegativeCheck() const { return m_pNegative; }
    QCheckBox* FlashCheck() const { return m_pFlash; }
    QComboBox* FlashConditionCombo() const { return m_pCondition; }
    CNumEdit* PeriodEdit() const { return m_pPeriod; }
    CAddrPropDlg* AddrDlg() const { return m_pAddr; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }

private:
    // False without a lamp and while UpdateFromElement loads the controls, so a handler that
    // passes this test may use m_pLed without checking it.
    bool CanEdit() const { return m_pLed && !IsUpdating(); }
    void ShowFlashControls();
    void OnShapeChosen(int a_Index);
    void OnSizeChosen(int a_Index);
    void OnNegativeClicked(bool a_Checked);
    void OnFlashClicked(bool a_Checked);
    void OnConditionChosen(int a_Index);
    void OnPeriodEdited();

    CLedGE* m_pLed = nullptr;
    // Set only around the SetValue call that loads the period field.
    bool m_bSettingValue = false;
    QComboBox* m_pShape = nullptr;
    QComboBox* m_pSize = nullptr;
    QCheckBox* m_pNegative = nullptr;
    QCheckBox* m_pFlash = nullptr;
    // The whole row with its combo, shown or hidden according to the flash check box.
    QWidget* m_pConditionRow = nullptr;
    QComboBox* m_pCondition = nullptr;
    QWidget* m_pPeriodRow = nullptr;
    CNumEdit* m_pPeriod = nullptr;
    CAddrPropDlg* m_pAddr = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
};
