#pragma once

#include <QList>

class CObject;

// An ordered list of object pointers. It does not own them: selections and
// other views of objects are CObLists; a list that owns its objects is a
// COwnedObList.
class CObList
{
public:
    using const_iterator = QList<CObject*>::const_iterator;

    CObList() = default;
    CObList(const CObList&) = default;
    CObList& operator=(const CObList&) = default;

    qsizetype GetCount() const { return m_Items.size(); }
    bool IsEmpty() const { return m_Items.isEmpty(); }

    CObject* GetAt(qsizetype a_Index) const { return m_Items.at(a_Index); }
    CObject* GetHead() const { return m_Items.first(); }
    CObject* GetTail() const { return m_Items.last(); }

    void AddHead(CObject* a_Object) { m_Items.prepend(a_Object); }
    void AddTail(CObject* a_Object) { m_Items.append(a_Object); }
    void InsertAt(qsizetype a_Index, CObject* a_Object) { m_Items.insert(a_Index, a_Object); }

    // Index of the first entry that is a_Object, or -1.
    qsizetype Find(const CObject* a_Object) const;
    bool Contains(const CObject* a_Object) const { return Find(a_Object) >= 0; }

    // Unlinking only: the objects are not deleted.
    CObject* RemoveAt(qsizetype a_Index) { return m_Items.takeAt(a_Index); }
    CObject* RemoveHead() { return m_Items.takeFirst(); }
    CObject* RemoveTail() { return m_Items.takeLast(); }
    bool Remove(const CObject* a_Object);
    void RemoveAll() { m_Items.clear(); }

    const_iterator begin() const { return m_Items.cbegin(); }
    const_iterator end() const { return m_Items.cend(); }

    bool operator==(const CObList& a_Other) const { return m_Items == a_Other.m_Items; }

private:
    QList<CObject*> m_Items;
};
