#pragma once

#include "Types.h"

#include <QtGlobal>

#include <map>

class CObject;

// A map from 16-bit keys to object pointers, iterated in ascending key order.
// It does not own the objects.
class CMapWordToOb
{
public:
    using const_iterator = std::map<WORD, CObject*>::const_iterator;

    qsizetype GetCount() const { return static_cast<qsizetype>(m_Map.size()); }
    bool IsEmpty() const { return m_Map.empty(); }

    void SetAt(WORD a_Key, CObject* a_Value) { m_Map[a_Key] = a_Value; }
    // The object of the key, or null.
    CObject* Lookup(WORD a_Key) const;
    bool Contains(WORD a_Key) const { return m_Map.count(a_Key) != 0; }
    bool RemoveKey(WORD a_Key) { return m_Map.erase(a_Key) != 0; }
    void RemoveAll() { m_Map.clear(); }

    const_iterator begin() const { return m_Map.cbegin(); }
    const_iterator end() const { return m_Map.cend(); }

private:
    std::map<WORD, CObject*> m_Map;
};
