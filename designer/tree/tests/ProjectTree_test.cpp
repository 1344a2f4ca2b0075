// The project tree: its items, texts and pictures, and the expansion it keeps
// across rebuilds.
#include "CHMIFrame.h"
#include "CHardwareConfig.h"
#include "CLedGE.h"
#include "CPLCDefine.h"
#include "CStaticText.h"
#include "CTreeCtrlEx.h"
#include "CWX700Project.h"
#include "ElementClasses.h"
#include "ModelClasses.h"
#include "PortPlcDefines.h"
#include "TreeImages.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

HardwarePort Port(int a_Id, const char* a_Type)
{
    HardwarePort port;
    port.m_Id = a_Id;
    port.m_Type = QString::fromLatin1(a_Type);
    return port;
}

// Gives each test a project with two frames, an unbuilt tree and three hardware ports. Tests
// change the project first and then call Rebuild, because the tree does not follow changes by
// itself.
class ProjectTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterElementClasses();
        // The gap in the numbers keeps list index and frame number apart: Frame(1) is the frame
        // with number 3.
        for (quint16 number : {1, 3}) {
            auto* frame = new CHMIFrame;
            frame->SetID(number);
            m_Project.AddFrame(frame);
        }
        // Only frame 3 has a description, so frame 1 shows as "1:" with nothing after the colon.
        m_Project.GetFrameList().GetAt(1)->SetDesc(QStringLiteral("Main"));
    }

    CHMIFrame& Frame(int a_Index) { return *m_Project.GetFrameList().GetAt(a_Index); }
    // Looks the item up afresh on each call, which matters because a rebuild deletes the earlier
    // items.
    QTreeWidgetItem* FrameItem(quint16 a_Number) { return m_Tree.ItemMap().ItemOfFrame(a_Number); }
    void Rebuild(bool a_bResetPending = false) { m_Tree.Rebuild(&m_Project, m_Ports, a_bResetPending); }

    CWX700Project m_Project;
    // Id 3 lies above the last serial port, so the tree must leave this port out.
    QList<HardwarePort> m_Ports{Port(0, "serial"), Port(1, "serial"), Port(3, "can")};
    CTreeCtrlEx m_Tree{nullptr};
};

TEST_F(ProjectTree, RootsPortsFramesAndElements)
{
    // Fills the global definition of port 0, from which the tree takes the protocol's name.
    ASSERT_EQ(g_PortPlcDefine[0].Load(QStringLiteral(KM_SOURCE_DIR "/lib/plc/Modbus/ModbusRTU_Master.CFG")), 1);
    m_Project.m_PortCom[0].m_Used = 1;
    m_Project.m_PortCom[1].m_Used = 0;
    auto* lamp = new CLedGE;
    Frame(1).AddElement(new CLedGE);
    Frame(1).AddElement(new CLedGE);
    Frame(1).AddElement(lamp);
    // Removes the first of three lamps, so that an element's ID and its position in the tree can
    // differ.
    Frame(1).RemoveElement(Frame(1).GetElementList().GetHead());
    Rebuild();

    QStringList roots;
    for (int i = 0; i < m_Tree.topLevelItemCount(); ++i)
        roots.append(m_Tree.topLevelItem(i)->text(0));
    EXPECT_EQ(roots, (QStringList{"通讯设置", "全局设置", "报警设置", "语言设置", "画面"}));

    QTreeWidgetItem* comm = m_Tree.Root(CTreeCtrlEx::CommRoot);
    ASSERT_EQ(comm->childCount(), 2) << "the CAN port has no item";
    EXPECT_EQ(comm->child(0)->text(0), QStringLiteral("COM0:") + g_PortPlcDefine[0].GetName());
    // Guards the comparison above, which would also hold if the name were empty on both sides.
    EXPECT_FALSE(g_PortPlcDefine[0].GetName().isEmpty());
    EXPECT_EQ(comm->child(1)->text(0), QStringLiteral("COM1:(未使用)"));
    EXPECT_EQ(m_Tree.PortIndexOf(comm->child(1)), 1);

    QTreeWidgetItem* frames = m_Tree.Root(CTreeCtrlEx::FramesRoot);
    // The "new" item comes first, so the frames start at child 1.
    EXPECT_EQ(frames->child(0)->text(0), QStringLiteral("新建"));
    EXPECT_EQ(frames->child(1)->text(0), QStringLiteral("1:"));
    QTreeWidgetItem* main = FrameItem(3);
    EXPECT_EQ(main->text(0), QStringLiteral("3:Main"));
    ASSERT_EQ(main->childCount(), 2);
    // The number is the element's ID; its position among the children is 1.
    EXPECT_EQ(main->child(1)->text(0), QStringLiteral("LED2"));
    EXPECT_EQ(m_Tree.ItemMap().ElementOfItem(main->child(1)), lamp);
    EXPECT_EQ(m_Tree.KindOf(main->child(1)), CTreeCtrlEx::ElementItem);
    // Both roots start out expanded, as nothing has been recorded before the first build.
    EXPECT_TRUE(comm->isExpanded() && frames->isExpanded());
    // Puts the global definition back to an empty one for the tests that follow.
    g_PortPlcDefine[0] = CPLCDefine();
}

TEST_F(ProjectTree, ElementTagsAndPicturesByType)
{
    struct Case {
        quint32 type;
        const char* tag;
        int image;
    };
    // Types 0 to 10 cover the whole table and 11 is the first code beyond it. 0xFFFFFFFF would
    // turn negative as a signed number and so checks that the comparison is unsigned.
    const Case cases[] = {{0, "LED", 6}, {1, "FK", 7}, {2, "ST", 8}, {3, "DT", 9}, {4, "REG", 10},
                          {5, "BAR", 11}, {6, "TRD", 12}, {7, "PIC", 13}, {8, "", 6}, {9, "ASC", 14},
                          {10, "EV", 18}, {11, "", 6}, {255, "", 6}, {0xFFFFFFFF, "", 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(ElementTreeTag(c.type), QString::fromLatin1(c.tag)) << c.type;
        EXPECT_EQ(ElementTreeImage(c.type), c.image) << c.type;
    }
    EXPECT_EQ(TreeImages().size(), int(TreeImageCount));

    // An element with a code from a damaged file gets an item all the same.
    auto* odd = new CGraphElement;
    odd->SetType(11);
    Frame(0).AddElement(odd);
    Rebuild();
    // The tag is empty for type 11, so the text is the ID alone.
    EXPECT_EQ(FrameItem(1)->child(0)->text(0), QString::number(odd->GetID()));
}

TEST_F(ProjectTree, RebuildsKeepTheExpansion)
{
    Frame(0).AddElement(new CLedGE);
    Frame(1).AddElement(new CLedGE);
    Rebuild();
    // The states are set on the items directly; the next Rebuild reads them before it deletes
    // those items.
    FrameItem(3)->setExpanded(true);
    m_Tree.Root(CTreeCtrlEx::CommRoot)->setExpanded(false);
    // A second element in frame 1 proves that the tree was really built again, as the child count
    // below shows.
    Frame(0).AddElement(new CStaticText);
    Rebuild();
    EXPECT_TRUE(FrameItem(3)->isExpanded());
    // Frame 1 was recorded as collapsed, and new frame items start collapsed.
    EXPECT_FALSE(FrameItem(1)->isExpanded());
    EXPECT_FALSE(m_Tree.Root(CTreeCtrlEx::CommRoot)->isExpanded());
    EXPECT_EQ(FrameItem(1)->childCount(), 2);

    // After a project is opened every frame starts collapsed; the roots keep
    // what the last ordinary rebuild recorded.
    Rebuild(true);
    // The record still says that frame 3 was expanded, but a rebuild with a pending reset does not
    // apply it.
    EXPECT_FALSE(FrameItem(3)->isExpanded());
    EXPECT_FALSE(m_Tree.Root(CTreeCtrlEx::CommRoot)->isExpanded());
    EXPECT_TRUE(m_Tree.Root(CTreeCtrlEx::FramesRoot)->isExpanded());
}

TEST_F(ProjectTree, DoubleClickNeitherExpandsNorCollapses)
{
    // The frame needs a child, or there would be nothing to expand and the test would prove
    // nothing.
    Frame(1).AddElement(new CLedGE);
    Rebuild();
    m_Tree.resize(200, 400);
    // The tree is shown so that the item has a place in the viewport to click on.
    m_Tree.show();
    QList<QTreeWidgetItem*> doubleClicked;
    m_Tree.m_OnDoubleClick = [&](QTreeWidgetItem* a_pItem) { doubleClicked.append(a_pItem); };
    QTreeWidgetItem* item = FrameItem(3);
    const QPoint centre = m_Tree.visualItemRect(item).center();
    // Mouse events go to the viewport, whose coordinates visualItemRect uses.
    QTest::mouseDClick(m_Tree.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_FALSE(item->isExpanded());
    // The handler must run exactly once, with the item under the mouse.
    EXPECT_EQ(doubleClicked, QList<QTreeWidgetItem*>{item});
}

TEST_F(ProjectTree, RemovedItemsLeaveTheMap)
{
    auto* lamp = new CLedGE;
    Frame(1).AddElement(lamp);
    Rebuild();
    // Removes only the tree item and its map entry; the lamp stays in the project's frame.
    m_Tree.RemoveElementItem(lamp);
    EXPECT_EQ(m_Tree.ItemMap().ItemOfElement(lamp), nullptr);
    EXPECT_EQ(FrameItem(3)->childCount(), 0);
    m_Tree.RemoveFrameItem(3);
    EXPECT_EQ(FrameItem(3), nullptr);
    // Without a project the old items are cleared and no roots are added.
    m_Tree.Rebuild(nullptr, m_Ports, false);
    EXPECT_EQ(m_Tree.topLevelItemCount(), 0);
}

} // namespace
