/*
 * Moves and deletes objects by passing their pointers between lists. ExtractListItems is the
 * shared step: it unlinks the selected objects into a temporary list, which its callers put back
 * at one end or delete. The selection is only read, so after DeleteListItems it still holds
 * pointers to the deleted objects and must not be used to reach them.
 */
#include "ObListUtils.h"

#include "CMapWordToOb.h"
#include "CObList.h"
#include "CObject.h"

void DeleteObListItems(CObList& a_List)
{
    for (CObject* object : a_List)
        delete object;
    a_List.RemoveAll();
}

void DeleteWordToPtrMapItems(CMapWordToOb& a_Map)
{
    for (const auto& entry : a_Map)
        delete entry.second;
    a_Map.RemoveAll();
}

void ExtractListItems(CObList& a_List, const CObList& a_Selection, CObList& a_Result)
{
    // The index stays put after a removal, because the next object has moved into that place.
    for (qsizetype i = 0; i < a_List.GetCount();) {
        if (a_Selection.Contains(a_List.GetAt(i)))
            a_Result.AddTail(a_List.RemoveAt(i));
        else
            ++i;
    }
}

void MoveItemsToHead(CObList& a_List, const CObList& a_Selection)
{
    CObList moved;
    ExtractListItems(a_List, a_Selection, moved);
    // Each AddHead goes in front of the one before, so walking backwards keeps the order: for A, B
    // first B is added, then A.
    for (qsizetype i = moved.GetCount() - 1; i >= 0; --i)
        a_List.AddHead(moved.GetAt(i));
}

void MoveItemsToTail(CObList& a_List, const CObList& a_Selection)
{
    CObList moved;
    ExtractListItems(a_List, a_Selection, moved);
    AppendObList(moved, a_List);
}

void DeleteListItems(CObList& a_List, const CObList& a_Selection)
{
    CObList removed;
    ExtractListItems(a_List, a_Selection, removed);
    DeleteObListItems(removed);
}

void AppendObList(const CObList& a_Source, CObList& a_Dest)
{
    for (CObject* object : a_Source)
        a_Dest.AddTail(object);
}
