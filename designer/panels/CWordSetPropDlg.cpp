/*
 * Shows a word action in its controls and writes the user's changes straight back to it. The mode
 * number ties the parts together: it is the stored mode, the index in the mode list and the row of
 * kModeViews that decides which controls appear. Loading runs under two guards that CanEdit tests,
 * so filling the controls does not write back. Changes of mode, numbers and times mark the
 * document when they differ from what is stored.
 */
#include "CWordSetPropDlg.h"

#include "CNumEdit.h"
#include "CPanelForm.h"
#include "CWordSet.h"
#include "ComboUtils.h"
#include "DataModeText.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Both time lists offer 1 to 15 tenths of a second, and an entry's index is its number of tenths
// less 1.
constexpr int kTimeCount = 15;

// What one mode shows: the value's caption, the limit's caption (none: no
// limit) and whether the repeat settings show.
struct ModeView
{
    const char16_t* m_Value;
    const char16_t* m_Limit;
    bool m_bRepeats;
};

// The rows must stay in the order of the mode list built in the constructor, because the chosen
// index picks the row. A new mode needs an entry in both places and a larger kModeCount.
constexpr ModeView kModeViews[CWordSetPropDlg::kModeCount] = {
    {u"设置值:", nullptr, false}, {u"加数:", u"上限:", false},   {u"减数:", u"下限:", false},
    {u"递加值:", u"上限:", true}, {u"递减值:", u"下限:", true},  {u"设置值:", nullptr, false},
    {u"设置值:", nullptr, false}, {u"加数:", u"上限:", false},   {u"递加值:", u"上限:", true},
};

// "0.1 sec" .. "1.5 sec".
QStringList TimeItems()
{
    QStringList items;
    for (int tenths = 1; tenths <= kTimeCount; ++tenths)
        items << QStringLiteral("%1.%2 sec").arg(tenths / 10).arg(tenths % 10);
    return items;
}

// The caption label that starts the form's current row.
QLabel* RowCaption(QWidget* a_pRow)
{
    // Looking at direct children alone keeps a label nested inside another widget of the row from
    // being taken. ShowMode uses the result unchecked, so the row must have a caption.
    return a_pRow->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

CWordSetPropDlg::CWordSetPropDlg(QWidget* a_pParent)
    : CPropDlgBase(a_pParent)
{
    CPanelForm form(this, QStringLiteral("字设定"));
    form.Row(QStringLiteral("设定方式:"));
    // The position of an entry is stored as the mode, so reordering these texts would change the
    // meaning of saved actions.
    m_pMode = form.Combo({QStringLiteral("设定常数"), QStringLiteral("加"), QStringLiteral("减"),
                          QStringLiteral("递加"), QStringLiteral("递减"), QStringLiteral("进入画面时设置"),
                          QStringLiteral("离开画面时设置"), QStringLiteral("加(到限循环)"),
                          QStringLiteral("递加(到限循环)")});
    m_pValueLabel = RowCaption(form.Row(QStringLiteral("设置值:")));
    m_pValue = form.Edit(96);
    // The row itself is kept, not just its edit, so that ShowMode can hide caption and field
    // together.
    m_pLimitRow = form.Row(QStringLiteral("上限:"));
    m_pLimitLabel = RowCaption(m_pLimitRow);
    m_pLimit = form.Edit(96);
    m_pDelayRow = form.Row(QStringLiteral("迟滞时间:"));
    m_pDelay = form.Combo(TimeItems());
    m_pSpeedRow = form.Row(QStringLiteral("执行速度:"));
    m_pSpeed = form.Combo(TimeItems());
    form.Row();
    m_pImmediate = form.Check(QStringLiteral("按下后立即执行递加/递减操作"));
    form.Finish();

    for (CNumEdit* edit : {m_pValue, m_pLimit}) {
        // The limits are those of a signed 32-bit number, which lets OnNumberEdited cast the
        // edit's value to LONG without loss.
        SetNumEditRange(edit, nullptr, -2147483648LL, 2147483647LL, DataModeDecSigned);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnNumberEdited(edit); });
        connect(edit, &CNumEdit::focusLost, this, [this, edit] { OnNumberEdited(edit); });
    }
    // QComboBox emits activated for a user's choice but not when code sets the index, and it does
    // so even if the same entry is chosen again.
    connect(m_pMode, &QComboBox::activated, this, &CWordSetPropDlg::OnModeChosen);
    for (QComboBox* combo : {m_pDelay, m_pSpeed})
        connect(combo, &QComboBox::activated, this, [this, combo](int a_Index) { OnTimeChosen(combo, a_Index); });
    connect(m_pImmediate, &QCheckBox::clicked, this, &CWordSetPropDlg::OnImmediateClicked);
}

void CWordSetPropDlg::SetWordSet(CWordSet* a_pWordSet)
{
    // Passing null unbinds, but the controls then keep showing the last action, because
    // UpdateFromElement returns at once.
    m_pWordSet = a_pWordSet;
    UpdateFromElement();
}

// Values outside what the controls offer (a damaged file) show the first
// entry or the edit's fallback and stay as stored until the user edits them.
void CWordSetPropDlg::UpdateFromElement()
{
    if (!m_pWordSet)
        return;
    const CUpdating updating(*this);
    SelectComboIndex(m_pMode, int(m_pWordSet->GetMode()));
    // The view follows the entry the list really shows, not the stored mode, so captions and list
    // agree even if the stored number is out of range.
    ShowMode(m_pMode->currentIndex());
    // Marks the numbers as being set by code, so that a signal from the edits meanwhile finds
    // CanEdit false.
    m_bSettingValue = true;
    m_pValue->SetValue(m_pWordSet->GetValue());
    m_pLimit->SetValue(m_pWordSet->GetLimit());
    m_bSettingValue = false;
    // A stored delay of 5 tenths selects index 4, "0.5 sec". A stored 0 gives index -1.
    SelectComboIndex(m_pDelay, int(m_pWordSet->GetDelay()) - 1);
    SelectComboIndex(m_pSpeed, int(m_pWordSet->GetSpeed()) - 1);
    m_pImmediate->setChecked(m_pWordSet->GetImmediate() != 0);
}

void CWordSetPropDlg::ShowMode(int a_Mode)
{
    // An index of -1 or one past the table takes the first row instead of reading outside it.
    const ModeView& view = kModeViews[a_Mode >= 0 && a_Mode < kModeCount ? a_Mode : 0];
    m_pValueLabel->setText(QString::fromUtf16(view.m_Value));
    m_pLimitRow->setVisible(view.m_Limit != nullptr);
    if (view.m_Limit)
        m_pLimitLabel->setText(QString::fromUtf16(view.m_Limit));
    m_pDelayRow->setVisible(view.m_bRepeats);
    m_pSpeedRow->setVisible(view.m_bRepeats);
    m_pImmediate->setVisible(view.m_bRepeats);
}

void CWordSetPropDlg::OnModeChosen(int a_Index)
{
    if (!CanEdit())
        return;
    ShowMode(a_Index);
    // Choosing the current mode again does not mark the document. A real change replaces the mode
    // alone; value, limit and times stay stored even when their rows are now hidden.
    if (m_pWordSet->GetMode() == UINT(a_Index))
        return;
    m_pWordSet->SetMode(UINT(a_Index));
    MarkModified();
}

// A number still being typed ("-" on the way to "-5") counts as what the
// edit reads from it; leaving the field stores the corrected value.
void CWordSetPropDlg::OnNumberEdited(CNumEdit* a_pEdit)
{
    if (!CanEdit())
        return;
    const LONG value = LONG(a_pEdit->GetValue());
    const bool isValue = a_pEdit == m_pValue;
    // Leaving the field repeats the work of the last keystroke, and this comparison keeps that
    // repeat from marking the document again.
    if ((isValue ? m_pWordSet->GetValue() : m_pWordSet->GetLimit()) == value)
        return;
    if (isValue)
        m_pWordSet->SetValue(value);
    else
        m_pWordSet->SetLimit(value);
    MarkModified();
}

void CWordSetPropDlg::OnTimeChosen(QComboBox* a_pCombo, int a_Index)
{
    if (!CanEdit())
        return;
    // The reverse of the conversion in UpdateFromElement: index 14 stores 15 tenths, "1.5 sec".
    const UINT tenths = UINT(a_Index + 1);
    const bool delay = a_pCombo == m_pDelay;
    if ((delay ? m_pWordSet->GetDelay() : m_pWordSet->GetSpeed()) == tenths)
        return;
    if (delay)
        m_pWordSet->SetDelay(tenths);
    else
        m_pWordSet->SetSpeed(tenths);
    MarkModified();
}

void CWordSetPropDlg::OnImmediateClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    // No comparison is needed, since a click flips the box. Any non-zero stored flag shows as
    // checked, but checking the box stores 1.
    m_pWordSet->SetImmediate(a_Checked ? 1 : 0);
    MarkModified();
}
