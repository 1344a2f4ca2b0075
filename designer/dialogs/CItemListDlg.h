#pragma once

#include "DesignerStrings.h"
#include "MessageSink.h"

#include <QDialog>
#include <QStringList>

#include <initializer_list>

class CAddr;
class QLayout;
class QTableWidget;

// What the list dialogs share: a report list with one row per item of a
// working copy, the buttons 增加, 删除, 修改 and 确定 beside it (a double
// click on a row modifies it too), and the modified flag that makes a cancel
// ask first. The list never holds two equal items.
class CItemListDlg : public QDialog
{
    Q_OBJECT

public:
    struct Column {
        const char16_t* m_Caption;
        int m_Width;
    };

    virtual void OnAdd() = 0;
    virtual void OnDelete() = 0;
    virtual void OnModify() = 0;
    // Asks before changes are let go; closes only when nothing changed or
    // the user agreed.
    void reject() override;

    QTableWidget* Table() const { return m_pTable; }

    // An address as the list dialogs show it: the register name followed by
    // the address (the panel's bits as word "." bit in hexadecimal; a PLC
    // register in its protocol's radixes). A PLC register the port's protocol
    // lacks shows its name alone.
    static QString AddrText(const CAddr& a_Addr);
    // "LOCAL" for the panel's own registers, else "COM" and the port index.
    static QString PortText(const CAddr& a_Addr);

protected:
    CItemListDlg(std::initializer_list<Column> a_Columns, QWidget* a_pParent);

    // The list with the buttons at its right, for the dialog's layout.
    QLayout* ListLayout() const { return m_pListLayout; }
    void ShowRows(const QList<QStringList>& a_Rows);
    // The selected row, or -1 (told) when none is.
    int RowToEdit() const;
    // The selected row once the user confirmed its deletion, else -1.
    int RowToDelete() const;

    // Runs the item's modal dialog, loaded from the item unless it is new;
    // true, with the item filled in, on OK.
    template <typename Dialog, typename Item>
    static bool EditInDialog(Dialog& a_Dialog, Item& a_Item, bool a_New)
    {
        if (!a_New)
            a_Dialog.LoadFromItem(a_Item);
        if (a_Dialog.exec() != QDialog::Accepted)
            return false;
        a_Dialog.SaveToItem(a_Item);
        return true;
    }

    // Appends the item unless an equal one is listed (told); whether it did.
    template <typename List, typename Item>
    bool AddToList(List& a_List, const Item& a_Item)
    {
        if (!a_List.AddItem(a_Item)) {
            ShowMessage(DesignerString(IDS_ENTRY_EXISTS));
            return false;
        }
        m_bModified = true;
        return true;
    }

    // Removes the selected item once the user confirmed it; whether it did.
    template <typename List>
    bool RemoveSelected(List& a_List)
    {
        const int row = RowToDelete();
        if (row < 0)
            return false;
        a_List.m_Items.removeAt(row);
        m_bModified = true;
        return true;
    }

    // Runs a_Edit on a copy of the selected item and stores the result in its
    // row unless that makes it equal to another item (told), which would be
    // a second copy.
    template <typename List, typename Edit>
    void ModifySelected(List& a_List, Edit a_Edit)
    {
        const int row = RowToEdit();
        if (row < 0)
            return;
        auto item = a_List.m_Items[row];
        if (!a_Edit(item))
            return;
        if (a_List.FindEqual(item, row) >= 0) {
            ShowMessage(DesignerString(IDS_ENTRY_EXISTS));
            return;
        }
        a_List.m_Items[row] = item;
        m_bModified = true;
    }

    bool m_bModified = false;

private:
    int SelectedRow() const;

    QTableWidget* m_pTable = nullptr;
    QLayout* m_pListLayout = nullptr;
};
