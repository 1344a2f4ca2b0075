#include "CDataTransList.h"

#include "CArchive.h"
#include "ItemListArchive.h"

namespace {
constexpr DWORD kDataTransListVersion = 2;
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
    for (CDataTransItem& item : m_Items) {
        item.m_TriggerAddr.RevalidatePort();
        item.m_SourceAddr.RevalidatePort();
        item.m_DestAddr.RevalidatePort();
    }
}
