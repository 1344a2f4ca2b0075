/*
 * Edits a picture's position and size, each of which limits the other. A change in the position
 * sub-dialog arrives as positionEdited and recomputes the size ranges. A size step runs through
 * OnSizeEdited, which changes the picture and then has the sub-dialog recompute its own ranges.
 * Loading and clearing hold a CUpdating guard, so the fields can be filled without OnSizeEdited
 * writing back.
 */
#include "CPicturePropDlg.h"

#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPanelForm.h"
#include "CPictureGE.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <QWidget>

#include <algorithm>

CPicturePropDlg::CPicturePropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    CPanelForm form(this);
    m_pPosition = static_cast<CPositionPropDlg*>(form.Field(new CPositionPropDlg));
    m_pPosition->SetCaption(QStringLiteral("坐标"));
    form.Row();
    // A form fills its whole owner, so the size group needs a widget of its own to sit as one
    // field within the outer form.
    auto* size = new QWidget;
    form.Field(size);
    CPanelForm sizeForm(size, QStringLiteral("尺寸"));
    sizeForm.Row(QStringLiteral("宽:"));
    m_pWidth = sizeForm.Edit();
    m_pWidthSpin = sizeForm.Spin(m_pWidth);
    sizeForm.Row(QStringLiteral("高:"));
    m_pHeight = sizeForm.Edit();
    m_pHeightSpin = sizeForm.Spin(m_pHeight);
    sizeForm.Finish();
    form.Finish();

    // A disabled field takes no typing. Its textEdited signal is still connected below, because
    // the steps of the spin button arrive through it.
    m_pWidth->setEnabled(false);
    m_pHeight->setEnabled(false);
    connect(m_pWidth, &QLineEdit::textEdited, this, [this] { OnSizeEdited(true); });
    connect(m_pHeight, &QLineEdit::textEdited, this, [this] { OnSizeEdited(false); });
    connect(m_pPosition, &CPositionPropDlg::positionEdited, this, &CPicturePropDlg::RefreshSizeRanges);
}

void CPicturePropDlg::SetElement(CGraphElement* a_pElement)
{
    m_pPicture = dynamic_cast<CPictureGE*>(a_pElement);
    if (m_pPicture) {
        m_pPosition->SetElement(m_pPicture);
        UpdateFromElement();
    } else {
        m_pPosition->ClearElement();
    }
}

CGraphElement* CPicturePropDlg::GetElement() const
{
    return m_pPicture;
}

void CPicturePropDlg::ClearPanel()
{
    m_pPicture = nullptr;
    m_pPosition->ClearElement();
    // The zeros set here are for display only; the picture pointer is already null, so they cannot
    // reach the picture shown before.
    const CUpdating updating(*this);
    m_pWidth->setText(QStringLiteral("0"));
    m_pHeight->setText(QStringLiteral("0"));
}

void CPicturePropDlg::RefreshSizeRanges()
{
    if (!m_pPicture)
        return;
    // On a screen 320 dots wide, a left edge at 300 allows widths from 16 to 20. At 310 only 10
    // dots remain, and the maximum is raised to 16 so that it never falls below the minimum.
    SetNumEditRange(m_pWidth, m_pWidthSpin, kMinSide, std::max(kMinSide, ScreenWidth() - m_pPicture->GetLeft()),
                    DataModeDec);
    SetNumEditRange(m_pHeight, m_pHeightSpin, kMinSide, std::max(kMinSide, ScreenHeight() - m_pPicture->GetTop()),
                    DataModeDec);
}

void CPicturePropDlg::UpdateFromElement()
{
    if (!m_pPicture)
        return;
    {
        const CUpdating updating(*this);
        RefreshSizeRanges();
        m_pWidth->setText(QString::number(m_pPicture->GetWidth()));
        m_pHeight->setText(QString::number(m_pPicture->GetHeight()));
    }
    m_pPosition->UpdateFromElement();
}

void CPicturePropDlg::UpdatePosition()
{
    m_pPosition->UpdateFromElement();
    // Must come second: reloading the position can move the picture back inside the screen, and
    // the size limits are computed from its final left and top.
    RefreshSizeRanges();
}

// A step of a spin button; the position's range follows the new size.
void CPicturePropDlg::OnSizeEdited(bool a_Width)
{
    if (!m_pPicture || IsUpdating())
        return;
    CNumEdit* edit = a_Width ? m_pWidth : m_pHeight;
    const auto value = qint32(edit->GetValue());
    CPictureGE* picture = m_pPicture;
    if (value == (a_Width ? picture->GetWidth() : picture->GetHeight()))
        return;
    ChangeGeometry(picture, [&] { a_Width ? picture->SetWidth(value) : picture->SetHeight(value); });
    // A wider picture has less room to move: on a screen 320 dots wide, growing from 16 to 24
    // lowers the largest X from 304 to 296.
    m_pPosition->RefreshRanges();
}
