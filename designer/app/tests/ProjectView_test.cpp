/*
 * Drives a complete designer on a three-frame fixture project and checks that the view, its
 * canvas, tree and property panels stay in step with the document. Commands go through the main
 * frame and selection changes through messages to the current view, while scripted prompts and a
 * recording message sink stand in for the user. Answers have to be queued before the command that
 * asks for them, because the command runs to its end before returning. Several tests keep a lamp
 * selected and bound to a panel while its frame is deleted, which shows whether the view releases
 * elements in time.
 */
#include "CDrawWnd.h"
#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CMainFrame.h"
#include "CTreeCtrlEx.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "IPropertyPanel.h"
#include "OldProjectImport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A panel that, like a real one, writes what it holds back into its element
// when it is unbound or cleared: it touches the element then, so a panel
// left bound to a deleted element is caught by the address sanitizer.
class CFlushingPanel : public QWidget, public IPropertyPanel
{
public:
    QWidget* Widget() override { return this; }
    // The old element is flushed before the new one is stored, so each rebinding touches the
    // element being left. ClearPanel comes through here with null, which flushes for the last time
    // and leaves nothing bound.
    void SetElement(CGraphElement* a_pElement) override
    {
        Flush();
        m_pElement = a_pElement;
    }
    CGraphElement* GetElement() const override { return m_pElement; }
    void SetFrame(CHMIFrame*) override {}
    void ClearPanel() override { SetElement(nullptr); }
    // The three refresh calls share one counter, so a test sees how many arrived but not which
    // ones.
    void UpdateFromElement() override { ++m_Refreshes; }
    void UpdatePosition() override { ++m_Refreshes; }
    void UpdateSize() override { ++m_Refreshes; }

    int m_Refreshes = 0;

private:
    // Writing the name back unchanged alters no data, yet it reads and writes the element's
    // memory, which is enough to expose a deleted one.
    void Flush()
    {
        if (m_pElement)
            m_pElement->SetName(m_pElement->GetName());
    }

    CGraphElement* m_pElement = nullptr;
};

class ProjectViewTest : public ::testing::Test
{
protected:
    // Every test starts with frames 1, 2 and 3, holding two lamps each.
    void SetUp() override
    {
        m_pDesigner = std::make_unique<CDesignerHarness>(QStringList{
            QStringLiteral("KM510"), WriteFixtureProject(m_Dir.path(), QStringLiteral("A.HPX"), {1, 2, 3}, 2)});
        // The view takes ownership of the panel, so the plain pointer is fetched before the move.
        // It stays usable while m_pDesigner lives.
        auto panel = std::make_unique<CFlushingPanel>();
        m_pLampPanel = panel.get();
        View().SetElementPanel(ElementLamp, std::move(panel));
        ASSERT_NE(Doc().GetProject(), nullptr) << m_pDesigner->m_Sink.Texts().join(";").toStdString();
    }

    CWX700View& View() { return m_pDesigner->View(); }
    CWX700Doc& Doc() { return m_pDesigner->Doc(); }
    CScriptedFramePrompts& Prompts() { return m_pDesigner->m_Prompts; }
    CRecordingMessageSink& Sink() { return m_pDesigner->m_Sink; }

    // The numbers come in the order of the project's list, so comparing them checks the order of
    // the frames too.
    QList<quint16> FrameNumbers()
    {
        QList<quint16> numbers;
        for (const CHMIFrame* frame : Doc().GetProject()->GetFrameList())
            numbers.append(frame->GetID());
        return numbers;
    }

    // Selects the first lamp of the current frame as the canvas would.
    CGraphElement* SelectFirstLamp()
    {
        // The current frame has to hold an element, which the fixture ensures for its own frames
        // but not for ones a test creates.
        CGraphElement* lamp = Doc().GetCurrentFrame()->GetElementList().GetHead();
        View().Canvas()->SelectElement(lamp);
        // The canvas selection and the panel's binding are separate states. Both are set here, so
        // that closing or deleting has both to release.
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(lamp));
        return lamp;
    }

    // Members are destroyed in reverse order, so the designer is gone before the folder with its
    // project file is removed.
    QTemporaryDir m_Dir;
    std::unique_ptr<CDesignerHarness> m_pDesigner;
    CFlushingPanel* m_pLampPanel = nullptr;
};

TEST_F(ProjectViewTest, PanelSwitchingFollowsTheSelection)
{
    // isVisibleTo asks whether the panel would show if the view did, so the result does not depend
    // on the window being on screen.
    EXPECT_TRUE(View().FramePanel()->Widget()->isVisibleTo(&View()));
    CGraphElement* lamp = SelectFirstLamp();
    EXPECT_EQ(m_pLampPanel->GetElement(), lamp);
    EXPECT_EQ(View().CurrentElementPanel(), m_pLampPanel);
    EXPECT_TRUE(m_pLampPanel->isVisibleTo(&View()));
    EXPECT_FALSE(View().FramePanel()->Widget()->isVisibleTo(&View())) << "one panel at a time";

    SendToCurrentView(UM_REFRESH_POSITION);
    SendToCurrentView(UM_REFRESH_SIZE);
    EXPECT_EQ(m_pLampPanel->m_Refreshes, 2);

    // A type without a panel shows nothing and keeps the current panel.
    CGraphElement cache;
    // The message carries a bare pointer, so an element that belongs to no frame will do. It has
    // to outlive the call.
    cache.SetType(ElementCache);
    SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(&cache));
    EXPECT_EQ(View().CurrentElementPanel(), m_pLampPanel);

    SendToCurrentView(UM_SHOW_FRAME_PROPS, reinterpret_cast<WPARAM>(Doc().GetCurrentFrame()));
    EXPECT_FALSE(m_pLampPanel->isVisibleTo(&View()));
    EXPECT_EQ(View().CurrentElementPanel(), nullptr);
    EXPECT_TRUE(View().FramePanel()->Widget()->isVisibleTo(&View()));

    // The flag is cleared so that only the message sent next can account for the modified state.
    Doc().SetModifiedFlag(false);
    SendToCurrentView(UM_ELEMENT_CHANGED, reinterpret_cast<WPARAM>(lamp));
    EXPECT_TRUE(Doc().IsModified());
}

// The close and delete faults: the view lets go of the selection and the
// panels before the document deletes the elements (ASan reports otherwise).
TEST_F(ProjectViewTest, ClosingWithASelectionResetsTheViewFirst)
{
    SelectFirstLamp();
    // Without unsaved changes the close has nothing to ask about; no answer is queued here.
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(m_pDesigner->Frame().CloseProject());
    EXPECT_EQ(View().Canvas()->Selection().size(), 0);
    EXPECT_EQ(m_pLampPanel->GetElement(), nullptr);
    EXPECT_FALSE(m_pLampPanel->isVisibleTo(&View()));
    EXPECT_EQ(View().Tree()->topLevelItemCount(), 0);
    // Rendering the canvas forces a paint after the elements are deleted, so a pointer left in it
    // would be followed now.
    View().Canvas()->grab();
}

TEST_F(ProjectViewTest, DeletingTheCurrentFrameWithASelection)
{
    // Frame 3 is the last in the list, so no next frame exists and the selection has to fall back
    // to frame 2.
    Doc().SetCurrentFrame(Doc().FindFrame(3));
    SelectFirstLamp();
    Sink().QueueAnswer(MsgAnswer::Ok);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_DELETE);
    EXPECT_EQ(Sink().m_Messages.at(0).m_Text, QStringLiteral("删除画面 3?"));
    EXPECT_EQ(Sink().m_Messages.at(0).m_Caption, QStringLiteral("删除画面"));
    EXPECT_EQ(FrameNumbers(), (QList<quint16>{1, 2}));
    EXPECT_EQ(Doc().GetCurrentFrame()->GetID(), 2) << "the last frame's neighbour is the previous one";
    EXPECT_EQ(View().Canvas()->Selection().size(), 0);
    EXPECT_EQ(m_pLampPanel->GetElement(), nullptr);
    // A frame's tree entry is its number, a colon and its description.
    EXPECT_EQ(View().Tree()->currentItem()->text(0), QStringLiteral("2:画面2"));
    View().Canvas()->grab();

    // Frame 1 has no previous one, which tests the other direction. The cancelled deletion keeps 1
    // and 2, the next leaves only 2, and the last leaves no current frame.
    Doc().SetCurrentFrame(Doc().FindFrame(1));
    Sink().QueueAnswer(MsgAnswer::Cancel);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_DELETE);
    EXPECT_EQ(FrameNumbers(), (QList<quint16>{1, 2}));
    Sink().QueueAnswer(MsgAnswer::Ok);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_DELETE);
    EXPECT_EQ(Doc().GetCurrentFrame()->GetID(), 2) << "else the next one";
    Sink().QueueAnswer(MsgAnswer::Ok);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_DELETE);
    EXPECT_EQ(Doc().GetCurrentFrame(), nullptr) << "the only frame leaves none";
    // Deleting and copying work on a current frame and are disabled without one, while creating a
    // frame has to stay possible in an empty project.
    EXPECT_FALSE(m_pDesigner->Frame().IsCommandEnabled(ID_FRAME_DELETE));
    EXPECT_FALSE(m_pDesigner->Frame().IsCommandEnabled(ID_FRAME_COPY));
    EXPECT_TRUE(m_pDesigner->Frame().IsCommandEnabled(ID_FRAME_NEW));
}

TEST_F(ProjectViewTest, NewFrameOnAnExistingNumberReplacesItOnlyWhenAgreed)
{
    Doc().SetCurrentFrame(Doc().FindFrame(2));
    SelectFirstLamp();
    // The scripted prompt records the number it was offered and then answers 2, so the proposal of
    // 4 can be checked although it is not used.
    Prompts().m_Number = 2;
    Prompts().m_Description = QStringLiteral("新的");
    Sink().QueueAnswer(MsgAnswer::Cancel);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_NEW);
    EXPECT_EQ(Prompts().m_ProposedNumber, 4) << "the next free number is proposed";
    EXPECT_EQ(Sink().Texts(), QStringList{"该画面号已存在，是否覆盖?"});
    // After the refusal the old frame has to keep both of its lamps.
    EXPECT_EQ(Doc().FindFrame(2)->GetElementList().GetCount(), 2);

    Sink().QueueAnswer(MsgAnswer::Ok);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_NEW);
    CHMIFrame* frame = Doc().FindFrame(2);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetDesc(), QStringLiteral("新的"));
    EXPECT_EQ(frame->GetElementList().GetCount(), 0) << "the old frame and its elements are gone";
    // The neighbours are the frame's own number less and plus one, here 1 and 3.
    EXPECT_EQ(frame->GetPrev(), 1);
    EXPECT_EQ(frame->GetNext(), 3);
    EXPECT_EQ(Doc().GetCurrentFrame(), frame);
    // The panel was bound to a lamp of the replaced frame, so it has to be released before that
    // frame is deleted.
    EXPECT_EQ(m_pLampPanel->GetElement(), nullptr);
    EXPECT_EQ(View().Tree()->Root(CTreeCtrlEx::FramesRoot)->childCount(), 4) << "新建 and three frames";

    // While an old project import is under way, new frames are system pages.
    g_OldProjectImported = 1;
    // 65535 is the largest number a quint16 holds. The prompt still answers with the description
    // 新的, so the one found below cannot come from it.
    Prompts().m_Number = 65535;
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_NEW);
    // The flag is global and outlives the test. It is reset before the next assertion, which would
    // leave the test on failure and carry the flag into later ones.
    g_OldProjectImported = 0;
    ASSERT_NE(Doc().FindFrame(65535), nullptr);
    EXPECT_EQ(Doc().FindFrame(65535)->GetDesc(), QStringLiteral("系统页面"));
}

TEST_F(ProjectViewTest, CopyFrame)
{
    Doc().SetCurrentFrame(Doc().FindFrame(1));
    // A description that differs from the fixture's 画面1 shows that it was copied and not made up
    // from the number.
    Doc().FindFrame(1)->SetDesc(QStringLiteral("原画面"));
    Prompts().m_Number = 1;
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_COPY);
    EXPECT_EQ(FrameNumbers(), (QList<quint16>{1, 2, 3})) << "onto its own number: nothing";

    Prompts().m_Number = 7;
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_COPY);
    CHMIFrame* copy = Doc().FindFrame(7);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDesc(), QStringLiteral("原画面"));
    EXPECT_EQ(copy->GetElementList().GetCount(), 2);
    // Copying computes the neighbours from the new number instead of taking them from the source:
    // 7 gives 6 and 8, although neither frame exists.
    EXPECT_EQ(copy->GetPrev(), 6);
    EXPECT_EQ(copy->GetNext(), 8);
    EXPECT_EQ(Doc().GetCurrentFrame(), copy);

    // Onto an existing number: asked with the copy caption.
    Doc().SetCurrentFrame(Doc().FindFrame(1));
    Prompts().m_Number = 3;
    Sink().QueueAnswer(MsgAnswer::Ok);
    m_pDesigner->Frame().ExecuteCommand(ID_FRAME_COPY);
    // A single message in total also proves that the two copies before, onto the frame's own
    // number and onto the free number 7, asked nothing.
    ASSERT_EQ(Sink().m_Messages.size(), 1);
    EXPECT_EQ(Sink().m_Messages[0].m_Caption, QStringLiteral("复制画面"));
    EXPECT_EQ(Doc().FindFrame(3)->GetDesc(), QStringLiteral("原画面"));
}

// The element toolbar wraps two buttons a row, five rows, beside the canvas.
TEST_F(ProjectViewTest, ElementToolBarHasTwoButtonsARow)
{
    const QList<QToolButton*> buttons = View().ElementToolBar()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 10);
    // Buttons in one column share their left edge and buttons in one row their top edge, so the
    // distinct values count columns and rows: 10 buttons give 2 and 5.
    QSet<int> columns;
    QSet<int> rows;
    for (const QToolButton* button : buttons) {
        columns.insert(button->geometry().left());
        rows.insert(button->geometry().top());
    }
    EXPECT_EQ(columns.size(), 2);
    EXPECT_EQ(rows.size(), 5);
    const QRect bar = View().ElementToolBar()->geometry();
    EXPECT_GE(bar.left(), CWX700View::kCanvasPlaceholder.right()) << "right of the canvas placeholder";
    // QRect::right() is the last column inside the rectangle, so the added 1 allows the bar to end
    // exactly on the panel area's edge.
    EXPECT_LT(bar.right(), CWX700View::kPanelRect.right() + 1);
    EXPECT_EQ(buttons[0]->defaultAction()->toolTip(), QStringLiteral("指示灯"));
}

TEST_F(ProjectViewTest, ProjectLoadedWithoutAProjectLeavesTheViewEmpty)
{
    // The import drops the open project, and clearing the flag first leaves no unsaved changes to
    // ask about.
    Doc().SetModifiedFlag(false);
    m_pDesigner->Frame().OnImportOldProject();
    EXPECT_EQ(g_OldProjectImported, 1);
    EXPECT_EQ(Doc().GetProject(), nullptr);
    EXPECT_EQ(View().Tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(View().FramePanel()->Widget()->isVisibleTo(&View()));
    g_OldProjectImported = 0;
}

} // namespace
