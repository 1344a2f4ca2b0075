/*
 * Edits the left and top of a graph element, with one handler serving both axes. The constructor
 * ties each field to the matching setter and getter. UpdateFromElement sets the ranges, pulls an
 * element lying beyond them back, and then shows the coordinates. OnEdited takes the other
 * direction: it changes the element and emits positionEdited, so that a surrounding panel can
 * adjust what depends on the position.
 */
#include "CPositionPropDlg.h"

#include "CGraphElement.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPanelForm.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <QGroupBox>

#include <algorithm>

CPositionPropDlg::CPositionPropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    CPanelForm form(this, QStringLiteral("位置"));
    m_pGroup = form.Group();
    form.Row(QStringLiteral("X:"));
    m_pX = form.Edit();
    m_pXSpin = form.Spin(m_pX);
    form.Row(QStringLiteral("Y:"));
    m_pY = form.Edit();
    m_pYSpin = form.Spin(m_pY);
    form.Finish();

    for (CNumEdit* edit : {m_pX, m_pY}) {
        const bool x = edit == m_pX;
        const auto set = x ? &CGraphElement::SetLeft : &CGraphElement::SetTop;
        const auto get = x ? &CGraphElement::GetLeft : &CGraphElement::GetTop;
        // The field and both member pointers are captured by value, since the loop's variables are
        // gone when the signal arrives.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, set, get] { OnEdited(edit, set, get); });
        connect(edit, &CNumEdit::focusLost, this, [this, edit, set, get] { OnEdited(edit, set, get); });
    }
}

void CPositionPropDlg::SetElement(CGraphElement* a_pElement)
{
    m_pElement = a_pElement;
    UpdateFromElement();
}

void CPositionPropDlg::SetCaption(const QString& a_Caption)
{
    m_pGroup->setTitle(a_Caption);
}

void CPositionPropDlg::RefreshRanges()
{
    if (!m_pElement)
        return;
    // On a screen 320 dots wide, an element 100 wide may have X from 0 to 220. One 400 wide would
    // give -80, which is raised to 0.
    SetNumEditRange(m_pX, m_pXSpin, 0, std::max(0, ScreenWidth() - m_pElement->GetWidth()), DataModeDec);
    SetNumEditRange(m_pY, m_pYSpin, 0, std::max(0, ScreenHeight() - m_pElement->GetHeight()), DataModeDec);
}

void CPositionPropDlg::UpdateFromElement()
{
    if (!m_pElement)
        return;
    const CUpdating updating(*this);
    RefreshRanges();
    // The maxima come from the screen's size, so without a screen they give no reason to move the
    // element.
    if (HasScreen()) {
        CGraphElement* element = m_pElement;
        // Loading can thus change the element itself: with a maximum of 220, a left of 250 becomes
        // 220. The ranges must be refreshed before this, as GetMax is read here.
        if (element->GetLeft() > m_pX->GetMax())
            ChangeGeometry(element, [&] { element->SetLeft(qint32(m_pX->GetMax())); });
        if (element->GetTop() > m_pY->GetMax())
            ChangeGeometry(element, [&] { element->SetTop(qint32(m_pY->GetMax())); });
    }
    m_pX->SetValue(m_pElement->GetLeft());
    m_pY->SetValue(m_pElement->GetTop());
}

// An empty field is position 0.
void CPositionPropDlg::OnEdited(CNumEdit* a_pEdit, void (CGraphElement::*a_Set)(qint32),
                                qint32 (CGraphElement::*a_Get)() const)
{
    if (!m_pElement || IsUpdating())
        return;
    const qint32 value = qint32(a_pEdit->GetValue());
    CGraphElement* element = m_pElement;
    // Leaving the field also lands here, mostly with the value already stored; returning now
    // avoids a needless geometry change and signal.
    if ((element->*a_Get)() == value)
        return;
    ChangeGeometry(element, [&] { (element->*a_Set)(value); });
    // Sent after the change, because the picture's panel reads the new left and top when it
    // receives this.
    emit positionEdited();
}
