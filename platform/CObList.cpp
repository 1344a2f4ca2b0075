/*
 * Searches by address from the head; Remove unlinks only the first match, so a duplicate entry
 * stays.
 */
#include "CObList.h"

qsizetype CObList::Find(const CObject* a_Object) const
{
    for (qsizetype i = 0; i < m_Items.size(); ++i) {
        if (m_Items.at(i) == a_Object)
            return i;
    }
    return -1;
}

bool CObList::Remove(const CObject* a_Object)
{
    const qsizetype index = Find(a_Object);
    if (index < 0)
        return false;
    m_Items.removeAt(index);
    return true;
}
