/*
 * Binds the controls of a panel to the fields of one lamp, which is edited in place. SetElement
 * hands the lamp and its address to the two sub-dialogs and loads the controls, while ClearPanel
 * lets go of all of them. The handlers first ask CanEdit, then write the field. Shape and negative
 * logic end in NotifyElementChanged, the size goes through ChangeGeometry, and the flash settings
 * only mark the document modified.
 */
#include "CLedPropDlg.h"

#include "CLedGE.h"
#include "CNumEdit.h"
#include "CPanelForm.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The period counts steps of 100 ms, as the unit label beside the field says, so 1 to 100 covers
// 0.1 s to 10 s.
constexpr qint64 kMinPeriod = 1;
constexpr qint64 kMaxPeriod = 100;

} // namespace

CLedPropDlg::CLedPropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    CPanelForm form(this);
    form.Row(QStringLiteral("形状:"));
    m_pShape = form.Combo({QStringLiteral("圆形"), QStringLiteral("方形")});
    form.Row(QStringLiteral("大小:"));
    m_pSize = form.Combo(CPanelForm::SizeItems());
    form.Row();
    m_pNegative = form.Check(QStringLiteral("负逻辑"));
    form.Row();
    m_pFlash = form.Check(QStringLiteral("闪烁"));
    // This row's widget and that of the period are kept so that ShowFlashControls can hide
    // caption, field and unit in one go.
    m_pConditionRow = form.Row();
    m_pCondition = form.Combo({QStringLiteral("状态为0时闪烁"), QStringLiteral("状态为1时闪烁")});
    m_pPeriodRow = form.Row(QStringLiteral("周期:"));
    m_pPeriod = form.Edit(48);
    form.Text(QStringLiteral("x100mS"));
    form.Column();
    m_pAddr = static_cast<CAddrPropDlg*>(form.Field(new CAddrPropDlg));
    form.Row();
    m_pPosition = static_cast<CPositionPropDlg*>(form.Field(new CPositionPropDlg));
    form.Finish();

    m_pPeriod->SetDefault(kMinPeriod);
    SetNumEditRange(m_pPeriod, nullptr, kMinPeriod, kMaxPeriod, DataModeDec);

    connect(m_pShape, &QComboBox::activated, this, &CLedPropDlg::OnShapeChosen);
    connect(m_pSize, &QComboBox::activated, this, &CLedPropDlg::OnSizeChosen);
    connect(m_pNegative, &QCheckBox::clicked, this, &CLedPropDlg::OnNegativeClicked);
    connect(m_pFlash, &QCheckBox::clicked, this, &CLedPropDlg::OnFlashClicked);
    connect(m_pCondition, &QComboBox::activated, this, &CLedPropDlg::OnConditionChosen);
    connect(m_pPeriod, &QLineEdit::textEdited, this, &CLedPropDlg::OnPeriodEdited);
    // textEdited reports only edits by the user, so leaving the field runs the handler once more
    // to store whatever number the field holds by then.
    connect(m_pPeriod, &CNumEdit::focusLost, this, &CLedPropDlg::OnPeriodEdited);
    // The canvas draws no address: an address edit only marks the document.
    connect(m_pAddr, &CAddrPropDlg::addrEdited, this, [] { MarkModified(); });
}

void CLedPropDlg::SetElement(CGraphElement* a_pElement)
{
    // The cast gives null for no element as well as for an element of another kind; both take the
    // branch that releases the sub-dialogs.
    m_pLed = dynamic_cast<CLedGE*>(a_pElement);
    if (m_pLed) {
        // The address dialog gets a pointer into the lamp, so it must be cleared or rebound before
        // the lamp is destroyed.
        m_pAddr->SetAddr(&m_pLed->m_Addr);
        m_pPosition->SetElement(m_pLed);
    } else {
        m_pAddr->ClearAddr();
        m_pPosition->ClearElement();
    }
    UpdateFromElement();
}

CGraphElement* CLedPropDlg::GetElement() const
{
    return m_pLed;
}

void CLedPropDlg::ClearPanel()
{
    m_pLed = nullptr;
    m_pAddr->ClearAddr();
    m_pPosition->ClearElement();
}

void CLedPropDlg::UpdateFromElement()
{
    if (!m_pLed)
        return;
    {
        const CUpdating updating(*this);
        m_pShape->setCurrentIndex(int(m_pLed->m_Shape));
        m_pSize->setCurrentIndex(int(m_pLed->GetSize()));
        m_pNegative->setChecked(m_pLed->m_Negative != 0);
        m_pFlash->setChecked(m_pLed->m_Flash != 0);
        // Reads the check box, not the lamp, so it has to follow the setChecked call above.
        ShowFlashControls();
        m_pCondition->setCurrentIndex(int(m_pLed->m_FlashCondition));
        // OnPeriodEdited returns while this is set, so showing the stored period is not taken for
        // an edit.
        m_bSettingValue = true;
        m_pPeriod->SetValue(m_pLed->m_FlashPeriod);
        m_bSettingValue = false;
    }
    m_pAddr->UpdateFromElement();
    m_pPosition->UpdateFromElement();
}

void CLedPropDlg::ShowFlashControls()
{
    const bool flash = m_pFlash->isChecked();
    m_pConditionRow->setVisible(flash);
    m_pPeriodRow->setVisible(flash);
}

void CLedPropDlg::OnShapeChosen(int a_Index)
{
    if (!CanEdit() || m_pLed->m_Shape == quint32(a_Index))
        return;
    m_pLed->m_Shape = quint32(a_Index);
    NotifyElementChanged(m_pLed);
}

// The old and the new area are redrawn; a larger lamp that would leave the
// screen is moved back inside.
void CLedPropDlg::OnSizeChosen(int a_Index)
{
    if (!CanEdit() || m_pLed->GetSize() == quint32(a_Index))
        return;
    CLedGE* led = m_pLed;
    ChangeGeometry(led, [&] { led->SetSize(quint32(a_Index)); });
    // The position limits depend on the lamp's size, and the size change may have moved the lamp,
    // so both coordinates are loaded again.
    m_pPosition->UpdateFromElement();
}

void CLedPropDlg::OnNegativeClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pLed->m_Negative = a_Checked ? 1 : 0;
    NotifyElementChanged(m_pLed);
}

void CLedPropDlg::OnFlashClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pLed->m_Flash = a_Checked ? 1 : 0;
    // Only the rows are hidden: the lamp keeps its condition and period, and they reappear
    // unchanged when flashing is switched on again.
    ShowFlashControls();
    MarkModified();
}

void CLedPropDlg::OnConditionChosen(int a_Index)
{
    if (!CanEdit() || m_pLed->m_FlashCondition == quint32(a_Index))
        return;
    m_pLed->m_FlashCondition = quint32(a_Index);
    MarkModified();
}

// A number still being typed may lie below 1 ("0" on the way to "05" is
// refused, but stands for a moment); the lamp keeps its period until the
// field holds a valid one, which leaving the field ensures.
void CLedPropDlg::OnPeriodEdited()
{
    if (!CanEdit() || m_bSettingValue)
        return;
    const qint64 period = m_pPeriod->GetValue();
    // Each valid intermediate number is stored: typing 25 stores 2 and then 25. A reading of 250
    // would exceed 100 and leave the period at 25.
    if (period < kMinPeriod || period > kMaxPeriod || m_pLed->m_FlashPeriod == quint32(period))
        return;
    m_pLed->m_FlashPeriod = quint32(period);
    MarkModified();
}
