/*
 * Looks up without inserting; a missing key and a stored null both give null.
 */
#include "CMapWordToOb.h"

CObject* CMapWordToOb::Lookup(WORD a_Key) const
{
    const auto it = m_Map.find(a_Key);
    return it == m_Map.end() ? nullptr : it->second;
}
