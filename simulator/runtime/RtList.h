#pragma once

#include <cstdint>

// One link of an intrusive circular list. An object is listed through a node
// embedded in it; the node knows its owner so the list can hand it back.
class CRtListNode {
public:
    explicit CRtListNode(void* a_Owner = nullptr) : m_Owner(a_Owner) {}
    CRtListNode(const CRtListNode&) = delete;
    CRtListNode& operator=(const CRtListNode&) = delete;

    bool IsLinked() const { return m_Next != this; }
    template <class T> T* Owner() const { return static_cast<T*>(m_Owner); }

private:
    friend class CRtList;
    CRtListNode* m_Next = this;
    CRtListNode* m_Prev = this;
    void* m_Owner;
};

// Circular list through a head node with a running count. The list does not
// own what it links.
class CRtList {
public:
    CRtList() = default;
    CRtList(const CRtList&) = delete;
    CRtList& operator=(const CRtList&) = delete;
    ~CRtList() { Clear(); }

    void AddHead(CRtListNode* a_Node);
    void AddTail(CRtListNode* a_Node);
    void Remove(CRtListNode* a_Node);
    CRtListNode* First() const { return m_Count ? m_Head.m_Next : nullptr; }
    CRtListNode* Last() const { return m_Count ? m_Head.m_Prev : nullptr; }
    CRtListNode* Next(const CRtListNode* a_Node) const;
    CRtListNode* Prev(const CRtListNode* a_Node) const;
    CRtListNode* TakeLast();
    CRtListNode* Nth(uint32_t a_Index) const;
    bool IsEmpty() const { return m_Count == 0; }
    uint32_t Count() const { return m_Count; }
    // Unlinks every node (the objects themselves are left alone).
    void Clear();

private:
    void InsertAfter(CRtListNode* a_Where, CRtListNode* a_Node);

    uint32_t m_Count = 0;
    CRtListNode m_Head;
};
