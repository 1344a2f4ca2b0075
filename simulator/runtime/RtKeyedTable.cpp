/*
 * Chains entries in the bucket numbered key modulo bucket count and also in one list of all
 * entries. An object's key must not change while it is linked, because removal works out the
 * bucket from it again.
 */
#include "RtKeyedTable.h"

CRtKeyedObject* CRtKeyedTable::Find(uint32_t a_Key) const
{
    const CRtList& bucket = m_Buckets[a_Key % m_Buckets.size()];
    for (CRtListNode* n = bucket.First(); n; n = bucket.Next(n)) {
        CRtKeyedObject* object = n->Owner<CRtKeyedObject>();
        if (object->Key() == a_Key)
            return object;
    }
    return nullptr;
}

void CRtKeyedTable::Add(CRtKeyedObject* a_Object)
{
    BucketOf(a_Object->Key()).AddTail(&a_Object->m_BucketNode);
    m_All.AddTail(&a_Object->m_AllNode);
}

void CRtKeyedTable::Remove(CRtKeyedObject* a_Object)
{
    BucketOf(a_Object->Key()).Remove(&a_Object->m_BucketNode);
    m_All.Remove(&a_Object->m_AllNode);
}
