/*
 * Lets the user size the bound element, holding each entry back until its field loses the focus.
 * Typed text collects in m_Entries, OnLeft judges it against the range that RefreshRanges last
 * set, and an accepted size goes in through ChangeGeometry. The signal and a message to the
 * current view follow, so that dependent ranges are recomputed. UpdateFromElement refills the
 * fields and drops pending entries.
 */
#include "CSizePropDlg.h"

#include "CGraphElement.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPanelForm.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <algorithm>

CSizePropDlg::CSizePropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    CPanelForm form(this, QStringLiteral("尺寸"));
    form.Row(QStringLiteral("宽:"));
    m_pWidth = form.Edit();
    m_pWidthSpin = form.Spin(m_pWidth);
    form.Row(QStringLiteral("高:"));
    m_pHeight = form.Edit();
    m_pHeightSpin = form.Spin(m_pHeight);
    form.Finish();

    // Index 0 is the width and 1 the height, here and in m_Entries.
    for (int i = 0; i < 2; ++i) {
        CNumEdit* edit = i == 0 ? m_pWidth : m_pHeight;
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& a_Text) { m_Entries[i] = {true, a_Text}; });
        connect(edit, &CNumEdit::focusLost, this, [this, i] { OnLeft(i == 0); });
    }
}

// With null the fields keep their old text, because UpdateFromElement returns at once.
void CSizePropDlg::SetElement(CGraphElement* a_pElement)
{
    m_pElement = a_pElement;
    UpdateFromElement();
}

void CSizePropDlg::SetMinimumSize(int a_Width, int a_Height)
{
    m_MinWidth = a_Width;
    m_MinHeight = a_Height;
}

void CSizePropDlg::RefreshRanges()
{
    if (!m_pElement)
        return;
    // On a screen 320 wide, an element at left 310 with a minimum of 20 has 10 dots left; max
    // makes the range 20 to 20 instead of an inverted one.
    SetNumEditRange(m_pWidth, m_pWidthSpin, m_MinWidth,
                    std::max(m_MinWidth, ScreenWidth() - m_pElement->GetLeft()), DataModeDec);
    SetNumEditRange(m_pHeight, m_pHeightSpin, m_MinHeight,
                    std::max(m_MinHeight, ScreenHeight() - m_pElement->GetTop()), DataModeDec);
}

void CSizePropDlg::UpdateFromElement()
{
    if (!m_pElement || IsUpdating())
        return;
    const CUpdating updating(*this);
    // The cuts below read GetMax, so the ranges must first match the element's present position.
    RefreshRanges();
    CGraphElement* element = m_pElement;
    // With a 0 x 0 screen each maximum falls to the minimum, and the cut would shrink the element
    // to it.
    if (HasScreen()) {
        if (element->GetWidth() > m_pWidth->GetMax())
            ChangeGeometry(element, [&] { element->SetWidth(qint32(m_pWidth->GetMax())); });
        if (element->GetHeight() > m_pHeight->GetMax())
            ChangeGeometry(element, [&] { element->SetHeight(qint32(m_pHeight->GetMax())); });
    }
    m_pWidth->setText(QString::number(element->GetWidth()));
    m_pHeight->setText(QString::number(element->GetHeight()));
    // setText does not emit textEdited, so old entries have to be cleared by hand or OnLeft would
    // judge them later.
    m_Entries[0] = m_Entries[1] = Entry{};
}

void CSizePropDlg::OnLeft(bool a_Width)
{
    if (!m_pElement || IsUpdating())
        return;
    CNumEdit* edit = a_Width ? m_pWidth : m_pHeight;
    CGraphElement* element = m_pElement;
    const qint32 previous = a_Width ? element->GetWidth() : element->GetHeight();
    Entry& entry = m_Entries[a_Width ? 0 : 1];
    const QString text = (entry.m_bTyped ? entry.m_Text : edit->text()).trimmed();
    entry = Entry{};
    qint32 value = 0;
    if (text.isEmpty()) {
        value = qint32(edit->GetMin());
        edit->setText(QString::number(value));
    } else {
        // The number stays 64-bit until the range test has passed, so a huge entry cannot wrap
        // into a valid size.
        const qint64 number = edit->TextToValue(text);
        if (number < edit->GetMin() || number > edit->GetMax()) {
            edit->setText(QString::number(previous));
            return;
        }
        value = qint32(number);
    }
    if (value == previous)
        return;
    ChangeGeometry(element, [&] { a_Width ? element->SetWidth(value) : element->SetHeight(value); });
    emit elementResized(element->GetWidth());
    // The whole panel refills: ranges that follow the size change with it.
    SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(element));
}
