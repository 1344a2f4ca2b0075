#pragma once

#include "CDataTransList.h"

#include <QDialog>

#include <functional>

class CWX700Doc;
class QTableWidget;

// Lists the project's data transfers and adds, changes and removes them on a
// working copy that OK writes back.
class CDataTransListDlg : public QDialog
{
    Q_OBJECT

public:
    // Runs the item dialog on the item; true on OK. Bound to the modal item
    // dialog; tests replace it.
    using ItemEditor = std::function<bool(CDataTransItem& a_Item, bool a_New)>;

    CDataTransListDlg(CWX700Doc& a_Doc, QWidget* a_pParent = nullptr);

    void SetItemEditor(ItemEditor a_Editor) { m_Editor = std::move(a_Editor); }

    void OnAdd();
    void OnDelete();
    void OnModify();
    void accept() override;
    void reject() override;

    QTableWidget* Table() const { return m_pTable; }
    const CDataTransList& Working() const { return m_Working; }

private:
    void BuildRows();
    int SelectedRow() const;
    bool RunItemDialog(CDataTransItem& a_Item, bool a_New);

    CWX700Doc& m_Doc;
    CDataTransList m_Working;
    bool m_bModified = false;
    ItemEditor m_Editor;
    QTableWidget* m_pTable = nullptr;
};
