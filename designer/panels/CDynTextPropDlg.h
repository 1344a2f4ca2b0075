#pragma once

#include "CAddrPropDlg.h"
#include "CStateGrid.h"
#include "CTextPropDlgBase.h"

class CDynamicText;

// The dynamic text's panel: the register's kind (bit or word address), the
// alignment, the font settings, the table of states (a value and the text
// shown while the register holds it), the address and the position.
//
// A state's value must lie within what the address holds (0..1 for a bit,
// 0..65535 for a word), and the states may hold no more distinct values than
// the image counts; an edit beyond either is refused with a message and the
// table keeps the old value. A state text is cut to the screen width.
class CDynTextPropDlg : public CTextPropDlgBase
{
    Q_OBJECT

public:
    explicit CDynTextPropDlg(QWidget* a_pParent = nullptr);

    // A dynamic text, or none.
    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;

    QComboBox* DataTypeCombo() const { return m_pDataType; }
    QComboBox* AlignCombo() const { return m_pAlign; }
    CStateGrid* Grid() const { return m_pGrid; }
    CAddrPropDlg* AddrDlg() const { return m_pAddr; }

protected:
    TextFont GetTextFont() const override;
    void SetTextFont(const TextFont& a_Font) override;
    bool HasNonEnglishText() const override;
    UINT NonEnglishQuestion() const override;
    bool IsWiderThanScreen() override;
    void CutToScreenWidth() override;
    void FilterForBuiltinFont() override;

private:
    void ShowStates();
    // 1 for a bit address, 65535 for a word address.
    qint64 HighestValue() const;
    void OnDataTypeChosen(int a_Index);
    void OnAlignChosen(int a_Index);
    // The grid's end of an edit.
    CStateGrid::Verdict OnEndEdit(int a_State, int a_Column, QString& a_Text);
    CStateGrid::Verdict EndValueEdit(int a_State, const QString& a_Text);
    void EndTextEdit(int a_State, QString& a_Text);

    CDynamicText* m_pDynamic = nullptr;
    QComboBox* m_pDataType = nullptr;
    QComboBox* m_pAlign = nullptr;
    CStateGrid* m_pGrid = nullptr;
    CAddrPropDlg* m_pAddr = nullptr;
};
