/*
 * Keeps the 1-bit pictures unique by content and hands out their ids. An add hashes the picture,
 * compares it with the listed ones of equal hash, and either gives back a listed id or appends the
 * picture under the lowest free id. The index behind this is built on the first add and dropped by
 * Serialize in both directions. Reference counts decide what a save keeps, so they must be reset
 * and taken again with AddRef before storing.
 */
#include "CSingleColorBitmapLib.h"

#include "CArchive.h"

namespace {
constexpr DWORD kBitmapLibVersion = 1;
}

namespace {

size_t ContentHash(const CSingleColorBitmapLibItem& a_Item)
{
    // Covers the same three values that IsSame compares, so identical pictures share a hash.
    return qHashMulti(0, a_Item.m_Width, a_Item.m_Height, a_Item.m_Rows.Bytes());
}

} // namespace

void CSingleColorBitmapLib::IndexItem(CSingleColorBitmapLibItem* a_Item)
{
    m_ByContent[ContentHash(*a_Item)].append(a_Item);
    m_UsedIds.insert(a_Item->m_Id);
}

void CSingleColorBitmapLib::BuildIndex()
{
    if (m_IndexBuilt)
        return;
    for (CSingleColorBitmapLibItem* item : m_SingleColorBitmapList)
        IndexItem(item);
    // Starts over from 1, because a save may have dropped a picture with a low id.
    m_LowestFreeId = 1;
    m_IndexBuilt = true;
}

// The id of the first listed picture identical to a_Item, or 0.
quint32 CSingleColorBitmapLib::FindIdentical(const CSingleColorBitmapLibItem& a_Item)
{
    BuildIndex();
    const auto candidates = m_ByContent.constFind(ContentHash(a_Item));
    if (candidates == m_ByContent.constEnd())
        return 0;
    // Different pictures can share a hash, so each candidate is still compared in full.
    for (const CSingleColorBitmapLibItem* item : *candidates) {
        if (item->IsSame(a_Item))
            return item->m_Id;
    }
    return 0;
}

// The lowest id from 1 that no picture holds. Ids are only taken while the
// index stands, so the search goes on from where the last one ended.
quint32 CSingleColorBitmapLib::NextFreeId()
{
    BuildIndex();
    // With ids 1, 2 and 4 in use this stops at 3; once 3 is taken, the next search starts at 3 and
    // ends at 5.
    while (m_UsedIds.contains(m_LowestFreeId))
        ++m_LowestFreeId;
    return m_LowestFreeId;
}

quint32 CSingleColorBitmapLib::AddItem(CSingleColorBitmapLibItem*& a_Item)
{
    if (const quint32 existing = FindIdentical(*a_Item)) {
        delete a_Item;
        a_Item = nullptr;
        return existing;
    }
    // The id has to be set before IndexItem, which records it as used.
    a_Item->m_Id = NextFreeId();
    m_SingleColorBitmapList.AddTail(a_Item);
    IndexItem(a_Item);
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
    // Runs backwards so that a removal does not shift the positions still to be visited.
    for (qsizetype i = m_SingleColorBitmapList.GetCount() - 1; i >= 0; --i) {
        if (m_SingleColorBitmapList.GetAt(i)->m_RefCount == 0)
            delete m_SingleColorBitmapList.RemoveAt(i);
    }
}

void CSingleColorBitmapLib::Serialize(CArchive& ar)
{
    // Both directions change the list: the index is built again when needed.
    m_IndexBuilt = false;
    // The index holds bare pointers, which would dangle once DropUnreferenced deletes their items.
    m_ByContent.clear();
    m_UsedIds.clear();
    if (ar.IsStoring()) {
        ar << kBitmapLibVersion;
        DropUnreferenced();
    } else {
        DWORD version = 0;
        ar >> version;
    }
    m_SingleColorBitmapList.Serialize(ar);
}
