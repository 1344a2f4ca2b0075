/*
 * Deletes and archives the objects the list owns, unlinking each one before deleting it.
 */
#include "COwnedObList.h"

#include "CArchive.h"

COwnedObList::~COwnedObList()
{
    DeleteAll();
}

void COwnedObList::DeleteAll()
{
    while (!IsEmpty())
        delete RemoveTail();
}

bool COwnedObList::Delete(CObject* a_Object)
{
    // Find compares addresses only, so a pointer not in the list is never dereferenced.
    if (!Remove(a_Object))
        return false;
    delete a_Object;
    return true;
}

void COwnedObList::Serialize(CArchive& ar, const CRuntimeClass* a_EntryClass)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (CObject* object : *this)
            ar.WriteObject(object);
        return;
    }
    DeleteAll();
    // Every entry is at least its two-byte tag.
    const DWORD count = ar.ReadBoundedCount(2);
    // If a record raises, the entries added so far stay in the list and are still owned by it.
    for (DWORD i = 0; i < count; ++i)
        AddTail(ar.ReadNewObject(a_EntryClass).release());
}
