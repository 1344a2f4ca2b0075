#pragma once

#include "COwnedObList.h"
#include "CSingleColorBitmapLibItem.h"

#include <QHash>
#include <QList>
#include <QSet>

class CArchive;

// The project's library of 1-bit pictures, shared by number. Writing it
// leaves out (and deletes) the pictures that no element counted. The list
// changes only through the library: adding a picture looks it up by content
// and takes its id from an index the library keeps beside the list.
class CSingleColorBitmapLib
{
public:
    CSingleColorBitmapLib() = default;
    CSingleColorBitmapLib(const CSingleColorBitmapLib&) = delete;
    CSingleColorBitmapLib& operator=(const CSingleColorBitmapLib&) = delete;
    virtual ~CSingleColorBitmapLib() = default;

    // Takes a new item: when an identical picture is listed the new item is
    // deleted, a_Item set to null and the listed id given; otherwise the item
    // gets the lowest free id and the library owns it.
    quint32 AddItem(CSingleColorBitmapLibItem*& a_Item);
    CSingleColorBitmapLibItem* FindItem(quint32 a_Id) const;
    CSingleColorBitmapLibItem* AddRef(quint32 a_Id);
    void ResetRefCounts();
    quint32 GetWidth(quint32 a_Id) const;
    quint32 GetHeight(quint32 a_Id) const;

    void Serialize(CArchive& ar);

    CTypedObList<CSingleColorBitmapLibItem> m_SingleColorBitmapList;

private:
    quint32 FindIdentical(const CSingleColorBitmapLibItem& a_Item);
    quint32 NextFreeId();
    void DropUnreferenced();
    void BuildIndex();
    void IndexItem(CSingleColorBitmapLibItem* a_Item);

    // The list's pictures by content (in list order) and the ids in use; built
    // from the list on the first add after a load or a save.
    bool m_IndexBuilt = false;
    QHash<size_t, QList<CSingleColorBitmapLibItem*>> m_ByContent;
    QSet<quint32> m_UsedIds;
    quint32 m_LowestFreeId = 1;  // no id below it is free
};
