/*
 * Edits a private copy of one data transfer, m_Item. LoadFromItem() fills the copy and the
 * controls, the user's clicks adjust what is visible or enabled, accept() moves the control values
 * into the copy, and SaveToItem() hands it out. The three address editors are the exception: they
 * hold pointers to the addresses inside m_Item, so accept() has nothing to collect from them.
 * Cancelling leaves the caller's item untouched, because the dialog never refers to it after
 * loading.
 */
#include "CDataTransItemDlg.h"

#include "CAddrPropDlg.h"
#include "CHMIFrame.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CWX700Project.h"
#include "DataModeText.h"
#include "DialogButtons.h"
#include "WindowUtils.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// The address editor's own group carries the caption: one frame per address.
CAddrPropDlg* AddressEditor(const QString& a_Caption, CAddr& a_Addr)
{
    // Created without a parent; the dialog becomes its owner when the layout holding it is
    // installed.
    auto* editor = new CAddrPropDlg;
    editor->SetCaption(a_Caption);
    // The editor keeps working on this address, so the object passed in must outlive it.
    editor->SetAddr(&a_Addr);
    return editor;
}

} // namespace

// A new transfer starts timed (the item's other defaults stand), so that OK
// never stores a transfer without a mode.
CDataTransItemDlg::CDataTransItemDlg(const CWX700Project& a_Project, QWidget* a_pParent) : QDialog(a_pParent)
{
    m_Item.m_Timed = 1;
    setWindowTitle(QStringLiteral("数据传输设定"));
    // The controls must exist before ShowItem() writes the item's values into them.
    CreateControls(a_Project);
    ShowItem();
}

CNumEdit* CDataTransItemDlg::AddNumber(QGridLayout* a_pGrid, int a_Row, const QString& a_Label, qint64 a_Min,
                                       qint64 a_Max, const QString& a_Note)
{
    auto* edit = new CNumEdit;
    auto* spin = new CNumSpinButton;
    // The spin button is bound to its edit, and both then get the same range.
    spin->SetBuddy(edit);
    SetNumEditRange(edit, spin, a_Min, a_Max, DataModeDec);
    a_pGrid->addWidget(new QLabel(a_Label), a_Row, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(spin);
    row->addWidget(new QLabel(a_Note));
    a_pGrid->addLayout(row, a_Row, 1);
    return edit;
}

void CDataTransItemDlg::CreateControls(const CWX700Project& a_Project)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_pTimed = new QRadioButton(QStringLiteral("定时执行"));
    m_pTriggered = new QRadioButton(QStringLiteral("寄存器触发"));
    auto* mode = new QButtonGroup(this);
    mode->addButton(m_pTimed);
    mode->addButton(m_pTriggered);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_pTimed);
    modeRow->addWidget(m_pTriggered);
    grid->addWidget(new QLabel(QStringLiteral("触发方式：")), 0, 0);
    grid->addLayout(modeRow, 0, 1);
    m_pTriggerType = new QComboBox;
    // The order matters: m_TriggerType is the position plus one, so OFF->ON is 1, ON->OFF is 2 and
    // ON<->OFF is 3.
    m_pTriggerType->addItems({QStringLiteral("OFF->ON"), QStringLiteral("ON->OFF"), QStringLiteral("ON<->OFF")});
    grid->addWidget(new QLabel(QStringLiteral("触发类型：")), 1, 0);
    grid->addWidget(m_pTriggerType, 1, 1);
    m_pExecutions = AddNumber(grid, 2, QStringLiteral("执行次数："), 0, 32767, QStringLiteral("0表示一直循环运行"));
    m_pPeriod = AddNumber(grid, 3, QStringLiteral("执行周期："), 1, std::numeric_limits<qint32>::max(),
                          QStringLiteral("x100ms"));
    m_pFrame = new QComboBox;
    // Entry 0 stands for all windows and comes before the project's frames, so the list is never
    // empty.
    m_pFrame->addItem(QStringLiteral("0"));
    for (const CHMIFrame* frame : a_Project.GetFrameList())
        m_pFrame->addItem(QString::number(frame->GetID()));
    auto* frameRow = new QHBoxLayout;
    frameRow->addWidget(m_pFrame);
    frameRow->addWidget(new QLabel(QStringLiteral("0表示所有窗口有效")));
    grid->addWidget(new QLabel(QStringLiteral("有效窗口：")), 4, 0);
    grid->addLayout(frameRow, 4, 1);
    // Space the address editors add goes beside the fields, not into them.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    auto* data = new QGroupBox(QStringLiteral("数据传输"));
    auto* dataGrid = new QGridLayout(data);
    m_pBit = new QRadioButton(QStringLiteral("位"));
    m_pWord = new QRadioButton(QStringLiteral("字"));
    auto* width = new QButtonGroup(this);
    width->addButton(m_pBit);
    width->addButton(m_pWord);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(m_pBit);
    widthRow->addWidget(m_pWord);
    dataGrid->addWidget(new QLabel(QStringLiteral("数据类型:")), 0, 0);
    dataGrid->addLayout(widthRow, 0, 1);
    m_pCount = AddNumber(dataGrid, 1, QStringLiteral("传输寄存器位(字)数："), 1, 128, QString());
    dataGrid->setColumnStretch(2, 1);
    layout->addWidget(data);

    auto* addresses = new QHBoxLayout;
    // These point into m_Item, a member, so the addresses stay where they are even when
    // LoadFromItem() assigns a new item.
    m_pTriggerEditor = AddressEditor(QStringLiteral("触发地址"), m_Item.m_TriggerAddr);
    m_pSourceEditor = AddressEditor(QStringLiteral("源地址"), m_Item.m_SourceAddr);
    m_pDestEditor = AddressEditor(QStringLiteral("目标地址"), m_Item.m_DestAddr);
    for (CAddrPropDlg* editor : {m_pTriggerEditor, m_pSourceEditor, m_pDestEditor})
        addresses->addWidget(editor);
    layout->addLayout(addresses);

    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, [this] { accept(); });
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);

    // Radio buttons send clicked for a user's click but not for setChecked(), so ShowItem() can
    // set them without changing an address width; it calls ApplyDisplayRules() itself.
    connect(m_pTimed, &QRadioButton::clicked, this, &CDataTransItemDlg::ApplyDisplayRules);
    connect(m_pTriggered, &QRadioButton::clicked, this, &CDataTransItemDlg::OnTriggeredClicked);
    connect(m_pBit, &QRadioButton::clicked, this, [this] { OnWidthClicked(CAddr::Bit); });
    connect(m_pWord, &QRadioButton::clicked, this, [this] { OnWidthClicked(CAddr::Word); });
}

void CDataTransItemDlg::LoadFromItem(const CDataTransItem& a_Item)
{
    m_Item = a_Item;
    ShowItem();
}

void CDataTransItemDlg::SaveToItem(CDataTransItem& a_Item) const
{
    // Control values reach m_Item in accept(), so this gives the edited item only after OK.
    a_Item = m_Item;
}

void CDataTransItemDlg::ShowItem()
{
    // findText() gives -1 for a frame the project does not have, and the list then shows entry 0.
    const int frame = m_pFrame->findText(QString::number(m_Item.m_ValidFrame));
    m_pFrame->setCurrentIndex(std::max(0, frame));
    m_pExecutions->SetValue(m_Item.m_Executions);
    m_pPeriod->SetValue(m_Item.m_Period);
    m_pCount->SetValue(m_Item.m_Count);
    // Type 2 selects index 1; a type outside 1..3 selects nothing.
    m_pTriggerType->setCurrentIndex(m_Item.m_TriggerType >= 1 && m_Item.m_TriggerType <= 3
                                        ? int(m_Item.m_TriggerType) - 1 : -1);
    m_pTimed->setChecked(m_Item.m_Timed != 0);
    // Timed takes precedence: an item that is timed and also has a trigger type shows as timed.
    m_pTriggered->setChecked(!m_Item.m_Timed && m_Item.m_TriggerType >= 1);
    // The source address alone decides which width is shown.
    m_pWord->setChecked(m_Item.m_SourceAddr.m_Width != CAddr::Bit);
    m_pBit->setChecked(m_Item.m_SourceAddr.m_Width == CAddr::Bit);
    // The pointers are the same as before; passing them again makes the editors take up the newly
    // loaded contents.
    m_pTriggerEditor->SetAddr(&m_Item.m_TriggerAddr);
    m_pSourceEditor->SetAddr(&m_Item.m_SourceAddr);
    m_pDestEditor->SetAddr(&m_Item.m_DestAddr);
    ApplyDisplayRules();
}

void CDataTransItemDlg::ApplyDisplayRules()
{
    // The trigger address, trigger type and number of executions belong to triggered transfers.
    // The period field is not switched here and stays enabled in both modes.
    const bool triggered = m_pTriggered->isChecked();
    m_pTriggerEditor->setVisible(triggered);
    m_pTriggerType->setEnabled(triggered);
    m_pExecutions->setEnabled(triggered);
    m_pSourceEditor->UpdateFromElement();
    m_pDestEditor->UpdateFromElement();
}

void CDataTransItemDlg::OnTriggeredClicked()
{
    // A timed item has no trigger type selected. Without this choice accept() would store -1 + 1 =
    // 0, which is not a trigger type.
    if (m_pTriggerType->currentIndex() < 0)
        m_pTriggerType->setCurrentIndex(0);
    ApplyDisplayRules();
}

// Both addresses take a register of the new width, so a word transfer never
// keeps a bit register's name (or the reverse).
void CDataTransItemDlg::OnWidthClicked(quint32 a_Width)
{
    m_pSourceEditor->ChangeWidth(a_Width);
    m_pDestEditor->ChangeWidth(a_Width);
    ApplyDisplayRules();
}

void CDataTransItemDlg::accept()
{
    // A timed transfer clears the trigger type, so no old edge remains in the item. A triggered
    // one leaves the item's period as loaded, whatever the period field shows.
    if (m_pTimed->isChecked()) {
        m_Item.m_Timed = 1;
        m_Item.m_TriggerType = 0;
        m_Item.m_Period = quint32(m_pPeriod->GetValue());
    } else if (m_pTriggered->isChecked()) {
        m_Item.m_Timed = 0;
        m_Item.m_TriggerType = quint32(m_pTriggerType->currentIndex() + 1);
    }
    // The frame number is read from the text, not the position: with frames 5 and 12, the third
    // entry stores 12.
    m_Item.m_ValidFrame = quint16(m_pFrame->currentText().toUInt());
    // The edits' ranges end at 32767 and 128, so both values fit quint16.
    m_Item.m_Executions = quint16(m_pExecutions->GetValue());
    m_Item.m_Count = quint16(m_pCount->GetValue());
    QDialog::accept();
}
