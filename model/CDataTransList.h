#pragma once

#include "CDataTransItem.h"

#include <QList>

class CArchive;

// The project's data transfers, in the order added.
class CDataTransList
{
public:
    virtual ~CDataTransList() = default;

    // Appends a copy of the item; 0 (nothing added) when an equal item is in
    // the list already, else 1.
    int AddItem(const CDataTransItem& a_Item);
    // The first item equal to a_Item other than the one at a_Skip, or -1.
    int FindEqual(const CDataTransItem& a_Item, int a_Skip = -1) const;

    void Serialize(CArchive& ar);
    void SwapPorts(int a_PortA, int a_PortB);
    void RevalidateAddresses();

    QList<CDataTransItem> m_Items;
};
