/*
 * Edits a bar: the scale controls come from the base class, and the drawing direction is the one
 * control added here. SetElement hands the base pointers into the bar's own fields, and a chosen
 * direction is applied through ChangeGeometry, after which the position and, for a turned bar, the
 * size are shown afresh.
 */
#include "CBarPropDlg.h"

#include "CBarGE.h"
#include "CPanelForm.h"

#include <QComboBox>

#include <algorithm>

CBarPropDlg::CBarPropDlg(QWidget* a_pParent)
    : CScalePropDlg(a_pParent)
{
    CPanelForm form(this);
    AddScaleRows(form);
    form.Row(QStringLiteral("绘制方向:"));
    m_pDirection = form.Combo({QStringLiteral("向上"), QStringLiteral("向下"), QStringLiteral("向左"),
                               QStringLiteral("向右")});
    AddSubDialogs(form, CBarGE::kMinWidth, CBarGE::kMinHeight);
    form.Finish();

    connect(m_pDirection, &QComboBox::activated, this, &CBarPropDlg::OnDirectionChosen);
}

void CBarPropDlg::SetElement(CGraphElement* a_pElement)
{
    auto* bar = dynamic_cast<CBarGE*>(a_pElement);
    Bind(bar, bar ? ScaleFields{&bar->m_Addr, &bar->m_DataType, &bar->m_DataWidth, &bar->m_FullScale,
                                &bar->m_ZeroScale}
                  : ScaleFields{});
}

CBarGE* CBarPropDlg::Bar() const
{
    // The unchecked cast relies on SetElement binding a CBarGE or null.
    return static_cast<CBarGE*>(GetElement());
}

void CBarPropDlg::FillOwnControls()
{
    // A stored direction beyond Right is shown as Right, without changing the bar.
    m_pDirection->setCurrentIndex(int(std::min<quint32>(Bar()->m_Direction, CBarGE::Right)));
}

// The old and the new area are redrawn. A turned bar that reaches past the
// screen moves back inside first, so it keeps its size where it can.
void CBarPropDlg::OnDirectionChosen(int a_Index)
{
    if (!CanEdit())
        return;
    CBarGE* bar = Bar();
    const quint32 direction = quint32(a_Index);
    if (bar->m_Direction == direction)
        return;
    // Must be worked out before SetDirection overwrites the old direction.
    const bool turned = CBarGE::IsVertical(bar->m_Direction) != CBarGE::IsVertical(direction);
    ChangeGeometry(bar, [&] { bar->SetDirection(direction); });
    UpdatePosition();
    if (turned)
        UpdateSize();
}
