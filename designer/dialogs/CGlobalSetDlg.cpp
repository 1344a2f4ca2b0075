/*
 * Edits the project-wide settings in the project's m_SysParam. The constructor builds the
 * controls, fills the frame lists and loads the stored values; accept checks the passwords, writes
 * everything back through Save and marks the document modified. Until then the project is
 * untouched, since the control address is edited in the dialog's own m_ControlAddr. UpdateEnables
 * and UpdateCaptions keep the dependent controls and the register names in the captions in step
 * with the user's choices.
 */
#include "CGlobalSetDlg.h"

#include "CAddrPropDlg.h"
#include "CHMIFrame.h"
#include "CRegisterEdit.h"
#include "CSysParam.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "MessageSink.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Minutes for each entry of the screen saver list, matched by index, so the table and the list in
// CreatePanelGroup must change together. Index 0 is "never" and index 10 is one hour.
constexpr int kSaverMinutes[] = {0, 1, 2, 3, 5, 10, 15, 20, 30, 45, 60};
// Index 3 stands for 3 minutes. A stored time missing from the table, such as 7, is shown as this
// entry and saved as 3 on OK.
constexpr int kDefaultSaverItem = 3;
// The low six flag bits belong to this dialog; Save rebuilds them and carries the others over.
constexpr quint32 kDialogFlagBits = 0x3F;
constexpr int kFocusShift = CSysParam::kFocusStyleShift;

QComboBox* NewList(const QStringList& a_Items)
{
    auto* combo = new QComboBox;
    combo->addItems(a_Items);
    return combo;
}

// The item whose text is a_Number in decimal, else item 0.
void SelectNumber(QComboBox* a_pCombo, int a_Number)
{
    // findText gives -1 for a missing number, which max turns into 0. The match is exact, so 1
    // does not select 10. If a stored frame is not in the list, the first frame is shown and OK
    // stores that one.
    a_pCombo->setCurrentIndex(std::max(0, a_pCombo->findText(QString::number(a_Number))));
}

quint16 ChosenNumber(const QComboBox* a_pCombo)
{
    // With no frames in the list the text is empty and toUInt returns 0.
    return quint16(a_pCombo->currentText().toUInt());
}

} // namespace

CGlobalSetDlg::CGlobalSetDlg(CWX700Doc& a_Doc, QWidget* a_pParent) : QDialog(a_pParent), m_Doc(a_Doc)
{
    m_ControlAddr.Init(CAddr::Word, 0);
    setWindowTitle(QStringLiteral("全局设定"));
    CreateControls();
    // Taken while the captions are still bare; UpdateCaptions later builds on these copies when it
    // appends register names.
    m_SwitchCaption = m_pSwitchFrame->text();
    m_ReportCaption = m_pReportFrame->text();
    for (CRegisterEdit* edit : m_Passwords) {
        edit->SetMaxDecimals(0);
        edit->SetDigitsOnly(true);
    }
    // The lists must be filled before Load, which selects the stored frames by searching the
    // entries.
    FillFrameLists();
    Load(m_Doc.GetProject()->m_SysParam);
    // Setting the check boxes from code does not emit clicked, so the dependent controls are
    // brought into line once by hand.
    UpdateEnables();
}

void CGlobalSetDlg::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(CreatePanelGroup());
    top->addWidget(CreatePlcGroup());
    layout->addLayout(top);
    layout->addWidget(CreatePasswordGroup());
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("确  定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取  消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGlobalSetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGlobalSetDlg::reject);
    layout->addWidget(buttons);
}

QWidget* CGlobalSetDlg::CreatePanelGroup()
{
    auto* group = new QGroupBox(QStringLiteral("KM参数设定"));
    auto* grid = new QGridLayout(group);
    m_pStartFrame = new QComboBox;
    m_pPasswordFrame = new QComboBox;
    m_pSaverTime = NewList({QStringLiteral("从不"), QStringLiteral("1分钟"), QStringLiteral("2分钟"),
                            QStringLiteral("3分钟"), QStringLiteral("5分钟"), QStringLiteral("10分钟"),
                            QStringLiteral("15分钟"), QStringLiteral("20分钟"), QStringLiteral("30分钟"),
                            QStringLiteral("45分钟"), QStringLiteral("1小时")});
    m_pShowFrame = new QRadioButton(QStringLiteral("显示画面"));
    m_pBacklightOnly = new QRadioButton(QStringLiteral("仅关闭背光"));
    m_pSaverFrame = new QComboBox;
    m_pPasswordOnWake = new QCheckBox(QStringLiteral("屏保恢复时需要口令"));
    // Shown as 1 to 8 but stored as the index 0 to 7, so choosing "3" saves level 2.
    m_pLevel = NewList({"1", "2", "3", "4", "5", "6", "7", "8"});
    m_pBuzzerMuted = new QCheckBox(QStringLiteral("蜂鸣器静音"));
    m_pSwapWords = new QCheckBox(QStringLiteral("双字交换(大端字节序)"));
    // The index is the code stored in the flags at kFocusShift, so the order of these two entries
    // matters.
    m_pFocus = NewList({QStringLiteral("反色"), QStringLiteral("闪烁")});
    auto* saverMode = new QButtonGroup(group);
    saverMode->addButton(m_pShowFrame);
    saverMode->addButton(m_pBacklightOnly);

    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("初始画面:")), row, 0);
    grid->addWidget(m_pStartFrame, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("密码画面:")), row, 0);
    grid->addWidget(m_pPasswordFrame, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("屏幕保护:")), row, 0);
    grid->addWidget(m_pSaverTime, row++, 1);
    grid->addWidget(m_pShowFrame, row, 0);
    grid->addWidget(m_pSaverFrame, row++, 1);
    grid->addWidget(m_pBacklightOnly, row++, 0, 1, 2);
    grid->addWidget(m_pPasswordOnWake, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("密码级:")), row, 0);
    grid->addWidget(m_pLevel, row++, 1);
    grid->addWidget(m_pBuzzerMuted, row++, 0, 1, 2);
    grid->addWidget(m_pSwapWords, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("焦点显示：")), row, 0);
    grid->addWidget(m_pFocus, row++, 1);

    // The casts give the list one element type; radio buttons and a check box would not deduce to
    // a common one.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_pShowFrame),
                                    static_cast<QAbstractButton*>(m_pBacklightOnly),
                                    static_cast<QAbstractButton*>(m_pPasswordOnWake)})
        connect(button, &QAbstractButton::clicked, this, &CGlobalSetDlg::UpdateEnables);
    connect(m_pLevel, &QComboBox::activated, this, &CGlobalSetDlg::UpdateEnables);
    return group;
}

QWidget* CGlobalSetDlg::CreatePlcGroup()
{
    auto* group = new QGroupBox(QStringLiteral("全局控制"));
    auto* box = new QVBoxLayout(group);
    auto* plc = new QGroupBox(QStringLiteral("PLC控制"));
    auto* plcBox = new QVBoxLayout(plc);
    m_pSwitchFrame = new QCheckBox(QStringLiteral("自动变换显示画面，对应"));
    m_pReportFrame = new QCheckBox(QStringLiteral("报告当前画面号，对应"));
    plcBox->addWidget(m_pSwitchFrame);
    plcBox->addWidget(new QLabel(QStringLiteral("(WX<-PLC)控制蜂鸣器")));
    plcBox->addWidget(m_pReportFrame);
    plcBox->addWidget(new QLabel(QStringLiteral("(WX->PLC)")));
    box->addWidget(plc);
    // The address editor's own group is the control address's frame.
    m_pAddrEditor = new CAddrPropDlg;
    m_pAddrEditor->SetCaption(QStringLiteral("控制地址"));
    box->addWidget(m_pAddrEditor);
    for (QCheckBox* check : {m_pSwitchFrame, m_pReportFrame})
        connect(check, &QCheckBox::clicked, this, &CGlobalSetDlg::UpdateEnables);
    // The captions spell out the register, so they are refreshed on both of the editor's signals.
    connect(m_pAddrEditor, &CAddrPropDlg::addrChanged, this, &CGlobalSetDlg::UpdateCaptions);
    connect(m_pAddrEditor, &CAddrPropDlg::addrEdited, this, &CGlobalSetDlg::UpdateCaptions);
    return group;
}

QWidget* CGlobalSetDlg::CreatePasswordGroup()
{
    auto* group = new QGroupBox(QStringLiteral("密码设定(0~999999999)"));
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < kPasswordCount; ++i) {
        m_Passwords[size_t(i)] = new CRegisterEdit;
        m_Passwords[size_t(i)]->setEchoMode(QLineEdit::Password);  // the panel's passwords are not shown
        // Four label and field pairs to a row: i = 5, the sixth password, goes to row 1 with its
        // label in column 2 and its field in column 3.
        grid->addWidget(new QLabel(QStringLiteral("%1级密码:").arg(i + 1)), i / 4, 2 * (i % 4));
        grid->addWidget(m_Passwords[size_t(i)], i / 4, 2 * (i % 4) + 1);
    }
    return group;
}

// Puts the same frame numbers into all three lists. The entries must stay plain decimals, because
// SelectNumber finds them by text and ChosenNumber parses them back.
void CGlobalSetDlg::FillFrameLists()
{
    for (const CHMIFrame* frame : m_Doc.GetProject()->GetFrameList()) {
        const QString number = QString::number(frame->GetID());
        for (QComboBox* combo : {m_pStartFrame, m_pPasswordFrame, m_pSaverFrame})
            combo->addItem(number);
    }
}

void CGlobalSetDlg::Load(const CSysParam& a_Param)
{
    const quint32 flags = a_Param.m_Flags;
    m_pBacklightOnly->setChecked(flags & CSysParam::kSaverBacklightOnly);
    m_pShowFrame->setChecked(!(flags & CSysParam::kSaverBacklightOnly));
    m_pPasswordOnWake->setChecked(flags & CSysParam::kPasswordOnWake);
    m_pBuzzerMuted->setChecked(flags & CSysParam::kBuzzerMuted);
    m_pSwapWords->setChecked(flags & CSysParam::kSwapDoubleWords);
    // The two bits can hold 0 to 3 but the list has two entries, so 2 and 3 are shown as the first
    // one, and OK then stores 0.
    const int focus = int((flags >> kFocusShift) & 0x3);
    m_pFocus->setCurrentIndex(focus < m_pFocus->count() ? focus : 0);

    SelectNumber(m_pStartFrame, a_Param.m_StartFrame);
    SelectNumber(m_pPasswordFrame, a_Param.m_PasswordFrame);
    SelectNumber(m_pSaverFrame, a_Param.m_SaverFrame);
    // Turns minutes into a list index: 10 is found at position 5, while an unknown time ends at
    // std::end and takes the default.
    const int* saver = std::find(std::begin(kSaverMinutes), std::end(kSaverMinutes), int(a_Param.m_SaverTime));
    m_pSaverTime->setCurrentIndex(saver == std::end(kSaverMinutes) ? kDefaultSaverItem
                                                                   : int(saver - std::begin(kSaverMinutes)));
    // A stored level the list does not hold selects its first entry.
    m_pLevel->setCurrentIndex(a_Param.m_WakeLevel < m_pLevel->count() ? a_Param.m_WakeLevel : 0);

    for (int i = 0; i < kPasswordCount; ++i)
        m_Passwords[size_t(i)]->setText(QString::number(a_Param.m_Passwords[i]));
    m_pSwitchFrame->setChecked(a_Param.m_PlcControl & CSysParam::kPlcSwitchesFrame);
    m_pReportFrame->setChecked(a_Param.m_PlcControl & CSysParam::kReportFrame);
    // The editor works on this copy and keeps a pointer to it, so cancelling leaves the project's
    // address alone. The copy is a member, so it lasts as long as the dialog.
    m_ControlAddr.CopyFrom(a_Param.m_ControlAddr);
    m_pAddrEditor->SetAddr(&m_ControlAddr);
}

// Fills a_Values one by one and stops at the first bad entry, so after false the array may be
// partly filled and must not be used.
bool CGlobalSetDlg::ReadPasswords(std::array<quint32, kPasswordCount>& a_Values) const
{
    for (int i = 0; i < kPasswordCount; ++i) {
        const QString text = m_Passwords[size_t(i)]->text().trimmed();
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        // An empty field is refused and not read as 0. A number too long for 64 bits clears ok, so
        // it cannot wrap into the accepted range.
        if (text.isEmpty() || !ok || value < 0 || value > kMaxPassword)
            return false;
        a_Values[size_t(i)] = quint32(value);
    }
    return true;
}

// Writes every setting except the passwords, which accept has already checked and copies itself.
void CGlobalSetDlg::Save(CSysParam& a_Param) const
{
    // Stored flags of 0x145 become 0x140 here, and the checked options are then added to that.
    quint32 flags = a_Param.m_Flags & ~kDialogFlagBits;
    if (m_pBacklightOnly->isChecked())
        flags |= CSysParam::kSaverBacklightOnly;
    if (m_pPasswordOnWake->isChecked())
        flags |= CSysParam::kPasswordOnWake;
    if (m_pBuzzerMuted->isChecked())
        flags |= CSysParam::kBuzzerMuted;
    if (m_pSwapWords->isChecked())
        flags |= CSysParam::kSwapDoubleWords;
    flags |= quint32(m_pFocus->currentIndex()) << kFocusShift;
    a_Param.m_Flags = flags;
    a_Param.m_StartFrame = ChosenNumber(m_pStartFrame);
    a_Param.m_PasswordFrame = ChosenNumber(m_pPasswordFrame);
    a_Param.m_SaverFrame = ChosenNumber(m_pSaverFrame);
    // The index is valid because Load has selected an entry of the list, whatever time was stored.
    a_Param.m_SaverTime = quint16(kSaverMinutes[m_pSaverTime->currentIndex()]);
    a_Param.m_WakeLevel = quint8(m_pLevel->currentIndex());
    a_Param.m_PlcControl = (m_pSwitchFrame->isChecked() ? CSysParam::kPlcSwitchesFrame : 0)
        | (m_pReportFrame->isChecked() ? CSysParam::kReportFrame : 0);
    a_Param.m_ControlAddr.CopyFrom(m_ControlAddr);
}

void CGlobalSetDlg::accept()
{
    std::array<quint32, kPasswordCount> passwords{};
    // Checked before anything is written, so a bad password leaves the project unchanged and the
    // dialog open.
    if (!ReadPasswords(passwords)) {
        ShowMessage(DesignerString(IDS_PASSWORD_OUT_OF_RANGE));
        return;
    }
    CSysParam& param = m_Doc.GetProject()->m_SysParam;
    Save(param);
    std::copy(passwords.begin(), passwords.end(), param.m_Passwords);
    m_Doc.SetModifiedFlag();
    QDialog::accept();
}

// Cancel, Esc and the window's close button all come here. The question is asked whether or not
// anything was changed, and any answer but Yes keeps the dialog open.
void CGlobalSetDlg::reject()
{
    if (ShowMessage(DesignerString(IDS_DISCARD_CHANGES), MsgButtons::YesNoDefaultNo, MsgIcon::Question,
                    DesignerString(IDS_CONFIRM_CAPTION))
        == MsgAnswer::Yes)
        QDialog::reject();
}

void CGlobalSetDlg::UpdateEnables()
{
    m_pSaverFrame->setEnabled(m_pShowFrame->isChecked());
    m_pLevel->setEnabled(m_pPasswordOnWake->isChecked());
    // The control address serves both options, so either one is enough to make it editable.
    const bool plc = m_pSwitchFrame->isChecked() || m_pReportFrame->isChecked();
    m_pAddrEditor->setEnabled(plc);
    if (plc)
        m_pAddrEditor->UpdateFromElement();
    UpdateCaptions();
}

// The checked options name the registers they use: the frame switch the
// address, the frame report the register after it when both are on.
void CGlobalSetDlg::UpdateCaptions()
{
    // Starting from the bare captions keeps repeated updates from piling up register names, and
    // clears the name of an option that was just switched off.
    m_pSwitchFrame->setText(m_SwitchCaption);
    m_pReportFrame->setText(m_ReportCaption);
    if (!m_pSwitchFrame->isChecked() && !m_pReportFrame->isChecked())
        return;
    // With register name D, word address 100 and a register count of 1, both options on show D100
    // for the switch and D101 for the report; the report alone shows D100.
    quint32 n = m_ControlAddr.m_WordAddr;
    if (m_pSwitchFrame->isChecked()) {
        m_pSwitchFrame->setText(m_SwitchCaption + m_ControlAddr.m_RegName + QString::number(n));
        n += m_ControlAddr.GetRegisterCount();
    }
    if (m_pReportFrame->isChecked())
        m_pReportFrame->setText(m_ReportCaption + m_ControlAddr.m_RegName + QString::number(n));
}
