#include "CDataTransListDlg.h"

#include "CDataTransItemDlg.h"
#include "CEventAlarmListDlg.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "MessageSink.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct Column {
    const char16_t* caption;
    int width;
};
constexpr Column kColumns[] = {{u"序号", 50},     {u"触发方式", 80}, {u"源地址", 80},  {u"目标地址", 80},
                               {u"传输个数", 80}, {u"执行次数", 80}, {u"有效窗口", 80}};

QString TriggerText(const CDataTransItem& a_Item)
{
    if (a_Item.m_Timed)
        return QStringLiteral("定时触发");
    return a_Item.m_TriggerType >= 1 ? QStringLiteral("寄存器触发") : QString();
}

} // namespace

CDataTransListDlg::CDataTransListDlg(CWX700Doc& a_Doc, QWidget* a_pParent) : QDialog(a_pParent), m_Doc(a_Doc)
{
    setWindowTitle(QStringLiteral("数据传输设置"));
    m_Working.m_Items = m_Doc.GetProject()->m_DataTransList.m_Items;
    auto* layout = new QHBoxLayout(this);
    m_pTable = new QTableWidget(0, int(std::size(kColumns)));
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    QStringList captions;
    for (const Column& column : kColumns)
        captions.append(QString::fromUtf16(column.caption));
    m_pTable->setHorizontalHeaderLabels(captions);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_pTable->setColumnWidth(i, kColumns[i].width);
    layout->addWidget(m_pTable);
    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& a_Caption, void (CDataTransListDlg::*a_Handler)()) {
        auto* button = new QPushButton(a_Caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, a_Handler);
        buttons->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("增  加"), &CDataTransListDlg::OnAdd);
    addButton(QStringLiteral("删  除"), &CDataTransListDlg::OnDelete);
    addButton(QStringLiteral("修  改"), &CDataTransListDlg::OnModify);
    addButton(QStringLiteral("确  定"), &CDataTransListDlg::accept);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this] { OnModify(); });
    m_Editor = [this](CDataTransItem& a_Item, bool a_New) { return RunItemDialog(a_Item, a_New); };
    BuildRows();
}

bool CDataTransListDlg::RunItemDialog(CDataTransItem& a_Item, bool a_New)
{
    CDataTransItemDlg dialog(*m_Doc.GetProject(), this);
    if (!a_New)
        dialog.LoadFromItem(a_Item);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.SaveToItem(a_Item);
    return true;
}

void CDataTransListDlg::BuildRows()
{
    m_pTable->setRowCount(int(m_Working.m_Items.size()));
    for (int row = 0; row < m_Working.m_Items.size(); ++row) {
        const CDataTransItem& item = m_Working.m_Items[row];
        const QString cells[] = {QString::number(row), TriggerText(item),
                                 CEventAlarmListDlg::AddrText(item.m_SourceAddr),
                                 CEventAlarmListDlg::AddrText(item.m_DestAddr), QString::number(item.m_Count),
                                 QString::number(item.m_Executions), QString::number(item.m_ValidFrame)};
        for (int column = 0; column < int(std::size(cells)); ++column)
            m_pTable->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

int CDataTransListDlg::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_pTable->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void CDataTransListDlg::OnAdd()
{
    CDataTransItem item;
    if (!m_Editor(item, true))
        return;
    if (!m_Working.AddItem(item)) {
        ShowMessage(DesignerString(IDS_ENTRY_EXISTS));
        return;
    }
    m_bModified = true;
    BuildRows();
}

void CDataTransListDlg::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage(DesignerString(IDS_SELECT_ROW_FIRST));
        return;
    }
    if (ShowMessage(DesignerString(IDS_CONFIRM_DELETE), MsgButtons::YesNo, MsgIcon::Question,
                    DesignerString(IDS_CONFIRM_CAPTION))
        != MsgAnswer::Yes)
        return;
    m_Working.m_Items.removeAt(row);
    m_bModified = true;
    BuildRows();
}

// A change that makes the item equal to another one is refused like a
// duplicate addition, so that no item is lost when OK writes the list back.
void CDataTransListDlg::OnModify()
{
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage(DesignerString(IDS_SELECT_ROW_FIRST));
        return;
    }
    CDataTransItem item = m_Working.m_Items[row];
    if (m_Editor(item, false)) {
        if (m_Working.FindEqual(item, row) >= 0) {
            ShowMessage(DesignerString(IDS_ENTRY_EXISTS));
        } else {
            m_Working.m_Items[row] = item;
            m_bModified = true;
        }
    }
    BuildRows();
}

void CDataTransListDlg::accept()
{
    CDataTransList& transfers = m_Doc.GetProject()->m_DataTransList;
    transfers.m_Items.clear();
    for (const CDataTransItem& item : m_Working.m_Items)
        transfers.AddItem(item);
    m_Doc.SetModifiedFlag();
    QDialog::accept();
}

void CDataTransListDlg::reject()
{
    if (m_bModified
        && ShowMessage(DesignerString(IDS_DISCARD_CHANGES), MsgButtons::YesNo, MsgIcon::Question,
                       DesignerString(IDS_CONFIRM_CAPTION))
            != MsgAnswer::Yes)
        return;
    QDialog::reject();
}
