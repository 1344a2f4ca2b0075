#include "CAsciiPropDlg.h"

#include "CAsciiGE.h"
#include "CPanelForm.h"
#include "CRegisterEdit.h"
#include "DataModeText.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

namespace {

// Dots per character across the screen, by size index: the 8-dot glyphs are
// 6 dots wide but count 8 here; the Song sizes 24 and 32 have half-width
// glyphs half as wide as high.
constexpr int kDotsPerChar[] = {8, 6, 8, 12, 16};
constexpr int kOfferedSizes = 3;

} // namespace

CAsciiPropDlg::CAsciiPropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    CPanelForm form(this);
    form.Row(QStringLiteral("字  号:"));
    m_pSize = form.Combo({QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("16")});
    form.Row();
    m_pReverse = form.Check(QStringLiteral("反相"));
    form.Row(QStringLiteral("字符数:"));
    m_pCount = static_cast<CRegisterEdit*>(form.Field(new CRegisterEdit));
    m_pCount->setFixedWidth(56);
    form.Column();
    auto* addr = new CAddrPropDlg;
    addr->SetCharCountMode(true);
    m_pAddr = static_cast<CAddrPropDlg*>(form.Field(addr));
    form.Row();
    m_pPosition = static_cast<CPositionPropDlg*>(form.Field(new CPositionPropDlg));
    form.Finish();

    m_pCount->SetDigitsOnly(true);
    m_pCount->SetMaxDecimals(0);

    connect(m_pSize, &QComboBox::activated, this, &CAsciiPropDlg::OnSizeChosen);
    connect(m_pReverse, &QCheckBox::clicked, this, &CAsciiPropDlg::OnReverseClicked);
    connect(m_pCount, &QLineEdit::textEdited, this, &CAsciiPropDlg::OnCountEdited);
    connect(m_pCount, &CRegisterEdit::focusLost, this, &CAsciiPropDlg::OnCountLeft);
    // The canvas draws no address: an address edit only marks the document.
    connect(m_pAddr, &CAddrPropDlg::addrEdited, this, [] { MarkModified(); });
}

quint32 CAsciiPropDlg::MaxCharCount(quint32 a_Size)
{
    const int dots = kDotsPerChar[a_Size < std::size(kDotsPerChar) ? a_Size : kDefaultTextSize];
    const int width = HasScreen() ? ScreenWidth() : kMaxPanelDots;
    return quint32(std::max(1, width / dots));
}

void CAsciiPropDlg::SetElement(CGraphElement* a_pElement)
{
    m_pAscii = dynamic_cast<CAsciiGE*>(a_pElement);
    if (m_pAscii) {
        m_pAddr->ShowOwnerCharCount(m_pAscii->m_CharCount);
        m_pAddr->SetAddr(&m_pAscii->m_Addr);
        m_pPosition->SetElement(m_pAscii);
    } else {
        ClearPanel();
    }
    UpdateFromElement();
}

CGraphElement* CAsciiPropDlg::GetElement() const
{
    return m_pAscii;
}

void CAsciiPropDlg::ClearPanel()
{
    m_pAscii = nullptr;
    m_pAddr->ClearAddr();
    m_pPosition->ClearElement();
}

void CAsciiPropDlg::UpdateFromElement()
{
    if (!m_pAscii)
        return;
    {
        const CUpdating updating(*this);
        // A size the list does not offer (24, 32) shows no entry.
        m_pSize->setCurrentIndex(m_pAscii->m_Size < kOfferedSizes ? int(m_pAscii->m_Size) : -1);
        m_pReverse->setChecked(m_pAscii->IsReverse() != 0);
        ShowCount(m_pAscii->m_CharCount);
    }
    m_pAddr->ShowOwnerCharCount(m_pAscii->m_CharCount);
    m_pAddr->UpdateFromElement();
    m_pPosition->UpdateFromElement();
}

void CAsciiPropDlg::ShowCount(quint32 a_Count)
{
    m_pCount->setText(QString::number(a_Count));
}

void CAsciiPropDlg::StoreSizeAndCount(quint32 a_Size, quint32 a_Count)
{
    CAsciiGE* ascii = m_pAscii;
    ChangeGeometry(ascii, [&] {
        ascii->SetCharCount(a_Count);
        ascii->SetFontSize(a_Size);
    });
    m_pAddr->SetOwnerCharCount(a_Count);
    m_pPosition->UpdateFromElement();
}

// A larger size fits fewer characters across the screen: the count gives way.
void CAsciiPropDlg::OnSizeChosen(int a_Index)
{
    if (!CanEdit() || m_pAscii->m_Size == quint32(a_Index))
        return;
    const quint32 count = std::min(m_pAscii->m_CharCount, MaxCharCount(quint32(a_Index)));
    if (count != m_pAscii->m_CharCount)
        ShowCount(count);
    StoreSizeAndCount(quint32(a_Index), count);
}

// Applies at each keystroke. The digits are read without wrapping (a long
// run of them is simply too many); too many gives the most that fit, which
// the field then shows; an empty field or 0 counts as one character.
void CAsciiPropDlg::OnCountEdited()
{
    if (!CanEdit())
        return;
    const QString text = m_pCount->text().trimmed();
    const quint32 most = MaxCharCount(m_pAscii->m_Size);
    quint32 count = 1;
    if (!text.isEmpty()) {
        const qint64 typed = WToI(text);
        count = quint32(std::clamp<qint64>(typed, 1, most));
        if (typed > qint64(most))
            ShowCount(count);
    }
    if (count != m_pAscii->m_CharCount)
        StoreSizeAndCount(m_pAscii->m_Size, count);
}

// A field left empty or at 0 shows the one character it stands for.
void CAsciiPropDlg::OnCountLeft()
{
    if (CanEdit() && m_pCount->text().trimmed() != QString::number(m_pAscii->m_CharCount))
        ShowCount(m_pAscii->m_CharCount);
}

void CAsciiPropDlg::OnReverseClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pAscii->SetReverse(a_Checked ? 1 : 0);
    NotifyElementChanged(m_pAscii);
}
