/*
 * Finds the node whose register range encloses a given one, using a binary tree in which "equal"
 * means "contains". The comparison is not symmetric, so lookup and insertion both pass the tree's
 * node first and the sought key second.
 */
#include "RtRangeTree.h"

int CompareRangeKeys(const RangeKey& a_A, const RangeKey& a_B)
{
    if (a_A.area != a_B.area)
        return a_A.area > a_B.area ? 1 : -1;
    if (a_B.start < a_A.start)
        return 1;
    // Summed in 64 bits so a range ending near the top of the address space cannot wrap. Start 10
    // length 5 against start 12 length 6 compares 15 with 18 and gives -1.
    if (uint64_t(a_A.start) + a_A.length < uint64_t(a_B.start) + a_B.length)
        return -1;
    return 0;
}

CRtRangeNode* CRtRangeTree::FindContaining(const RangeKey& a_Key) const
{
    CRtRangeNode* node = m_Root;
    while (node) {
        const int order = CompareRangeKeys(node->NodeKey(), a_Key);
        if (order == 0)
            return node;
        node = order > 0 ? node->m_Left : node->m_Right;
    }
    return nullptr;
}

void CRtRangeTree::Insert(CRtRangeNode* a_Node)
{
    const RangeKey key = a_Node->NodeKey();
    CRtRangeNode** link = &m_Root;
    while (*link) {
        const int order = CompareRangeKeys((*link)->NodeKey(), key);
        if (order == 0)
            return;
        link = order > 0 ? &(*link)->m_Left : &(*link)->m_Right;
    }
    a_Node->m_Left = a_Node->m_Right = nullptr;
    *link = a_Node;
    ++m_Count;
}
