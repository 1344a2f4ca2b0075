#pragma once

#include "CDataTransItem.h"

#include <QList>

class CArchive;

// The project's data transfers, in the order added.
class CDataTransList
{
public:
    virtual ~CDataTransList() = default;

    void Serialize(CArchive& ar);
    void SwapPorts(int a_PortA, int a_PortB);
    void RevalidateAddresses();

    QList<CDataTransItem> m_Items;
};
