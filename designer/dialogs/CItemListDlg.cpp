/*
 * Builds the table and button column shared by the list dialogs, turns addresses into text, and
 * asks before a deletion or a cancel loses work. The header's templates work on the caller's list:
 * they take a row from RowToEdit or RowToDelete, change the list and set m_bModified, which reject
 * later reads. They do not touch the table, so a change becomes visible only through another call
 * of ShowRows. Table row and list index must therefore stay the same number.
 */
#include "CItemListDlg.h"

#include "CAddr.h"
#include "DataModeText.h"
#include "RegisterType.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

CItemListDlg::CItemListDlg(std::initializer_list<Column> a_Columns, QWidget* a_pParent) : QDialog(a_pParent)
{
    m_pTable = new QTableWidget(0, int(a_Columns.size()), this);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    QStringList captions;
    for (const Column& column : a_Columns)
        captions.append(QString::fromUtf16(column.m_Caption));
    m_pTable->setHorizontalHeaderLabels(captions);
    // Wide enough for every column and the vertical scroll bar: the list
    // never opens scrolled sideways.
    int tableWidth = 2 * m_pTable->frameWidth() + m_pTable->verticalScrollBar()->sizeHint().width();
    int index = 0;
    for (const Column& column : a_Columns) {
        m_pTable->setColumnWidth(index++, column.m_Width);
        tableWidth += column.m_Width;
    }
    m_pTable->setMinimumWidth(tableWidth);

    auto* layout = new QHBoxLayout;
    layout->addWidget(m_pTable);
    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& a_Caption, const std::function<void()>& a_Handler) {
        auto* button = new QPushButton(a_Caption, this);
        // A button in a dialog is auto default unless told otherwise: with the focus on it, it
        // would become the one Enter presses.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, a_Handler);
        buttons->addWidget(button);
    };
    // The handlers run on a click, after construction, so the virtual calls reach the derived
    // dialog's overrides.
    addButton(QStringLiteral("增  加"), [this] { OnAdd(); });
    addButton(QStringLiteral("删  除"), [this] { OnDelete(); });
    addButton(QStringLiteral("修  改"), [this] { OnModify(); });
    addButton(QStringLiteral("确  定"), [this] { accept(); });
    buttons->addStretch();
    layout->addLayout(buttons);
    m_pListLayout = layout;
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this] { OnModify(); });
}

void CItemListDlg::ShowRows(const QList<QStringList>& a_Rows)
{
    // Rows beyond the new count are dropped with their cells; setItem deletes the cell it
    // replaces, so repeated calls do not pile up items.
    m_pTable->setRowCount(int(a_Rows.size()));
    for (int row = 0; row < a_Rows.size(); ++row)
        for (int column = 0; column < a_Rows[row].size(); ++column)
            m_pTable->setItem(row, column, new QTableWidgetItem(a_Rows[row][column]));
}

QString CItemListDlg::AddrText(const CAddr& a_Addr)
{
    if (a_Addr.IsOnPanel()) {
        const QString word = QString::number(a_Addr.m_WordAddr);
        if (a_Addr.m_Width != CAddr::Bit)
            return a_Addr.m_RegName + word;
        // Word 12 with bit 10 gives the register name followed by "12.A"; any width but Bit ends
        // after "12".
        return a_Addr.m_RegName + QStringLiteral("%1.%2").arg(word, QString::number(a_Addr.m_Bit, 16).toUpper());
    }
    const RegisterType* type = a_Addr.FindRegDef();
    if (!type)
        return a_Addr.m_RegName;
    QString text = a_Addr.m_RegName + FormatByDataMode(a_Addr.m_WordAddr, quint32(type->m_MasterDataMode));
    // For a register with a slave part, m_Bit holds the second number of the address, written in
    // its own radix.
    if (type->m_HasSlave)
        text += QLatin1Char('.') + FormatByDataMode(a_Addr.m_Bit, quint32(type->m_SlaveDataMode));
    return text;
}

QString CItemListDlg::PortText(const CAddr& a_Addr)
{
    // The port number goes in unchanged: 0 gives "COM0".
    return a_Addr.IsOnPanel() ? QStringLiteral("LOCAL") : QStringLiteral("COM%1").arg(a_Addr.m_Port);
}

int CItemListDlg::SelectedRow() const
{
    // One row at most is selected, so whichever cell comes first names the right row.
    const QList<QTableWidgetItem*> selected = m_pTable->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

int CItemListDlg::RowToEdit() const
{
    const int row = SelectedRow();
    if (row < 0)
        ShowMessage(DesignerString(IDS_SELECT_ROW_FIRST));
    return row;
}

int CItemListDlg::RowToDelete() const
{
    const int row = RowToEdit();
    // RowToEdit has already told the user that no row is selected.
    if (row < 0)
        return -1;
    return ShowMessage(DesignerString(IDS_CONFIRM_DELETE), MsgButtons::YesNoDefaultNo, MsgIcon::Question,
                       DesignerString(IDS_CONFIRM_CAPTION))
                   == MsgAnswer::Yes
               ? row
               : -1;
}

void CItemListDlg::reject()
{
    if (m_bModified
        && ShowMessage(DesignerString(IDS_DISCARD_CHANGES), MsgButtons::YesNoDefaultNo, MsgIcon::Question,
                       DesignerString(IDS_CONFIRM_CAPTION))
            != MsgAnswer::Yes)
        return;
    // Cleared so that a later reject on the same object does not ask about changes already given
    // up.
    m_bModified = false;
    QDialog::reject();
}
