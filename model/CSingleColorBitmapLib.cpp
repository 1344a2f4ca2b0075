#include "CSingleColorBitmapLib.h"

#include "CArchive.h"

namespace {
constexpr DWORD kBitmapLibVersion = 1;
}

quint32 CSingleColorBitmapLib::FindIdentical(const CSingleColorBitmapLibItem& a_Item) const
{
    for (const CSingleColorBitmapLibItem* item : m_SingleColorBitmapList) {
        if (item->IsSame(a_Item))
            return item->m_Id;
    }
    return 0;
}

quint32 CSingleColorBitmapLib::NextFreeId() const
{
    quint32 id = 1;
    while (FindItem(id))
        ++id;
    return id;
}

quint32 CSingleColorBitmapLib::AddItem(CSingleColorBitmapLibItem*& a_Item)
{
    if (const quint32 existing = FindIdentical(*a_Item)) {
        delete a_Item;
        a_Item = nullptr;
        return existing;
    }
    a_Item->m_Id = NextFreeId();
    m_SingleColorBitmapList.AddTail(a_Item);
    return a_Item->m_Id;
}

CSingleColorBitmapLibItem* CSingleColorBitmapLib::FindItem(quint32 a_Id) const
{
    for (CSingleColorBitmapLibItem* item : m_SingleColorBitmapList) {
        if (item->m_Id == a_Id)
            return item;
    }
    return nullptr;
}

CSingleColorBitmapLibItem* CSingleColorBitmapLib::AddRef(quint32 a_Id)
{
    CSingleColorBitmapLibItem* item = FindItem(a_Id);
    if (item)
        ++item->m_RefCount;
    return item;
}

void CSingleColorBitmapLib::ResetRefCounts()
{
    for (CSingleColorBitmapLibItem* item : m_SingleColorBitmapList)
        item->m_RefCount = 0;
}

quint32 CSingleColorBitmapLib::GetWidth(quint32 a_Id) const
{
    const CSingleColorBitmapLibItem* item = FindItem(a_Id);
    return item ? item->m_Width : 0;
}

quint32 CSingleColorBitmapLib::GetHeight(quint32 a_Id) const
{
    const CSingleColorBitmapLibItem* item = FindItem(a_Id);
    return item ? item->m_Height : 0;
}

void CSingleColorBitmapLib::DropUnreferenced()
{
    for (qsizetype i = m_SingleColorBitmapList.GetCount() - 1; i >= 0; --i) {
        if (m_SingleColorBitmapList.GetAt(i)->m_RefCount == 0)
            delete m_SingleColorBitmapList.RemoveAt(i);
    }
}

void CSingleColorBitmapLib::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kBitmapLibVersion;
        DropUnreferenced();
    } else {
        DWORD version = 0;
        ar >> version;
    }
    m_SingleColorBitmapList.Serialize(ar);
}
