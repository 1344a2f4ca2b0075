#pragma once

class CObList;
class CMapWordToOb;

// List routines behind z-order and selection handling. A selection is a
// non-owning list of objects that may or may not stand in the list.

// Deletes every object of the list (skipping null entries), then empties it.
void DeleteObListItems(CObList& a_List);
// Deletes every object of the map, then empties it.
void DeleteWordToPtrMapItems(CMapWordToOb& a_Map);
// Removes from a_List every object that is also in a_Selection and appends
// them to a_Result in the order in which they stood in a_List.
void ExtractListItems(CObList& a_List, const CObList& a_Selection, CObList& a_Result);
// The selected objects of the list go to its head / its tail, keeping their
// order.
void MoveItemsToHead(CObList& a_List, const CObList& a_Selection);
void MoveItemsToTail(CObList& a_List, const CObList& a_Selection);
// The selected objects of the list are unlinked and deleted; objects of the
// selection that are not in the list are left alone.
void DeleteListItems(CObList& a_List, const CObList& a_Selection);
// Appends every object of a_Source to a_Dest, head to tail.
void AppendObList(const CObList& a_Source, CObList& a_Dest);
