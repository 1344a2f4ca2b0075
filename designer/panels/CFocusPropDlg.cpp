/*
 * Shows an element's focus number, width and height in three number fields and applies each
 * keystroke to the element at once. The size limits depend on where the element stands on the
 * screen, so RefreshRanges has to run again after a move. In the other direction, sizeEdited tells
 * listeners that a resize has changed the room left for the position.
 */
#include "CFocusPropDlg.h"

#include "CGraphElement.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPanelForm.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <algorithm>

namespace {

constexpr int kMinKeySide = 4;

} // namespace

CFocusPropDlg::CFocusPropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    CPanelForm form(this, QStringLiteral("焦点设定"));
    form.Row(QStringLiteral("焦点序号："));
    m_pFocus = form.Edit();
    m_pFocusSpin = form.Spin(m_pFocus);
    form.Row(QStringLiteral("宽度："));
    m_pWidth = form.Edit();
    m_pWidthSpin = form.Spin(m_pWidth);
    form.Row(QStringLiteral("高度："));
    m_pHeight = form.Edit();
    m_pHeightSpin = form.Spin(m_pHeight);
    form.Finish();

    for (CNumEdit* edit : {m_pFocus, m_pWidth, m_pHeight})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnEdited(edit); });
}

void CFocusPropDlg::SetElement(CGraphElement* a_pElement)
{
    m_pElement = a_pElement;
    UpdateFromElement();
}

// On a screen 320 dots wide, an element at left 300 may be up to 20 wide. At left 318 only 2 dots
// remain, and the maximum is held at 4 so that the range never turns upside down.
void CFocusPropDlg::RefreshRanges()
{
    if (!m_pElement)
        return;
    SetNumEditRange(m_pWidth, m_pWidthSpin, kMinKeySide,
                    std::max(kMinKeySide, ScreenWidth() - m_pElement->GetLeft()), DataModeDec);
    SetNumEditRange(m_pHeight, m_pHeightSpin, kMinKeySide,
                    std::max(kMinKeySide, ScreenHeight() - m_pElement->GetTop()), DataModeDec);
}

void CFocusPropDlg::UpdateFromElement()
{
    if (!m_pElement)
        return;
    const CUpdating updating(*this);
    SetNumEditRange(m_pFocus, m_pFocusSpin, 1, 65535, DataModeDec);
    RefreshRanges();
    m_pFocus->SetValue(m_pElement->GetFocusNumber());
    m_pWidth->SetValue(m_pElement->GetWidth());
    m_pHeight->SetValue(m_pElement->GetHeight());
}

// One slot serves the three fields and tells them apart by pointer; whatever is neither focus nor
// width is the height. Typing 24 into the width first gives 2, which is applied as 4, and then 24.
void CFocusPropDlg::OnEdited(CNumEdit* a_pEdit)
{
    if (!m_pElement || IsUpdating())
        return;
    // A number still being typed may lie below the lower bound.
    const qint64 value = std::max(a_pEdit->GetValue(), a_pEdit->GetMin());
    CGraphElement* element = m_pElement;
    if (a_pEdit == m_pFocus) {
        if (element->GetFocusNumber() != quint32(value))
            ChangeGeometry(element, [&] { element->SetFocusNumber(quint32(value)); });
    } else if (a_pEdit == m_pWidth) {
        // An unchanged width does nothing, so sizeEdited is sent only after a real change and once
        // the element already has its new size.
        if (element->GetWidth() != value) {
            ChangeGeometry(element, [&] { element->SetWidth(qint32(value)); });
            emit sizeEdited();
        }
    } else if (element->GetHeight() != value) {
        ChangeGeometry(element, [&] { element->SetHeight(qint32(value)); });
        emit sizeEdited();
    }
}
