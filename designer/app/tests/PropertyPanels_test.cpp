/*
 * Tests the property panels inside a running designer with real key presses and mouse clicks. An
 * element is selected on the canvas, a message makes the view bind the matching panel, and the
 * test then works on that panel's controls and looks at the element and the document's modified
 * flag. Binding and refreshing must not alter the stored data, while a user's change must mark the
 * document. The fixture's window has to be active first, since focus and shortcuts depend on it.
 * The last test measures the panels against the fixed area the view gives them.
 */
#include "CAddrPropDlg.h"
#include "CDrawWnd.h"
#include "CCommandActions.h"
#include "CFramePropDlg.h"
#include "CHMIFrame.h"
#include "CLedGE.h"
#include "CLedPropDlg.h"
#include "CMainFrame.h"
#include "CNumEdit.h"
#include "CNumSpinButton.h"
#include "CPictureGE.h"
#include "CPicturePropDlg.h"
#include "CPositionPropDlg.h"
#include "CDynamicText.h"
#include "CFunckeyGE.h"
#include "CRegisterGE.h"
#include "CStaticText.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CWX700View.h"
#include "CanvasElementFactory.h"
#include "CommandIds.h"
#include "DesignerTestSupport.h"
#include "IPropertyPanel.h"
#include "ArchiveBytes.h"
#include "ProjectLibraryState.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Serializing gives the bytes the object would have in a project file, so equal records mean that
// no stored value changed. A field that is not serialized goes unnoticed.
QByteArray RecordOf(CObject& a_Object)
{
    return StoreArchive([&](CArchive& ar) { a_Object.Serialize(ar); });
}

// The designer on a project of one frame holding an element of every kind,
// with its CAN port in use, the window active.
class PropertyPanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pDesigner = std::make_unique<CDesignerHarness>(QStringList{
            QStringLiteral("KM510"), WriteFixtureProject(m_Dir.path(), QStringLiteral("A.HPX"), {1}, 1)});
        ASSERT_NE(Doc().GetProject(), nullptr);
        CWX700Project& project = *Doc().GetProject();
        project.m_PortCan.m_Used = 1;
        project.m_PortCan.m_ProtocolId = 30;
        // The ports were changed after the project had been opened, so the library state is loaded
        // again to match them.
        LoadProjectLibraryState(int(project.m_ModelId), project.m_PortCom[0], project.m_PortCom[1],
                                project.m_PortCom[2], project.m_PortCan);
        CHMIFrame& frame = *Doc().GetCurrentFrame();
        // The cast needs no check: the fixture puts nothing but lamps in the frame, and this one
        // is fetched before the other kinds are added.
        m_pLamp = static_cast<CLedGE*>(frame.GetElementList().GetHead());
        m_pPicture = new CPictureGE;
        m_pPicture->SetRect(CRect{40, 10, 80, 40});
        frame.AddElement(m_pPicture);
        m_pText = new CStaticText;
        m_pText->SetRect(CRect{100, 10, 140, 26});
        frame.AddElement(m_pText);
        m_pDynamicText = new CDynamicText;
        m_pDynamicText->SetRect(CRect{100, 30, 140, 46});
        frame.AddElement(m_pDynamicText);
        // Building the frame is not a user's change, so the tests start from an unmodified
        // document.
        Doc().SetModifiedFlag(false);
        QApplication::setActiveWindow(&m_pDesigner->Frame());
        // A widget has the keyboard focus only in the active window, so the focus checks would
        // fail if the tests ran before activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_pDesigner->Frame()));
    }

    CWX700View& View() { return m_pDesigner->View(); }
    CWX700Doc& Doc() { return m_pDesigner->Doc(); }

    // Selects the element as the canvas does and answers its panel.
    template <class Panel>
    Panel& Select(CGraphElement* a_pElement)
    {
        View().Canvas()->SelectElement(a_pElement);
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(a_pElement));
        // The view knows a panel by its interface, so the concrete class is reached through its
        // widget. A test that takes panels of any kind asks for plain QWidget.
        auto* panel = dynamic_cast<Panel*>(View().CurrentElementPanel()->Widget());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    CFramePropDlg& FramePanel()
    {
        // The canvas selection is emptied first, so that canvas and panel agree on the frame being
        // shown.
        View().Canvas()->SelectElement(nullptr);
        SendToCurrentView(UM_SHOW_FRAME_PROPS, reinterpret_cast<WPARAM>(Doc().GetCurrentFrame()));
        return *dynamic_cast<CFramePropDlg*>(View().FramePanel()->Widget());
    }

    QTemporaryDir m_Dir;
    std::unique_ptr<CDesignerHarness> m_pDesigner;
    CLedGE* m_pLamp = nullptr;
    CPictureGE* m_pPicture = nullptr;
    CStaticText* m_pText = nullptr;
    CDynamicText* m_pDynamicText = nullptr;
};

TEST_F(PropertyPanelsTest, EnterAndEscInAPanelKeepThePanelAndTheSelection)
{
    // Enabled as it is while the canvas has a selection.
    QAction* selectNone = m_pDesigner->Frame().Actions().Action(ID_EDIT_SELECT_NONE);
    selectNone->setEnabled(true);
    // The first Esc goes to the canvas to prove that the shortcut works and the spy sees it. Only
    // then does an empty spy after the field keys mean that the panel kept them. The count is
    // cleared in between.
    QSignalSpy deselect(selectNone, &QAction::triggered);
    QTest::keyClick(View().Canvas(), Qt::Key_Escape);
    ASSERT_EQ(deselect.size(), 1) << "Esc on the canvas empties the selection";
    deselect.clear();

    CLedPropDlg& panel = Select<CLedPropDlg>(m_pLamp);
    // Two line edits, a combo box and a check box are tried because each kind of control treats
    // Enter and Esc in its own way.
    QWidget* fields[] = {panel.PositionDlg()->XEdit(), panel.AddrDlg()->WordAddrEdit(), panel.SizeCombo(),
                         panel.FlashCheck()};
    for (QWidget* field : fields) {
        SCOPED_TRACE(field->metaObject()->className());
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(field, key);
        EXPECT_TRUE(deselect.isEmpty());
        EXPECT_TRUE(View().Canvas()->IsSelected(m_pLamp));
        EXPECT_TRUE(panel.isVisible());
        EXPECT_TRUE(field->hasFocus());
    }
    // The fixture places the first lamp at 4 + 20 * 0, so 4 is its untouched left edge.
    EXPECT_EQ(m_pLamp->GetLeft(), 4) << "nothing was changed";
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(PropertyPanelsTest, BindingAPanelChangesNothing)
{
    // These values are set directly on the element. A panel that wrote its controls back while
    // binding would replace the port, and the records would differ.
    m_pLamp->m_Addr.m_Port = 3;  // the CAN port, never offered by the address editor
    m_pLamp->m_Addr.m_RegName = QStringLiteral("OD");
    m_pLamp->m_Addr.m_Width = CAddr::Word;
    m_pLamp->m_Addr.m_Station = 9;
    for (CGraphElement* element : std::initializer_list<CGraphElement*>{m_pLamp, m_pPicture, m_pText, m_pDynamicText}) {
        SCOPED_TRACE(element->GetName().toStdString());
        // The record is taken before the selection, since the binding itself is under test along
        // with the refreshes.
        const QByteArray before = RecordOf(*element);
        View().Canvas()->SelectElement(element);
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(element));
        SendToCurrentView(UM_REFRESH_PROPS);
        SendToCurrentView(UM_REFRESH_POSITION);
        EXPECT_EQ(RecordOf(*element), before);
    }
    CHMIFrame& frame = *Doc().GetCurrentFrame();
    const QByteArray before = RecordOf(frame);
    FramePanel();
    EXPECT_EQ(RecordOf(frame), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(PropertyPanelsTest, EveryUserChangeMarksTheDocumentModified)
{
    struct Case
    {
        const char* m_What;
        // The action is stored and run later in the loop, so its panel is bound only after the
        // loop has prepared the lamp and cleared the modified flag.
        std::function<void()> m_Act;
    };
    const Case cases[] = {
        {"lamp shape", [&] { ChooseEntry(Select<CLedPropDlg>(m_pLamp).ShapeCombo(), "方形"); }},
        {"lamp size", [&] { ChooseEntry(Select<CLedPropDlg>(m_pLamp).SizeCombo(), "24"); }},
        {"negative logic", [&] { QTest::mouseClick(Select<CLedPropDlg>(m_pLamp).NegativeCheck(), Qt::LeftButton); }},
        {"flash", [&] { QTest::mouseClick(Select<CLedPropDlg>(m_pLamp).FlashCheck(), Qt::LeftButton); }},
        {"flash condition", [&] { ChooseEntry(Select<CLedPropDlg>(m_pLamp).FlashConditionCombo(), "状态为1时闪烁"); }},
        {"flash period", [&] { TypeInto(Select<CLedPropDlg>(m_pLamp).PeriodEdit(), "9"); }},
        {"address register", [&] { ChooseEntry(Select<CLedPropDlg>(m_pLamp).AddrDlg()->RegisterCombo(), "RW.B"); }},
        {"address word", [&] { TypeInto(Select<CLedPropDlg>(m_pLamp).AddrDlg()->WordAddrEdit(), "12"); }},
        {"lamp X", [&] { TypeInto(Select<CLedPropDlg>(m_pLamp).PositionDlg()->XEdit(), "30"); }},
        {"picture Y", [&] { ClickSpin(Select<CPicturePropDlg>(m_pPicture).PositionDlg()->YSpin(), true); }},
        {"picture width", [&] { ClickSpin(Select<CPicturePropDlg>(m_pPicture).WidthSpin(), true); }},
        {"frame up key", [&] { TypeInto(FramePanel().UpEdit(), "5"); }},
        {"frame description", [&] {
             QPlainTextEdit* edit = FramePanel().DescriptionEdit();
             // A plain text edit takes mouse events in its viewport, so a click sent to the edit
             // itself would not place the caret.
             QTest::mouseClick(edit->viewport(), Qt::LeftButton);
             QTest::keyClicks(edit, "x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // This is repeated for each case because the case named flash toggles the box. It precedes
        // the action, so the panel finds the value when it is bound.
        m_pLamp->m_Flash = 1;  // the flash fields shown
        Doc().SetModifiedFlag(false);
        c.m_Act();
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(Doc().GetTitle().endsWith(QStringLiteral(" *]"))) << Doc().GetTitle().toStdString();
    }
}

// Ctrl+S while the caret is still in a field saves what leaving it would
// store: the period typed as 0 is saved as its lowest value 1, the emptied up
// key field as 0.
TEST_F(PropertyPanelsTest, SavingTakesTheEntryTheCaretIsStillIn)
{
    m_pLamp->m_Flash = 1;
    // Starting at 5 keeps three states apart: 5 is not yet stored, 0 would be the raw entry, and 1
    // is the entry raised to the lowest value.
    m_pLamp->m_FlashPeriod = 5;
    CLedPropDlg& lamp = Select<CLedPropDlg>(m_pLamp);
    // A disabled action ignores its shortcut, so the command states are brought up to date before
    // Ctrl+S is sent.
    m_pDesigner->Frame().UpdateCommandStates();
    TypeInto(lamp.PeriodEdit(), "0");
    // Typing alone stores nothing; the element changes when the entry is committed, here by the
    // save.
    EXPECT_EQ(m_pLamp->m_FlashPeriod, 5u);
    QTest::keyClick(lamp.PeriodEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_pLamp->m_FlashPeriod, 1u);
    EXPECT_TRUE(lamp.PeriodEdit()->hasFocus());
    EXPECT_FALSE(Doc().IsModified()) << "saved";

    CFramePropDlg& frame = FramePanel();
    TypeInto(frame.UpEdit(), "");
    QTest::keyClick(frame.UpEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Doc().GetCurrentFrame()->GetPrev(), 0);

    // A second document reads the file again, so these checks see what was written and not what
    // the first one holds in memory.
    CWX700Doc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(Doc().GetProject()->GetPath()), 1);
    CHMIFrame* saved = reopened.GetProject()->FindFrame(1);
    EXPECT_EQ(saved->GetPrev(), 0);
    EXPECT_EQ(static_cast<CLedGE*>(saved->GetElementList().GetHead())->m_FlashPeriod, 1u);
}

TEST_F(PropertyPanelsTest, TypingIntoThePanelOfADeletedFrameTouchesNothing)
{
    // The panel belongs to the view and outlives the frame, so this reference stays good after the
    // deletion; what has to go is the panel's pointer to the frame.
    CFramePropDlg& panel = FramePanel();
    panel.UpEdit()->setFocus();
    View().DeleteFrame(Doc().GetCurrentFrame());
    EXPECT_EQ(Doc().GetCurrentFrame(), nullptr);
    EXPECT_EQ(panel.GetFrame(), nullptr);
    // Three ways of storing are tried on the unbound panel: a typed number, a typed description
    // and an explicit commit.
    TypeInto(panel.UpEdit(), "3");
    QTest::keyClicks(panel.DescriptionEdit(), "x");
    panel.CommitPendingEdit();
    SUCCEED() << "the address sanitizer watches the freed frame";
}

// The view gives every panel one fixed area below the canvas: a panel whose
// controls need more room is cut off or squeezed. Each panel is shown with an
// address on a PLC port (the longest device texts) and its widest state.
TEST_F(PropertyPanelsTest, EveryElementPanelFitsThePanelArea)
{
    CWX700Project& project = *Doc().GetProject();
    project.m_PortCom[0].m_Used = 1;
    project.m_PortCom[0].m_ProtocolId = 1;
    // The library state has to follow the port change before any panel is bound, as the address
    // editors fill their lists from it.
    LoadProjectLibraryState(int(project.m_ModelId), project.m_PortCom[0], project.m_PortCom[1], project.m_PortCom[2],
                            project.m_PortCan);
    CHMIFrame& frame = *Doc().GetCurrentFrame();
    for (quint32 type = 0; type < ElementTypeCount; ++type) {
        if (!CanCreateElement(type))
            continue;
        SCOPED_TRACE(type);
        CGraphElement* element = CreateElementOfType(type, CRect{10, 10, 50, 40}, 0);
        if (auto* key = dynamic_cast<CFunckeyGE*>(element)) {
            // The widest state is set before the element is selected, so the panel is already laid
            // out for it when it is measured.
            key->m_ActionKind = CFunckeyGE::ActionWord;
            key->m_WordSet.SetMode(CFunckeyGE::WordIncrement);  // every word-set row shown
        } else if (auto* reg = dynamic_cast<CRegisterGE*>(element)) {
            reg->m_DataType = CRegisterGE::TypeDouble;  // "4WORD" in the width list
        }
        frame.AddElement(element);
        QWidget& panel = Select<QWidget>(element);
        // minimumSizeHint is the least room the panel's layout can work with. A panel that needs
        // exactly the size of the area still fits.
        const QSize needed = panel.minimumSizeHint();
        EXPECT_LE(needed.width(), CWX700View::kPanelRect.width()) << panel.metaObject()->className();
        EXPECT_LE(needed.height(), CWX700View::kPanelRect.height()) << panel.metaObject()->className();
    }
}

} // namespace
