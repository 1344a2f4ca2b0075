/*
 * Links nodes in a ring through the head node, so inserting and removing need no special case for
 * an empty list or its ends. A free node points to itself, which is how a second insertion or
 * removal is recognised and ignored.
 */
#include "RtList.h"

void CRtList::InsertAfter(CRtListNode* a_Where, CRtListNode* a_Node)
{
    if (a_Node->IsLinked())
        return; // a node sits in one list at a time
    a_Node->m_Prev = a_Where;
    a_Node->m_Next = a_Where->m_Next;
    a_Where->m_Next->m_Prev = a_Node;
    a_Where->m_Next = a_Node;
    ++m_Count;
}

void CRtList::AddHead(CRtListNode* a_Node) { InsertAfter(&m_Head, a_Node); }

void CRtList::AddTail(CRtListNode* a_Node) { InsertAfter(m_Head.m_Prev, a_Node); }

void CRtList::Remove(CRtListNode* a_Node)
{
    if (!a_Node->IsLinked())
        return;
    a_Node->m_Prev->m_Next = a_Node->m_Next;
    a_Node->m_Next->m_Prev = a_Node->m_Prev;
    // Without the self-links the node would still count as linked and could not be added again.
    a_Node->m_Next = a_Node->m_Prev = a_Node;
    --m_Count;
}

// Fetch the next node before removing one, since a removed node is its own next.
CRtListNode* CRtList::Next(const CRtListNode* a_Node) const
{
    return a_Node->m_Next == &m_Head ? nullptr : a_Node->m_Next;
}

CRtListNode* CRtList::Prev(const CRtListNode* a_Node) const
{
    return a_Node->m_Prev == &m_Head ? nullptr : a_Node->m_Prev;
}

CRtListNode* CRtList::TakeLast()
{
    CRtListNode* node = Last();
    if (node)
        Remove(node);
    return node;
}

CRtListNode* CRtList::Nth(uint32_t a_Index) const
{
    if (a_Index >= m_Count)
        return nullptr;
    CRtListNode* node = m_Head.m_Next;
    while (a_Index--)
        node = node->m_Next;
    return node;
}

void CRtList::Clear()
{
    while (m_Count)
        Remove(m_Head.m_Next);
}
