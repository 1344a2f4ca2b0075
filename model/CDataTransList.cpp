/*
 * Holds the data transfers, refuses duplicates when one is added, and passes port changes on to
 * all three addresses of each item.
 */
#include "CDataTransList.h"

#include "CArchive.h"
#include "ItemListArchive.h"

namespace {
constexpr DWORD kDataTransListVersion = 2;
}

int CDataTransList::AddItem(const CDataTransItem& a_Item)
{
    // The 0 tells the caller that an equal item exists and the list is unchanged.
    if (FindEqual(a_Item) >= 0)
        return 0;
    m_Items.append(a_Item);
    return 1;
}

int CDataTransList::FindEqual(const CDataTransItem& a_Item, int a_Skip) const
{
    for (int i = 0; i < m_Items.size(); ++i) {
        // a_Skip keeps an entry from matching itself when it is compared with the rest; a negative
        // value skips none.
        if (i != a_Skip && m_Items[i].IsEqual(a_Item))
            return i;
    }
    return -1;
}

void CDataTransList::Serialize(CArchive& ar)
{
    DWORD version = kDataTransListVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    SerializeItemList(ar, m_Items);
}

void CDataTransList::SwapPorts(int a_PortA, int a_PortB)
{
    for (CDataTransItem& item : m_Items) {
        item.m_TriggerAddr.SwapPort(a_PortA, a_PortB);
        item.m_SourceAddr.SwapPort(a_PortA, a_PortB);
        item.m_DestAddr.SwapPort(a_PortA, a_PortB);
    }
}

void CDataTransList::RevalidateAddresses()
{
    // Must run while the marks in g_PortChanged are still set; once they are cleared, this changes
    // nothing.
    for (CDataTransItem& item : m_Items) {
        item.m_TriggerAddr.RevalidatePort();
        item.m_SourceAddr.RevalidatePort();
        item.m_DestAddr.RevalidatePort();
    }
}
