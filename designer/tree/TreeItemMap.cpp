/*
 * Keeps the links between tree items and the frames and elements they show. Records are filled in
 * tree order, a frame first and then its elements. Pointers are only stored and compared, so the
 * owner of the items must remove an entry when it deletes the item.
 */
#include "TreeItemMap.h"

void TreeItemMap::AddFrame(quint32 a_FrameNumber, QTreeWidgetItem* a_pItem)
{
    m_Records.append(Record{a_FrameNumber, a_pItem, {}});
}

void TreeItemMap::AddElement(QTreeWidgetItem* a_pItem, CGraphElement* a_pElement)
{
    // Without a frame record the element is silently dropped.
    if (!m_Records.isEmpty())
        m_Records.last().m_Elements.append({a_pItem, a_pElement});
}

void TreeItemMap::RemoveElement(const CGraphElement* a_pElement)
{
    for (Record& record : m_Records) {
        for (qsizetype i = 0; i < record.m_Elements.size(); ++i) {
            if (record.m_Elements[i].second == a_pElement) {
                record.m_Elements.removeAt(i);
                // Stops at the first match, so the loops do not go on over the changed list.
                return;
            }
        }
    }
}

void TreeItemMap::RemoveFrame(quint32 a_FrameNumber)
{
    // Drops the frame's element pairs as well.
    m_Records.removeIf([&](const Record& a_Record) { return a_Record.m_FrameNumber == a_FrameNumber; });
}

CGraphElement* TreeItemMap::ElementOfItem(const QTreeWidgetItem* a_pItem) const
{
    for (const Record& record : m_Records) {
        for (const auto& pair : record.m_Elements) {
            if (pair.first == a_pItem)
                return pair.second;
        }
    }
    // Also the answer for frame items, which are not in the element lists.
    return nullptr;
}

QTreeWidgetItem* TreeItemMap::ItemOfElement(const CGraphElement* a_pElement) const
{
    for (const Record& record : m_Records) {
        for (const auto& pair : record.m_Elements) {
            if (pair.second == a_pElement)
                return pair.first;
        }
    }
    return nullptr;
}

// The 64-bit result has room for every 32-bit frame number as well as -1.
qint64 TreeItemMap::FrameNumberOfItem(const QTreeWidgetItem* a_pItem) const
{
    for (const Record& record : m_Records) {
        if (record.m_pItem == a_pItem)
            return record.m_FrameNumber;
    }
    return -1;
}

QTreeWidgetItem* TreeItemMap::ItemOfFrame(quint32 a_FrameNumber) const
{
    // If a number occurs twice, the frame added first is found.
    for (const Record& record : m_Records) {
        if (record.m_FrameNumber == a_FrameNumber)
            return record.m_pItem;
    }
    return nullptr;
}
