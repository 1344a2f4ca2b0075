#pragma once

#include "CAddrPropDlg.h"
#include "CPositionPropDlg.h"
#include "CPropPanel.h"

class CDisableComboBox;
class CRegisterEdit;
class CRegisterGE;
class QCheckBox;
class QComboBox;

// The numeric register's panel: data type, digits, data width, leading zeros,
// reverse, size and alignment of the number, and whether the operator may
// enter it (grade, input limits, scaling); the address (its length follows
// the data width) and the position. The digits, width and limits are kept
// consistent with the data type by the rules below; binding the panel only
// shows the register, the rules write into it only on a user's change.
class CRegisterPropDlg : public CPropPanel
{
    Q_OBJECT

public:
    explicit CRegisterPropDlg(QWidget* a_pParent = nullptr);

    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;
    void UpdatePosition() override { m_pPosition->UpdateFromElement(); }

    // Most digits (integer plus decimals) for a data type and width.
    static int MaxDigits(quint32 a_Type, quint32 a_Width);
    // The width a register of the type has: the floating types fix theirs,
    // and only double precision has four words.
    static quint32 WidthForType(quint32 a_Type, quint32 a_Width);

    QComboBox* TypeCombo() const { return m_pType; }
    CDisableComboBox* DigitsCombo() const { return m_pDigits; }
    CDisableComboBox* DecimalsCombo() const { return m_pDecimals; }
    QComboBox* WidthCombo() const { return m_pWidth; }
    QComboBox* SizeCombo() const { return m_pSize; }
    QComboBox* AlignCombo() const { return m_pAlign; }
    QComboBox* GradeCombo() const { return m_pGrade; }
    QCheckBox* FillZeroCheck() const { return m_pFillZero; }
    QCheckBox* ReverseCheck() const { return m_pReverse; }
    QCheckBox* InputCheck() const { return m_pInput; }
    QCheckBox* KeepLevelCheck() const { return m_pKeep; }
    QCheckBox* LimitsCheck() const { return m_pLimits; }
    QCheckBox* ScalingCheck() const { return m_pScaling; }
    CRegisterEdit* InputMinEdit() const { return m_pInMin; }
    CRegisterEdit* InputMaxEdit() const { return m_pInMax; }
    CRegisterEdit* ScaleMinEdit() const { return m_pScMin; }
    CRegisterEdit* ScaleMaxEdit() const { return m_pScMax; }
    CAddrPropDlg* AddrDlg() const { return m_pAddr; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }
    double InputLowest() const { return m_Input.m_Lowest; }
    double InputHighest() const { return m_Input.m_Highest; }

private:
    // One pair of limit edits with the range its values may take.
    struct CLimitPair
    {
        CRegisterEdit* m_pMin = nullptr;
        CRegisterEdit* m_pMax = nullptr;
        double* m_pLower = nullptr;
        double* m_pUpper = nullptr;
        double m_Lowest = 0;
        double m_Highest = 0;
        QString m_MinText;
        QString m_MaxText;
    };

    bool CanEdit() const { return m_pReg && !IsUpdating(); }
    quint32 SelectedType() const;
    quint32 SelectedWidth() const;
    bool IsFloatType() const;
    void EnableDigitItems();
    // a_Store: a user's change, the register takes what the rules force;
    // otherwise the controls only show it.
    void RunTypeRules(bool a_Store);
    void RunBounds(bool a_Store);
    void ClampPair(CLimitPair& a_Pair, bool a_Cut);
    void StoreDigits(int a_Digits, int a_Decimals);
    void LeaveLimit(CLimitPair& a_Pair, bool a_Max, bool a_CutDecimals);
    void OnTypeChosen(int a_Index);
    void OnWidthChosen(int a_Index);
    void OnDigitsChosen(int a_Index);
    void OnDecimalsChosen(int a_Index);
    void OnSizeChosen(int a_Index);
    void OnReverseClicked(bool a_Checked);
    void OnFillZeroClicked(bool a_Checked);
    void OnInputClicked(bool a_Checked);
    void OnLimitsClicked(bool a_Checked);
    void OnScalingClicked(bool a_Checked);

    CRegisterGE* m_pReg = nullptr;
    QComboBox* m_pType = nullptr;
    CDisableComboBox* m_pDigits = nullptr;
    CDisableComboBox* m_pDecimals = nullptr;
    QComboBox* m_pWidth = nullptr;
    QComboBox* m_pSize = nullptr;
    QCheckBox* m_pFillZero = nullptr;
    QCheckBox* m_pReverse = nullptr;
    QComboBox* m_pAlign = nullptr;
    QCheckBox* m_pInput = nullptr;
    QComboBox* m_pGrade = nullptr;
    QCheckBox* m_pKeep = nullptr;
    QCheckBox* m_pLimits = nullptr;
    CRegisterEdit* m_pInMin = nullptr;
    CRegisterEdit* m_pInMax = nullptr;
    QCheckBox* m_pScaling = nullptr;
    CRegisterEdit* m_pScMin = nullptr;
    CRegisterEdit* m_pScMax = nullptr;
    CAddrPropDlg* m_pAddr = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
    CLimitPair m_Input;
    CLimitPair m_Scale;
};
