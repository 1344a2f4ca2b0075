/*
 * Fills ten number edits and a retry or cut-off choice from eleven advanced values, and writes
 * them back only on confirm. ShowValues carries values into the widgets, first the current ones
 * and later, on request, the defaults; OnConfirm reads the widgets into the caller's array and
 * then accepts. Both value sets are held by reference, so they must outlive the dialog.
 */
#include "CNewProjectPlcComAdv.h"

#include "CNumEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CNewProjectPlcComAdv::CNewProjectPlcComAdv(AdvancedValues& a_Current, const AdvancedValues& a_Defaults,
                                           QWidget* a_Parent)
    : QDialog(a_Parent)
    , m_Current(a_Current)
    , m_Defaults(a_Defaults)
    , m_pRetry(new QRadioButton(QStringLiteral("重试"), this))
    , m_pCutOff(new QRadioButton(QStringLiteral("切断"), this))
{
    setWindowTitle(QStringLiteral("通讯高级设置"));
    static const char* const labels[kEditCount] = {
        "通讯超时时间(mS)", "协议超时参数1", "协议超时参数2", "字组包最大寄存器个数", "位组包最大寄存器个数",
        "组包字寄存器间隔", "组包位寄存器间隔", "通讯时间间隔(mS)", "提示信息显示时间(S)", "出现错误后重试次数"};
    auto* form = new QFormLayout;
    for (int i = 0; i < kEditCount; ++i) {
        // Decimal digits only, each bounded by its field in the compiled
        // record; an edit left empty shows 0.
        auto* edit = new CNumEdit(this);
        edit->setObjectName(QStringLiteral("Value%1").arg(i));
        edit->SetMode(1);
        edit->SetMin(0);
        edit->SetMax(AdvancedValueMax(i));
        m_Edits[size_t(i)] = edit;
        form->addRow(QString::fromUtf8(labels[i]), edit);
    }
    auto* keepRetrying = new QGroupBox(QStringLiteral("超过重试次数后"), this);
    auto* keepLayout = new QHBoxLayout(keepRetrying);
    // Adding the radio buttons to this layout moves them from the dialog to the group box, where
    // as siblings they exclude each other.
    keepLayout->addWidget(m_pRetry);
    keepLayout->addWidget(m_pCutOff);

    auto* restore = new QPushButton(QStringLiteral("恢复默认设置"), this);
    restore->setObjectName(QStringLiteral("RestoreDefaults"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* confirm = new QPushButton(QStringLiteral("确认"), this);
    confirm->setObjectName(QStringLiteral("Confirm"));
    confirm->setDefault(true);
    // QDialog makes its push buttons autoDefault, so without these two calls a focused restore or
    // cancel button would take Enter away from confirm.
    restore->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(restore, &QPushButton::clicked, this, &CNewProjectPlcComAdv::OnRestoreDefaults);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm, &QPushButton::clicked, this, &CNewProjectPlcComAdv::OnConfirm);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restore);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(keepRetrying);
    layout->addLayout(buttons);
    // Must follow the loop above, because ShowValues writes through each pointer in m_Edits.
    ShowValues(m_Current);
}

// Value 10 has no edit: exactly 1 selects retry, and anything else selects cut-off.
void CNewProjectPlcComAdv::ShowValues(const AdvancedValues& a_Values)
{
    for (int i = 0; i < kEditCount; ++i)
        m_Edits[size_t(i)]->setText(QString::number(a_Values[size_t(i)]));
    (a_Values[10] == 1 ? m_pRetry : m_pCutOff)->setChecked(true);
}

void CNewProjectPlcComAdv::OnRestoreDefaults()
{
    ShowValues(m_Defaults);
}

void CNewProjectPlcComAdv::OnConfirm()
{
    // CorrectedValue clamps an entry that the edit has not corrected yet: a value of 300 in row 5,
    // whose maximum is 255, is stored as 255. The bounds start at 0 and end at 4294967294, so the
    // cast loses nothing.
    for (int i = 0; i < kEditCount; ++i)
        m_Current[size_t(i)] = quint32(CorrectedValue(m_Edits[size_t(i)]));
    m_Current[10] = m_pRetry->isChecked() ? 1 : 0;
    accept();
}
