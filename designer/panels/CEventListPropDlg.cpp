/*
 * Binds one event list to check boxes, combos and radio buttons and writes each user change into
 * one of its number fields. Store does the writing for all of them: it skips unchanged values and
 * announces the rest. The controls depend on each other, so a handler stores first and then
 * rebuilds the date entries or enables controls from the new state. The position and size
 * sub-panels work on the same element, and a move refreshes the size ranges.
 */
#include "CEventListPropDlg.h"

#include "CEventListGE.h"
#include "CPanelForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

// The index in this array is the number kept in m_DateSeparator and also the radio button's id, so
// "/" is stored as 1.
constexpr const char16_t* kSeparatorTexts[CEventListPropDlg::kSeparatorCount] = {u".", u"/", u"-"};

} // namespace

CEventListPropDlg::CEventListPropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    CPanelForm form(this);
    form.Row();
    m_pNumber = form.Check(QStringLiteral("显示序号"));
    form.Row();
    m_pDate = form.Check(QStringLiteral("显示日期"));
    m_pDateFormat = form.Combo();
    m_pDateFormat->setMinimumWidth(110);
    form.Row(QStringLiteral("日期分隔符"));
    auto* separators = new QButtonGroup(this);
    for (int i = 0; i < kSeparatorCount; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf16(kSeparatorTexts[i]));
        m_Separators[size_t(i)] = static_cast<QRadioButton*>(form.Field(radio));
        // The explicit id makes idClicked deliver the separator's index directly; without it the
        // group would assign negative ids.
        separators->addButton(radio, i);
    }
    form.Row();
    m_pFourDigitYear = form.Check(QStringLiteral("显示4位年份"));
    form.Row();
    m_pSuppressZeros = form.Check(QStringLiteral("日月消零"));
    form.Row();
    m_pTime = form.Check(QStringLiteral("显示时间"));
    m_pTimeFormat = form.Combo({QStringLiteral("HH:MM:SS"), QStringLiteral("HH:MM")});
    form.Column();
    m_pPosition = static_cast<CPositionPropDlg*>(form.Field(new CPositionPropDlg));
    form.Row();
    m_pSize = static_cast<CSizePropDlg*>(form.Field(new CSizePropDlg));
    form.Finish();
    m_pSize->SetMinimumSize(kMinWidth, kMinHeight);

    // Check boxes are connected by clicked, which setChecked does not emit, so filling the panel
    // from the list does not run these handlers.
    connect(m_pNumber, &QCheckBox::clicked, this,
            [this](bool a_Checked) { Store(&CEventListGE::m_ShowNumber, a_Checked ? 1 : 0); });
    connect(m_pSuppressZeros, &QCheckBox::clicked, this,
            [this](bool a_Checked) { Store(&CEventListGE::m_SuppressZeros, a_Checked ? 1 : 0); });
    // CanEdit is tested here although Store tests it too, because the enabling below must not run
    // for a cleared panel or during an update.
    connect(m_pDate, &QCheckBox::clicked, this, [this](bool a_Checked) {
        if (!CanEdit())
            return;
        Store(&CEventListGE::m_ShowDate, a_Checked ? 1 : 0);
        EnableDateControls();
    });
    connect(separators, &QButtonGroup::idClicked, this, &CEventListPropDlg::OnSeparatorClicked);
    // The number of year digits is part of how the date entries are spelt, so they are rebuilt
    // once the new setting is stored.
    connect(m_pFourDigitYear, &QCheckBox::clicked, this, [this](bool a_Checked) {
        if (!CanEdit())
            return;
        Store(&CEventListGE::m_FourDigitYear, a_Checked ? 1 : 0);
        RebuildDateFormats();
    });
    // The entry's position is stored as the date order. Choosing the entry without a year also
    // locks the four-digit check, hence the second call.
    connect(m_pDateFormat, &QComboBox::activated, this, [this](int a_Index) {
        if (!CanEdit())
            return;
        Store(&CEventListGE::m_DateOrder, quint32(a_Index));
        EnableDateControls();
    });
    connect(m_pTime, &QCheckBox::clicked, this, [this](bool a_Checked) {
        if (!CanEdit())
            return;
        Store(&CEventListGE::m_ShowTime, a_Checked ? 1 : 0);
        m_pTimeFormat->setEnabled(a_Checked);
    });
    connect(m_pTimeFormat, &QComboBox::activated, this,
            [this](int a_Index) { Store(&CEventListGE::m_TimeFormat, quint32(a_Index)); });
    // A move narrows what the size may grow to.
    connect(m_pPosition, &CPositionPropDlg::positionEdited, m_pSize, &CSizePropDlg::RefreshRanges);
}

void CEventListPropDlg::SetElement(CGraphElement* a_pElement)
{
    // An element of another kind gives null and clears the panel just as no element does.
    m_pList = dynamic_cast<CEventListGE*>(a_pElement);
    if (m_pList) {
        m_pPosition->SetElement(m_pList);
        m_pSize->SetElement(m_pList);
    } else {
        ClearPanel();
    }
    UpdateFromElement();
}

CGraphElement* CEventListPropDlg::GetElement() const
{
    return m_pList;
}

void CEventListPropDlg::ClearPanel()
{
    m_pList = nullptr;
    m_pPosition->ClearElement();
    m_pSize->ClearElement();
}

// Stored values outside their lists show as the element counts them: as the
// default.
void CEventListPropDlg::UpdateFromElement()
{
    if (!m_pList)
        return;
    m_pPosition->UpdateFromElement();
    m_pSize->UpdateFromElement();
    const CUpdating updating(*this);
    m_pNumber->setChecked(m_pList->m_ShowNumber != 0);
    m_pDate->setChecked(m_pList->m_ShowDate != 0);
    m_pFourDigitYear->setChecked(m_pList->m_FourDigitYear != 0);
    m_pSuppressZeros->setChecked(m_pList->m_SuppressZeros != 0);
    m_pTime->setChecked(m_pList->m_ShowTime != 0);
    m_pTimeFormat->setCurrentIndex(int(m_pList->GetTimeFormat()));
    m_pTimeFormat->setEnabled(m_pTime->isChecked());
    const QChar separator = m_pList->GetDateSeparator();
    // The character from GetDateSeparator is compared, not the raw stored number, so the radio
    // shown agrees with the separator used in the entries. The button group is exclusive, so
    // checking one radio unchecks the one checked before.
    for (int i = 0; i < kSeparatorCount; ++i)
        m_Separators[size_t(i)]->setChecked(separator == QChar(kSeparatorTexts[i][0]));
    // This order matters: the entries must exist before one can be selected, and
    // EnableDateControls reads both the date check box and the selected entry.
    RebuildDateFormats();
    m_pDateFormat->setCurrentIndex(int(m_pList->GetDateOrder()));
    EnableDateControls();
}

// The pointer to member names the field to write, so one function serves all the settings. An
// equal value returns early and neither redraws the list nor marks the document.
void CEventListPropDlg::Store(quint32 CEventListGE::*a_Field, quint32 a_Value)
{
    if (!CanEdit() || m_pList->*a_Field == a_Value)
        return;
    m_pList->*a_Field = a_Value;
    NotifyElementChanged(m_pList);
}

// With "/" and a four-digit year the entries become DD/MM/YYYY, MM/DD/YYYY, YYYY/MM/DD and MM/DD.
// Their order is the stored date order and must stay fixed.
void CEventListPropDlg::RebuildDateFormats()
{
    const CUpdating updating(*this);
    const QString s = m_pList->GetDateSeparator();
    const QString year = m_pList->m_FourDigitYear ? QStringLiteral("YYYY") : QStringLiteral("YY");
    // Clearing the combo loses the selection and adding items selects the first, so the index is
    // saved here and put back at the end. On the first fill it is -1, and the caller selects an
    // entry afterwards.
    const int selected = m_pDateFormat->currentIndex();
    m_pDateFormat->clear();
    const QString day = QStringLiteral("DD");
    const QString month = QStringLiteral("MM");
    m_pDateFormat->addItems({day + s + month + s + year, month + s + day + s + year, year + s + month + s + day,
                             month + s + day});
    m_pDateFormat->setCurrentIndex(selected);
}

// The date's controls follow "显示日期"; a date without a year has no year
// digits to choose.
void CEventListPropDlg::EnableDateControls()
{
    const bool date = m_pDate->isChecked();
    m_pDateFormat->setEnabled(date);
    m_pSuppressZeros->setEnabled(date);
    for (QRadioButton* radio : m_Separators)
        radio->setEnabled(date);
    m_pFourDigitYear->setEnabled(date && m_pDateFormat->currentIndex() != CEventListGE::MonthDay);
}

// The entries take their separator from the list, not from the radios, so the new one has to be
// stored before the rebuild.
void CEventListPropDlg::OnSeparatorClicked(int a_Index)
{
    if (!CanEdit())
        return;
    Store(&CEventListGE::m_DateSeparator, quint32(a_Index));
    RebuildDateFormats();
}
