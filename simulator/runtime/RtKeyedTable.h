#pragma once

#include "RtList.h"

#include <cstdint>
#include <vector>

// Base of every object found by a 32-bit key: one node for its bucket's chain
// and one for the list of all entries of its table.
class CRtKeyedObject {
public:
    CRtKeyedObject() : m_BucketNode(this), m_AllNode(this) {}
    CRtKeyedObject(const CRtKeyedObject&) = delete;
    CRtKeyedObject& operator=(const CRtKeyedObject&) = delete;
    virtual ~CRtKeyedObject() = default;

    virtual uint32_t Key() const = 0;

private:
    friend class CRtKeyedTable;
    CRtListNode m_BucketNode;
    CRtListNode m_AllNode;
};

// Hash table of keyed objects with a fixed bucket count; it links, never owns.
class CRtKeyedTable {
public:
    explicit CRtKeyedTable(uint32_t a_Buckets) : m_Buckets(a_Buckets ? a_Buckets : 1) {}

    CRtKeyedObject* Find(uint32_t a_Key) const;
    void Add(CRtKeyedObject* a_Object);
    void Remove(CRtKeyedObject* a_Object);
    const CRtList& All() const { return m_All; }

private:
    CRtList& BucketOf(uint32_t a_Key) { return m_Buckets[a_Key % m_Buckets.size()]; }

    std::vector<CRtList> m_Buckets;
    CRtList m_All;
};
