#pragma once

#include "CAddrPropDlg.h"
#include "CBitSetPropDlg.h"
#include "CFocusPropDlg.h"
#include "CJumpFramePropDlg.h"
#include "CPositionPropDlg.h"
#include "CPropPanel.h"
#include "CWordSetPropDlg.h"

class CFunckeyGE;
class QCheckBox;
class QComboBox;
class QStackedWidget;

// The function key's panel: the panel key it answers, its action (a jump, a
// bit or a word action, each edited in its own sub-dialog, with the target
// address for bit and word actions), the password level, and how its
// picture shows (size, hand, hidden, reverse). For the keypad key the
// action's place shows its focus number and size instead, and the picture
// settings are locked. Binding the panel only shows the key: a key code the
// panel model lacks or a jump to a frame the project lacks shows no entry
// and stays as stored until the user chooses.
class CFunckeyPropDlg : public CPropPanel
{
    Q_OBJECT

public:
    explicit CFunckeyPropDlg(QWidget* a_pParent = nullptr);

    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;
    void UpdatePosition() override;

    QComboBox* KeyCombo() const { return m_pKey; }
    QComboBox* FunctionCombo() const { return m_pFunction; }
    QComboBox* LevelCombo() const { return m_pLevel; }
    QComboBox* SizeCombo() const { return m_pSize; }
    QCheckBox* HandCheck() const { return m_pHand; }
    QCheckBox* HiddenCheck() const { return m_pHidden; }
    QCheckBox* ReverseCheck() const { return m_pReverse; }
    QCheckBox* KeepLevelCheck() const { return m_pKeep; }
    CAddrPropDlg* AddrDlg() const { return m_pAddr; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }
    CJumpFramePropDlg* JumpDlg() const { return m_pJump; }
    CBitSetPropDlg* BitSetDlg() const { return m_pBitSet; }
    CWordSetPropDlg* WordSetDlg() const { return m_pWordSet; }
    CFocusPropDlg* FocusDlg() const { return m_pFocus; }

private:
    bool CanEdit() const { return m_pFunckey && !IsUpdating(); }
    // A change the canvas draws: the old and the new area are redrawn, and a
    // key grown past the screen's edge is moved back inside.
    template <class F>
    void Redraw(F a_Change);
    // The keypad key's focus settings, or the sub-dialog of the action.
    void ShowActionArea();
    void RunEnableRules();
    void RunHiddenRule();
    void OnKeyChosen(int a_Index);
    void OnFunctionChosen(int a_Index);
    void OnLevelChosen(int a_Index);
    void OnSizeChosen(int a_Index);
    void OnHandClicked(bool a_Checked);
    void OnHiddenClicked(bool a_Checked);
    void OnReverseClicked(bool a_Checked);
    void OnKeepLevelClicked(bool a_Checked);

    CFunckeyGE* m_pFunckey = nullptr;
    QComboBox* m_pKey = nullptr;
    QComboBox* m_pFunction = nullptr;
    QComboBox* m_pLevel = nullptr;
    QComboBox* m_pSize = nullptr;
    QCheckBox* m_pHand = nullptr;
    QCheckBox* m_pHidden = nullptr;
    QCheckBox* m_pReverse = nullptr;
    QCheckBox* m_pKeep = nullptr;
    QStackedWidget* m_pActionArea = nullptr;
    CJumpFramePropDlg* m_pJump = nullptr;
    CBitSetPropDlg* m_pBitSet = nullptr;
    CWordSetPropDlg* m_pWordSet = nullptr;
    CFocusPropDlg* m_pFocus = nullptr;
    CAddrPropDlg* m_pAddr = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
};
