#pragma once

#include "CAddrPropDlg.h"
#include "CPositionPropDlg.h"
#include "CPropPanel.h"

class CAsciiGE;
class CRegisterEdit;
class QCheckBox;
class QComboBox;

// The ASCII string's panel: font size, reverse display and the number of
// characters (at most as many as fit across the screen: 8, 6 and 8 dots per
// character at sizes 8, 12 and 16), the address of the registers that hold
// them (its length follows the count: two characters a word) and the
// position. Binding only shows the string.
class CAsciiPropDlg : public CPropPanel
{
    Q_OBJECT

public:
    explicit CAsciiPropDlg(QWidget* a_pParent = nullptr);

    // An ASCII string, or none.
    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;
    void UpdatePosition() override { m_pPosition->UpdateFromElement(); }

    // The most characters of the size that fit across the screen; at least 1.
    static quint32 MaxCharCount(quint32 a_Size);

    QComboBox* SizeCombo() const { return m_pSize; }
    QCheckBox* ReverseCheck() const { return m_pReverse; }
    CRegisterEdit* CountEdit() const { return m_pCount; }
    CAddrPropDlg* AddrDlg() const { return m_pAddr; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }

private:
    bool CanEdit() const { return m_pAscii && !IsUpdating(); }
    // Stores size and count (the string's width follows them) and gives the
    // address its length.
    void StoreSizeAndCount(quint32 a_Size, quint32 a_Count);
    void ShowCount(quint32 a_Count);
    void OnSizeChosen(int a_Index);
    void OnCountEdited();
    void OnCountLeft();
    void OnReverseClicked(bool a_Checked);

    CAsciiGE* m_pAscii = nullptr;
    QComboBox* m_pSize = nullptr;
    QCheckBox* m_pReverse = nullptr;
    CRegisterEdit* m_pCount = nullptr;
    CAddrPropDlg* m_pAddr = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
};
