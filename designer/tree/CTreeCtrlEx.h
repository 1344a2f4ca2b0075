#pragma once

#include "TreeItemMap.h"

#include <QList>
#include <QTreeWidget>

#include <array>
#include <functional>

class CGraphElement;
class CHMIFrame;
class CWX700Project;
struct HardwarePort;

// The project tree: the communication ports, the settings roots and the
// frames with their elements. It is always rebuilt as a whole and remembers
// which frames were expanded across rebuilds. Clicks, double-clicks, the
// right button and keys are handed to its owner; the selected item keeps its
// highlight when the tree has no focus.
class CTreeCtrlEx : public QTreeWidget
{
public:
    enum ItemKind : int {
        NoItem,
        CommRoot,
        PortItem,
        GlobalRoot,
        AlarmRoot,
        LanguageRoot,
        FramesRoot,
        NewItem,
        FrameItem,
        ElementItem,
    };
    static constexpr int kRememberedFrames = 100;

    explicit CTreeCtrlEx(QWidget* a_pParent);

    // Records the expansion (unless a_bResetPending), then builds the whole
    // tree of the project; without a project the tree stays empty.
    void Rebuild(const CWX700Project* a_pProject, const QList<HardwarePort>& a_Ports, bool a_bResetPending);
    void Clear();
    void RemoveElementItem(const CGraphElement* a_pElement);
    void RemoveFrameItem(quint16 a_FrameNumber);

    ItemKind KindOf(const QTreeWidgetItem* a_pItem) const;
    // The position of a port item among the communication root's children.
    int PortIndexOf(const QTreeWidgetItem* a_pItem) const;
    const TreeItemMap& ItemMap() const { return m_ItemMap; }
    QTreeWidgetItem* Root(ItemKind a_Kind) const;

    // The owner's handlers; the item may be none.
    std::function<void(QTreeWidgetItem*)> m_OnClick;
    std::function<void(QTreeWidgetItem*)> m_OnDoubleClick;
    std::function<void(QTreeWidgetItem*, const QPoint&)> m_OnRightClick;
    std::function<void(QTreeWidgetItem*)> m_OnDeleteKey;

protected:
    void mousePressEvent(QMouseEvent* a_pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* a_pEvent) override;
    void keyPressEvent(QKeyEvent* a_pEvent) override;

private:
    struct Expansion {
        qint64 m_FrameNumber = -1;
        bool m_bExpanded = false;
    };

    void RecordExpansion();
    void RestoreExpansion();
    QTreeWidgetItem* AddRoot(ItemKind a_Kind, const QString& a_Text, int a_Image);
    QTreeWidgetItem* AddChild(QTreeWidgetItem* a_pParent, ItemKind a_Kind, const QString& a_Text, int a_Image);
    void BuildCommRoot(const CWX700Project& a_Project, const QList<HardwarePort>& a_Ports);
    void BuildFrameRoot(const CWX700Project& a_Project);
    void BuildElementItems(QTreeWidgetItem* a_pFrameItem, const CHMIFrame& a_Frame);

    TreeItemMap m_ItemMap;
    bool m_bCommExpanded = true;
    bool m_bFramesExpanded = true;
    std::array<Expansion, kRememberedFrames> m_Expansion{};
};
