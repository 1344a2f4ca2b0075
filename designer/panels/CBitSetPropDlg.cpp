/*
 * Shows the mode of the bound bit action in one combo box and writes a choice straight back into
 * it. The binding is a bare pointer that the panel never deletes, so ClearBitSet has to run before
 * the bit action goes away.
 */
#include "CBitSetPropDlg.h"

#include "CBitSet.h"
#include "CPanelForm.h"
#include "ComboUtils.h"

#include <QComboBox>

CBitSetPropDlg::CBitSetPropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    CPanelForm form(this, QStringLiteral("位设定"));
    form.Row(QStringLiteral("设定方式:"));
    // An entry's position is the stored mode number: choosing "取反", the third entry, stores 2.
    // Reordering the entries would change what saved modes mean.
    m_pMode = form.Combo({QStringLiteral("设定为ON"), QStringLiteral("设定为OFF"), QStringLiteral("取反"),
                          QStringLiteral("复位开关"), QStringLiteral("进入画面设为ON"),
                          QStringLiteral("离开画面设为ON"), QStringLiteral("进入画面设为OFF"),
                          QStringLiteral("离开画面设为OFF")});
    form.Finish();
    connect(m_pMode, &QComboBox::activated, this, &CBitSetPropDlg::OnModeChosen);
}

void CBitSetPropDlg::SetBitSet(CBitSet* a_pBitSet)
{
    m_pBitSet = a_pBitSet;
    UpdateFromElement();
}

// A mode outside the list (a damaged file) shows the first and stays as
// stored until the user chooses one.
void CBitSetPropDlg::UpdateFromElement()
{
    if (!m_pBitSet)
        return;
    const CUpdating updating(*this);
    SelectComboIndex(m_pMode, int(m_pBitSet->GetMode()));
}

void CBitSetPropDlg::OnModeChosen(int a_Index)
{
    if (!m_pBitSet || IsUpdating() || m_pBitSet->GetMode() == UINT(a_Index))
        return;
    m_pBitSet->SetMode(UINT(a_Index));
    MarkModified();
}
