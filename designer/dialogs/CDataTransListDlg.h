#pragma once

#include "CDataTransList.h"
#include "CItemListDlg.h"

#include <functional>

class CWX700Doc;

// Lists the project's data transfers and adds, changes and removes them on a
// working copy that OK writes back.
class CDataTransListDlg : public CItemListDlg
{
    Q_OBJECT

public:
    // Runs the item dialog on the item; true on OK. Bound to the modal item
    // dialog; tests replace it.
    using ItemEditor = std::function<bool(CDataTransItem& a_Item, bool a_New)>;

    CDataTransListDlg(CWX700Doc& a_Doc, QWidget* a_pParent = nullptr);

    void SetItemEditor(ItemEditor a_Editor) { m_Editor = std::move(a_Editor); }

    void OnAdd() override;
    void OnDelete() override;
    void OnModify() override;
    void accept() override;

    const CDataTransList& Working() const { return m_Working; }

private:
    void BuildRows();
    bool RunItemDialog(CDataTransItem& a_Item, bool a_New);

    CWX700Doc& m_Doc;
    CDataTransList m_Working;
    ItemEditor m_Editor;
};
