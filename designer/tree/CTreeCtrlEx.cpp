/*
 * Shows a project as a tree and reports the user's actions on it through the m_On... handlers.
 * Rebuild records which items are expanded, discards everything, creates the items anew and
 * expands the recorded frames again. Each item carries its kind in a data role, while m_ItemMap
 * links frame and element items to what they stand for. The map holds plain pointers to the items,
 * so both must be changed together. The event overrides find the item concerned and call the
 * owner's handler, in some cases without passing the event on to QTreeWidget.
 */
#include "CTreeCtrlEx.h"

#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CHardwareConfig.h"
#include "CPLCDefine.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "PortPlcDefines.h"
#include "TreeImages.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The item's ItemKind is stored under this role in column 0; KindOf reads it back.
constexpr int kKindRole = Qt::UserRole;
constexpr int kLastSerialPort = 2;

} // namespace

CTreeCtrlEx::CTreeCtrlEx(QWidget* a_pParent) : QTreeWidget(a_pParent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    // A double-click is left entirely to the owner's handler.
    setExpandsOnDoubleClick(false);
    // The selection stays marked when the focus is elsewhere (the canvas).
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void CTreeCtrlEx::Clear()
{
    // Deletes all items, so the map has to be emptied as well or it would keep dangling pointers.
    clear();
    m_ItemMap.Clear();
}

void CTreeCtrlEx::Rebuild(const CWX700Project* a_pProject, const QList<HardwarePort>& a_Ports, bool a_bResetPending)
{
    // Has to come before Clear, as the state is read from the old items. With a_bResetPending the
    // old items' state is ignored, so every frame starts collapsed.
    if (!a_bResetPending)
        RecordExpansion();
    // Holds back repainting until the tree is complete again.
    setUpdatesEnabled(false);
    Clear();
    if (a_pProject) {
        BuildCommRoot(*a_pProject, a_Ports);
        // Top-level items appear in the order in which they are created here.
        AddRoot(GlobalRoot, DesignerString(IDS_TREE_GLOBAL), TreeImageGlobal);
        AddRoot(AlarmRoot, DesignerString(IDS_TREE_ALARM), TreeImageAlarm);
        AddRoot(LanguageRoot, DesignerString(IDS_TREE_LANGUAGE), TreeImageLanguage);
        BuildFrameRoot(*a_pProject);
        if (!a_bResetPending)
            RestoreExpansion();
    }
    setUpdatesEnabled(true);
}

void CTreeCtrlEx::RecordExpansion()
{
    if (QTreeWidgetItem* comm = Root(CommRoot))
        m_bCommExpanded = comm->isExpanded();
    // Without a frames root, as before the first build or after a build without a project, the
    // earlier record is kept.
    QTreeWidgetItem* frames = Root(FramesRoot);
    if (!frames)
        return;
    m_bFramesExpanded = frames->isExpanded();
    // Resets every entry to frame number -1, so frames that no longer exist leave nothing behind.
    m_Expansion.fill(Expansion());
    int entry = 0;
    // Counts frame items only, because the first child is the "new" item. Frames after the first
    // 100 are not remembered and come back collapsed.
    for (int i = 0; i < frames->childCount() && entry < kRememberedFrames; ++i) {
        QTreeWidgetItem* item = frames->child(i);
        if (KindOf(item) == FrameItem)
            m_Expansion[size_t(entry++)] = Expansion{m_ItemMap.FrameNumberOfItem(item), item->isExpanded()};
    }
}

void CTreeCtrlEx::RestoreExpansion()
{
    // Frames are found by number, not by position, so the state follows a frame that has moved in
    // the list. A removed frame is simply not found.
    for (const Expansion& entry : m_Expansion) {
        if (entry.m_FrameNumber < 0 || !entry.m_bExpanded)
            continue;
        if (QTreeWidgetItem* item = m_ItemMap.ItemOfFrame(quint32(entry.m_FrameNumber)))
            item->setExpanded(true);
    }
}

QTreeWidgetItem* CTreeCtrlEx::AddRoot(ItemKind a_Kind, const QString& a_Text, int a_Image)
{
    auto* item = new QTreeWidgetItem(this, {a_Text});
    item->setData(0, kKindRole, int(a_Kind));
    // value() gives an empty icon for an index outside the list.
    item->setIcon(0, TreeImages().value(a_Image));
    return item;
}

QTreeWidgetItem* CTreeCtrlEx::AddChild(QTreeWidgetItem* a_pParent, ItemKind a_Kind, const QString& a_Text,
                                       int a_Image)
{
    auto* item = new QTreeWidgetItem(a_pParent, {a_Text});
    item->setData(0, kKindRole, int(a_Kind));
    item->setIcon(0, TreeImages().value(a_Image));
    return item;
}

// One item per serial port of the panel model, with its protocol's name or
// "(未使用)" when the project does not use the port.
void CTreeCtrlEx::BuildCommRoot(const CWX700Project& a_Project, const QList<HardwarePort>& a_Ports)
{
    QTreeWidgetItem* root = AddRoot(CommRoot, DesignerString(IDS_TREE_COMM), TreeImageComm);
    for (const HardwarePort& port : a_Ports) {
        // Skips ports such as the CAN port with id 3, and keeps the index into m_PortCom within 0
        // to 2.
        if (port.m_Id < 0 || port.m_Id > kLastSerialPort)
            continue;
        const CPortCom& record = a_Project.m_PortCom[port.m_Id];
        // The text and the protocol lookup use the number stored in the project's record, not the
        // hardware id.
        const int number = int(record.m_PortNumber);
        const CPLCDefine* define = GetPortPlcDefine(number);
        // A used port without a definition is also shown as not used.
        const QString protocol = record.m_Used && define ? define->GetName() : DesignerString(IDS_PLC_NOT_USED);
        AddChild(root, PortItem, QStringLiteral("COM%1:%2").arg(number).arg(protocol), TreeImagePort);
    }
    root->setExpanded(m_bCommExpanded);
}

void CTreeCtrlEx::BuildFrameRoot(const CWX700Project& a_Project)
{
    QTreeWidgetItem* root = AddRoot(FramesRoot, DesignerString(IDS_TREE_FRAMES), TreeImageFrames);
    AddChild(root, NewItem, DesignerString(IDS_TREE_NEW_FRAME), TreeImageNew);
    for (const CHMIFrame* frame : a_Project.GetFrameList()) {
        QTreeWidgetItem* item =
            AddChild(root, FrameItem, QStringLiteral("%1:%2").arg(frame->GetID()).arg(frame->GetDesc()), TreeImageFrame);
        // Must come before BuildElementItems, since the map adds elements to the frame record
        // added last.
        m_ItemMap.AddFrame(frame->GetID(), item);
        BuildElementItems(item, *frame);
    }
    root->setExpanded(m_bFramesExpanded);
}

void CTreeCtrlEx::BuildElementItems(QTreeWidgetItem* a_pFrameItem, const CHMIFrame& a_Frame)
{
    for (CGraphElement* element : a_Frame.GetElementList()) {
        const QString text = ElementTreeTag(element->GetType()) + QString::number(element->GetID());
        m_ItemMap.AddElement(AddChild(a_pFrameItem, ElementItem, text, ElementTreeImage(element->GetType())), element);
    }
}

void CTreeCtrlEx::RemoveElementItem(const CGraphElement* a_pElement)
{
    // Looks the item up before the map forgets it. Deleting an item also takes it out of its
    // parent, and for an unknown element the delete of a null pointer does nothing.
    QTreeWidgetItem* item = m_ItemMap.ItemOfElement(a_pElement);
    m_ItemMap.RemoveElement(a_pElement);
    delete item;
}

void CTreeCtrlEx::RemoveFrameItem(quint16 a_FrameNumber)
{
    QTreeWidgetItem* item = m_ItemMap.ItemOfFrame(a_FrameNumber);
    m_ItemMap.RemoveFrame(a_FrameNumber);
    // Deletes the element items below it too; their map entries went with the frame's record.
    delete item;
}

CTreeCtrlEx::ItemKind CTreeCtrlEx::KindOf(const QTreeWidgetItem* a_pItem) const
{
    // An item without this data reads as 0, which is NoItem.
    return a_pItem ? ItemKind(a_pItem->data(0, kKindRole).toInt()) : NoItem;
}

int CTreeCtrlEx::PortIndexOf(const QTreeWidgetItem* a_pItem) const
{
    // This is the position in the tree, not the port id: if only ports 0 and 2 are listed, port 2
    // has position 1.
    return KindOf(a_pItem) == PortItem ? a_pItem->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(a_pItem)) : -1;
}

QTreeWidgetItem* CTreeCtrlEx::Root(ItemKind a_Kind) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (KindOf(topLevelItem(i)) == a_Kind)
            return topLevelItem(i);
    }
    return nullptr;
}

void CTreeCtrlEx::mousePressEvent(QMouseEvent* a_pEvent)
{
    QTreeWidgetItem* item = itemAt(a_pEvent->position().toPoint());
    // The base class does not see a right press, so it neither selects nor changes the current
    // item. The handler also runs for empty space, with a null item.
    if (a_pEvent->button() == Qt::RightButton) {
        if (m_OnRightClick)
            m_OnRightClick(item, a_pEvent->globalPosition().toPoint());
        return;
    }
    // The handler runs before the base class selects the item, so currentItem() may still be the
    // previous one.
    if (a_pEvent->button() == Qt::LeftButton && item && m_OnClick)
        m_OnClick(item);
    QTreeWidget::mousePressEvent(a_pEvent);
}

// The event is not passed on, so the base class does none of its own double-click handling.
void CTreeCtrlEx::mouseDoubleClickEvent(QMouseEvent* a_pEvent)
{
    QTreeWidgetItem* item = itemAt(a_pEvent->position().toPoint());
    if (a_pEvent->button() == Qt::LeftButton && item && m_OnDoubleClick)
        m_OnDoubleClick(item);
}

// Delete deletes the selected frame or element; Up and Down act on the
// item they move to as a click would.
void CTreeCtrlEx::keyPressEvent(QKeyEvent* a_pEvent)
{
    QTreeWidgetItem* current = currentItem();
    if (a_pEvent->key() == Qt::Key_Delete && current && m_OnDeleteKey)
        m_OnDeleteKey(current);
    // Read again because the delete handler may have removed the item or rebuilt the tree.
    QTreeWidgetItem* target = currentItem();
    if (a_pEvent->key() == Qt::Key_Down && target)
        target = itemBelow(target);
    else if (a_pEvent->key() == Qt::Key_Up && target)
        target = itemAbove(target);
    const ItemKind kind = KindOf(target);
    if ((kind == FrameItem || kind == ElementItem) && m_OnClick)
        m_OnClick(target);
    QTreeWidget::keyPressEvent(a_pEvent);
}
