#pragma once

#include "CObList.h"

#include <iterator>
#include <memory>

class CArchive;
struct CRuntimeClass;

// A CObList that owns its objects: whatever is still in the list when the
// list goes is deleted. Unlinking (RemoveAt, Remove, RemoveAll) hands the
// object back to the caller; DeleteAll deletes.
class COwnedObList : public CObList
{
public:
    COwnedObList() = default;
    COwnedObList(const COwnedObList&) = delete;
    COwnedObList& operator=(const COwnedObList&) = delete;
    ~COwnedObList();

    void DeleteAll();
    // Deletes a_Object when it is in the list; false (and nothing deleted)
    // when it is not.
    bool Delete(CObject* a_Object);

    // Storing: the count and one object record per entry. Loading: the
    // objects held are deleted, then the list is read; every entry must be a
    // new object of a_EntryClass, so null entries and references to objects
    // read elsewhere are refused.
    void Serialize(CArchive& ar, const CRuntimeClass* a_EntryClass);
};

// A COwnedObList whose entries are all of class T.
template <class T>
class CTypedObList : public COwnedObList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = qsizetype;
        using pointer = T* const*;
        using reference = T*;

        const_iterator() = default;
        explicit const_iterator(CObList::const_iterator a_It) : m_It(a_It) {}
        T* operator*() const { return static_cast<T*>(*m_It); }
        const_iterator& operator++() { ++m_It; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++m_It; return old; }
        bool operator==(const const_iterator& a_Other) const { return m_It == a_Other.m_It; }
    private:
        CObList::const_iterator m_It;
    };

    T* GetAt(qsizetype a_Index) const { return static_cast<T*>(CObList::GetAt(a_Index)); }
    T* GetHead() const { return static_cast<T*>(CObList::GetHead()); }
    T* GetTail() const { return static_cast<T*>(CObList::GetTail()); }
    void AddTail(T* a_Object) { CObList::AddTail(a_Object); }
    void AddHead(T* a_Object) { CObList::AddHead(a_Object); }
    void InsertAt(qsizetype a_Index, T* a_Object) { CObList::InsertAt(a_Index, a_Object); }
    T* RemoveAt(qsizetype a_Index) { return static_cast<T*>(CObList::RemoveAt(a_Index)); }

    const_iterator begin() const { return const_iterator(CObList::begin()); }
    const_iterator end() const { return const_iterator(CObList::end()); }

    void Serialize(CArchive& ar) { COwnedObList::Serialize(ar, T::GetThisClass()); }
};
