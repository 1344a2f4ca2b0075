/*
 * Edits the project's data transfers on a working copy, m_Working. The constructor copies the
 * list, the button handlers change the copy and rebuild the table, and accept() writes the copy to
 * the project and marks the document modified. Closing the dialog in another way leaves the
 * project as it was.
 */
#include "CDataTransListDlg.h"

#include "CDataTransItemDlg.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"

#include <QVBoxLayout>

namespace {

QString TriggerText(const CDataTransItem& a_Item)
{
    // The timed flag is tested first, as in the item dialog; an item with neither mode shows an
    // empty cell.
    if (a_Item.m_Timed)
        return QStringLiteral("定时触发");
    return a_Item.m_TriggerType >= 1 ? QStringLiteral("寄存器触发") : QString();
}

} // namespace

CDataTransListDlg::CDataTransListDlg(CWX700Doc& a_Doc, QWidget* a_pParent)
    : CItemListDlg({{u"序号", 50}, {u"触发方式", 80}, {u"源地址", 80}, {u"目标地址", 80}, {u"传输个数", 80},
                    {u"执行次数", 80}, {u"有效窗口", 80}},
                   a_pParent)
    , m_Doc(a_Doc)
{
    setWindowTitle(QStringLiteral("数据传输设置"));
    // The document must have a project here and in accept(), since the pointer is not tested.
    m_Working.m_Items = m_Doc.GetProject()->m_DataTransList.m_Items;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ListLayout());
    // Handlers go through this function object, so replacing it avoids opening a modal dialog.
    m_Editor = [this](CDataTransItem& a_Item, bool a_New) { return RunItemDialog(a_Item, a_New); };
    BuildRows();
}

bool CDataTransListDlg::RunItemDialog(CDataTransItem& a_Item, bool a_New)
{
    CDataTransItemDlg dialog(*m_Doc.GetProject(), this);
    return EditInDialog(dialog, a_Item, a_New);
}

void CDataTransListDlg::BuildRows()
{
    QList<QStringList> rows;
    for (int row = 0; row < m_Working.m_Items.size(); ++row) {
        const CDataTransItem& item = m_Working.m_Items[row];
        // The cells follow the order of the column headings given to the base class; row numbers
        // start at 0.
        rows.append({QString::number(row), TriggerText(item), AddrText(item.m_SourceAddr),
                     AddrText(item.m_DestAddr), QString::number(item.m_Count),
                     QString::number(item.m_Executions), QString::number(item.m_ValidFrame)});
    }
    ShowRows(rows);
}

void CDataTransListDlg::OnAdd()
{
    CDataTransItem item;
    // The item is added only after the editor returned true, and the table is rebuilt only if the
    // list took it.
    if (m_Editor(item, true) && AddToList(m_Working, item))
        BuildRows();
}

void CDataTransListDlg::OnDelete()
{
    if (RemoveSelected(m_Working))
        BuildRows();
}

void CDataTransListDlg::OnModify()
{
    ModifySelected(m_Working, [this](CDataTransItem& a_Item) { return m_Editor(a_Item, false); });
    BuildRows();
}

// The list is written back as it stands: the dialog lets no two equal items
// in, and a stored project's list keeps every item it had (re-adding them
// one by one would drop a stored copy without a word).
void CDataTransListDlg::accept()
{
    m_Doc.GetProject()->m_DataTransList.m_Items = m_Working.m_Items;
    m_Doc.SetModifiedFlag();
    QDialog::accept();
}
