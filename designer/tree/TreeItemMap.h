#pragma once

#include <QList>
#include <QPair>
#include <QtGlobal>

class CGraphElement;
class QTreeWidgetItem;

// Which tree item stands for which frame and element: one record per frame
// item in tree order, each with its element items in order. Lookups are
// linear and answer none (0) when nothing matches.
class TreeItemMap
{
public:
    void Clear() { m_Records.clear(); }
    void AddFrame(quint32 a_FrameNumber, QTreeWidgetItem* a_pItem);
    // Adds to the record of the frame item added last.
    void AddElement(QTreeWidgetItem* a_pItem, CGraphElement* a_pElement);
    void RemoveElement(const CGraphElement* a_pElement);
    void RemoveFrame(quint32 a_FrameNumber);

    CGraphElement* ElementOfItem(const QTreeWidgetItem* a_pItem) const;
    QTreeWidgetItem* ItemOfElement(const CGraphElement* a_pElement) const;
    // -1 for an item that is no frame item.
    qint64 FrameNumberOfItem(const QTreeWidgetItem* a_pItem) const;
    QTreeWidgetItem* ItemOfFrame(quint32 a_FrameNumber) const;

private:
    struct Record {
        quint32 m_FrameNumber = 0;
        QTreeWidgetItem* m_pItem = nullptr;
        QList<QPair<QTreeWidgetItem*, CGraphElement*>> m_Elements;
    };
    QList<Record> m_Records;
};
