/*
 * Ties the project tree, the canvas and the property panels to one document and keeps them showing
 * the same frame and element. Tree clicks arrive through callbacks, changes elsewhere through
 * SendMessage(), and menu commands through OnCommand(), which offers them to the canvas first. The
 * panels share one rectangle, so at most the frame panel or m_pCurrentPanel is meant to show.
 * Tree, canvas and panels hold plain pointers into the project, so each removal first makes them
 * let go and only then deletes. OnInitialUpdate() has to run before messages or commands reach the
 * view.
 */
#include "CWX700View.h"

#include "CCanvasCommands.h"
#include "CCommandActions.h"
#include "CDrawWnd.h"
#include "CFramePromptDialogs.h"
#include "CHMIFrame.h"
#include "CHardwareConfig.h"
#include "CMainFrame.h"
#include "CTreeCtrlEx.h"
#include "CWX700App.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CommandIds.h"
#include "DesignerCommands.h"
#include "DesignerStrings.h"
#include "DialogUnits.h"
#include "HardwareLibrary.h"
#include "IPropertyPanel.h"
#include "MessageSink.h"
#include "OldProjectImport.h"
#include "ProjectLibraryState.h"
#include "PropertyPanels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QToolButton>

namespace {

// Centred in the canvas placeholder, 2 screen pixels per panel dot; a panel
// larger than the placeholder overlaps its neighbours.
QRect CenteredCanvas(const QRect& a_Placeholder, const QSize& a_Size)
{
    // A canvas of 384 by 128 in the placeholder (202, 0, 456, 168) gets left 202 + 72 / 2 = 238
    // and top 40 / 2 - 2 = 18. The vertical sum leaves out the placeholder's top, so it counts on
    // that being 0.
    return QRect(a_Placeholder.left() + (a_Placeholder.width() - a_Size.width()) / 2,
                 (a_Placeholder.height() - a_Size.height()) / 2 - 2, a_Size.width(), a_Size.height());
}

} // namespace

CWX700View::CWX700View(CWX700App& a_App, CWX700Doc& a_Doc, const CCommandActions& a_Actions, QWidget* a_pParent)
    : QWidget(a_pParent)
    , m_App(a_App)
    , m_Doc(a_Doc)
    , m_Actions(a_Actions)
    , m_pOwnPrompts(std::make_unique<CFramePromptDialogs>(this))
    , m_pPrompts(m_pOwnPrompts.get())
{
    setFocusPolicy(Qt::StrongFocus);
}

// The static hook captured this view; left set, a later save would call into a destroyed object.
CWX700View::~CWX700View()
{
    CWX700Project::s_CommitPendingEdits = nullptr;
}

// Creates the children that the other methods use without a null check, which is why nothing may
// be sent to the view earlier.
void CWX700View::OnInitialUpdate()
{
    CreateTree();

    // Created before the panels because later siblings are stacked above earlier ones, and the
    // panels cover the same rectangle.
    m_pPanelBox = new QGroupBox(this);
    m_pPanelBox->setGeometry(kPanelRect);

    m_pCanvas = new CDrawWnd(m_Doc, this);
    m_pCanvas->m_RemoveFromView = [this](CGraphElement* a_pElement) { RemoveElementFromView(a_pElement); };
    m_CanvasRect = CenteredCanvas(kCanvasPlaceholder, m_Doc.GetDerivedSize());
    m_pCanvas->setGeometry(m_CanvasRect);
    m_pCanvasCommands = std::make_unique<CCanvasCommands>(*m_pCanvas);

    CreateElementToolBar(m_Actions);

    m_pFramePanel = CreateFramePanel(this);
    PlacePanel(*m_pFramePanel);
    for (quint32 type = 0; type < ElementTypeCount; ++type)
        SetElementPanel(type, CreateElementPanel(type, this));
    // A save takes the entry that the caret is still in.
    CWX700Project::s_CommitPendingEdits = [this] { CommitPendingEdits(); };

    QWidget* frame = window();
    // With the present constants this gives 200 + 456 + 120 = 776 by 550 + 129 = 679 pixels. A
    // change to kTreeRect or kCanvasPlaceholder therefore resizes the main window too.
    frame->setFixedSize(kTreeRect.width() + kCanvasPlaceholder.width() + 120, kTreeRect.height() + 129);
    // Subtracting half the window's size from the centre of the free screen area gives the top
    // left corner. Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame->move(screen->availableGeometry().center() - frame->rect().center());
}

void CWX700View::CreateTree()
{
    m_pTree = new CTreeCtrlEx(this);
    m_pTree->setGeometry(kTreeRect);
    m_pTree->m_OnClick = [this](QTreeWidgetItem* a_pItem) { OnTreeItemClicked(a_pItem); };
    m_pTree->m_OnDoubleClick = [this](QTreeWidgetItem* a_pItem) { OnTreeItemDoubleClicked(a_pItem); };
    m_pTree->m_OnRightClick = [this](QTreeWidgetItem* a_pItem, const QPoint& a_Pos) { OnTreeRightClick(a_pItem, a_Pos); };
    m_pTree->m_OnDeleteKey = [this](QTreeWidgetItem* a_pItem) { OnTreeDeleteKey(a_pItem); };
}

// Two element buttons a row, five rows, in the placeholder beside the canvas
// (shrunk by 4 pixels on the left, 6 at the top, 5 on the right and bottom).
void CWX700View::CreateElementToolBar(const CCommandActions& a_Actions)
{
    m_pElementToolBar = new QWidget(this);
    auto* grid = new QGridLayout(m_pElementToolBar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const QList<UINT>& buttons = ElementToolBarButtons();
    // Filled row by row: button 7 lands in row 7 / 2 = 3, column 7 % 2 = 1.
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QToolButton(m_pElementToolBar);
        button->setDefaultAction(a_Actions.Action(buttons[i]));
        button->setAutoRaise(true);
        button->setIconSize(QSize(18, 16));
        grid->addWidget(button, i / 2, i % 2);
    }
    m_pElementToolBar->setGeometry(DialogUnitsToPixels(kToolBarUnits).adjusted(4, 6, -5, -5));
}

// Starts the panel hidden, since all panels lie on top of one another and ShowPanel() or
// ShowFrameProperties() picks the one to see.
void CWX700View::PlacePanel(IPropertyPanel& a_Panel)
{
    QWidget* widget = a_Panel.Widget();
    widget->setParent(this);
    widget->setGeometry(kPanelRect);
    widget->hide();
}

void CWX700View::SetElementPanel(quint32 a_Type, std::unique_ptr<IPropertyPanel> a_pPanel)
{
    if (a_Type >= ElementTypeCount)
        return;
    // The assignment below destroys the old panel, so m_pCurrentPanel must stop pointing to it
    // first. The replacement stays hidden until an element of the type is shown again.
    if (m_pCurrentPanel == m_ElementPanels[a_Type].get())
        m_pCurrentPanel = nullptr;
    m_ElementPanels[a_Type] = std::move(a_pPanel);
    if (m_ElementPanels[a_Type])
        PlacePanel(*m_ElementPanels[a_Type]);
}

// Null both for a type out of range and for a type without a panel; callers treat the two alike.
IPropertyPanel* CWX700View::ElementPanel(quint32 a_Type) const
{
    return a_Type < ElementTypeCount ? m_ElementPanels[a_Type].get() : nullptr;
}

QList<IPropertyPanel*> CWX700View::AllPanels() const
{
    QList<IPropertyPanel*> panels{m_pFramePanel.get()};
    for (const auto& panel : m_ElementPanels) {
        if (panel)
            panels.append(panel.get());
    }
    return panels;
}

// Null brings back the view's own dialogs. A prompt object passed in is not owned here and must
// outlive its use by the view.
void CWX700View::SetFramePrompts(IFramePrompts* a_pPrompts)
{
    m_pPrompts = a_pPrompts ? a_pPrompts : m_pOwnPrompts.get();
}

void CWX700View::focusInEvent(QFocusEvent*)
{
    // Focus can reach the view before OnInitialUpdate() has made the canvas.
    if (m_pCanvas)
        m_pCanvas->setFocus();
}

void CWX700View::ShowFrameProperties(CHMIFrame* a_pFrame)
{
    if (m_pCurrentPanel)
        m_pCurrentPanel->Widget()->hide();
    m_pCurrentPanel = nullptr;
    // The panel is handed the null as well, so that it drops a frame about to be deleted;
    // DeleteFrame() relies on this.
    m_pFramePanel->SetFrame(a_pFrame);
    if (!a_pFrame) {
        m_pFramePanel->Widget()->hide();
        return;
    }
    m_pFramePanel->Widget()->show();
    m_pFramePanel->UpdateFromElement();
    m_pTree->setFocus();
}

// An element without a panel leaves the display as it was. The element is set before the panel is
// shown, so the panel never appears with the previous one.
void CWX700View::ShowElementProperties(CGraphElement* a_pElement)
{
    IPropertyPanel* panel = a_pElement ? ElementPanel(a_pElement->GetType()) : nullptr;
    if (!panel)
        return;
    panel->SetElement(a_pElement);
    ShowPanel(panel);
}

void CWX700View::ShowPanel(IPropertyPanel* a_pPanel)
{
    m_pFramePanel->Widget()->hide();
    // The same panel needs no second show(): whoever hides it also clears m_pCurrentPanel, as
    // ShowFrameProperties() and ResetView() do.
    if (a_pPanel == m_pCurrentPanel)
        return;
    if (m_pCurrentPanel)
        m_pCurrentPanel->Widget()->hide();
    a_pPanel->Widget()->show();
    m_pCurrentPanel = a_pPanel;
}

// The selection goes first: nothing of the view may point into the project
// once it is deleted.
void CWX700View::ResetView()
{
    m_pCanvas->DeselectAll(false);
    m_pCanvas->CancelInsert();
    m_pTree->Clear();
    // Hidden panels are cleared too, because they may still hold an element from an earlier
    // selection.
    for (IPropertyPanel* panel : AllPanels()) {
        panel->ClearPanel();
        panel->Widget()->hide();
    }
    m_pCurrentPanel = nullptr;
    update();
}

// The selection belongs to the frame that was current: it goes before
// another frame becomes current.
void CWX700View::AddFrame(CHMIFrame* a_pFrame)
{
    m_pCanvas->DeselectAll(false);
    // This method owns the frame until the document accepts it, so a refused frame is deleted here
    // and the caller must not use it afterwards.
    if (!m_Doc.AddFrame(a_pFrame)) {
        delete a_pFrame;
        return;
    }
    m_pTree->setFocus();
    RebuildTree();
    ShowFrameProperties(a_pFrame);
    m_pCanvas->Redraw();
}

void CWX700View::DeleteFrame(CHMIFrame* a_pFrame)
{
    CWX700Project* project = m_Doc.GetProject();
    if (!project || !a_pFrame)
        return;
    // The neighbour is looked up while the frame is still in the project. The following frame is
    // preferred, and the last frame falls back to the one before it.
    CHMIFrame* neighbour = project->GetNextFrame(a_pFrame);
    if (!neighbour)
        neighbour = project->GetPrevFrame(a_pFrame);
    // Let go of the frame's elements and of the frame before they are deleted.
    m_pCanvas->DeselectAll(false);
    for (CGraphElement* element : a_pFrame->GetElementList())
        RemoveElementFromView(element);
    // Needed after the loop, since each RemoveElementFromView() put the current frame back into
    // the frame panel.
    ShowFrameProperties(nullptr);
    m_pTree->RemoveFrameItem(a_pFrame->GetID());
    m_Doc.RemoveFrame(a_pFrame);
    // When the last remaining frame goes there is no neighbour, and the frame panel stays hidden.
    if (neighbour) {
        m_Doc.SetCurrentFrame(neighbour);
        if (QTreeWidgetItem* item = m_pTree->ItemMap().ItemOfFrame(neighbour->GetID()))
            m_pTree->setCurrentItem(item);
        ShowFrameProperties(neighbour);
    }
    m_pCanvas->Redraw();
}

// One panel serves all elements of a type, so it is emptied only if it holds this very element.
// Afterwards the current frame's properties replace whichever element panel was showing. The
// canvas calls this through m_RemoveFromView, DeleteFrame() directly.
void CWX700View::RemoveElementFromView(CGraphElement* a_pElement)
{
    IPropertyPanel* panel = ElementPanel(a_pElement->GetType());
    if (panel && panel->GetElement() == a_pElement)
        panel->SetElement(nullptr);
    m_pCanvas->RemoveFromSelection(a_pElement, false);
    SendMessage(UM_SHOW_FRAME_PROPS, reinterpret_cast<WPARAM>(m_Doc.GetCurrentFrame()), 0);
    m_pTree->RemoveElementItem(a_pElement);
}

void CWX700View::OnProjectLoaded()
{
    CWX700Project* project = m_Doc.GetProject();
    g_CurrentProject = project;
    if (!project) {
        ResetView();
        return;
    }
    // Has to come before Relayout(), which takes the panel's resolution and the tree's ports from
    // g_CurrentHardware.
    LoadProjectLibraryState(int(project->m_ModelId), project->m_PortCom[0], project->m_PortCom[1],
                            project->m_PortCom[2], project->m_PortCan);
    Relayout();
}

// The panel size is set before GetDerivedSize() is read, because the canvas rectangle is computed
// from that size. The selection is emptied before the frame's properties are shown.
void CWX700View::Relayout()
{
    m_Doc.SetPanelSize(g_CurrentHardware.m_ResolutionX, g_CurrentHardware.m_ResolutionY);
    m_CanvasRect = CenteredCanvas(kCanvasPlaceholder, m_Doc.GetDerivedSize());
    m_pCanvas->setGeometry(m_CanvasRect);
    m_pCanvas->SelectElement(nullptr);
    ShowFrameProperties(m_Doc.GetCurrentFrame());
    RebuildTree();
    m_pCanvas->Redraw();
}

void CWX700View::RebuildTree()
{
    // The reset flag works once: it starts as 1, so the first rebuild starts afresh, and it is
    // then zeroed so that later rebuilds don't until someone sets it again.
    m_pTree->Rebuild(m_Doc.GetProject(), g_CurrentHardware.m_Ports, m_App.m_TreeResetPending != 0);
    m_App.m_TreeResetPending = 0;
    if (CHMIFrame* frame = m_Doc.GetCurrentFrame()) {
        if (QTreeWidgetItem* item = m_pTree->ItemMap().ItemOfFrame(frame->GetID()))
            m_pTree->setCurrentItem(item);
    }
}

void CWX700View::MakeFrameCurrent(CHMIFrame* a_pFrame)
{
    // For the frame that is already current the selection stays untouched. A click on a frame item
    // therefore still has to call SelectElement(nullptr) itself.
    if (a_pFrame == m_Doc.GetCurrentFrame())
        return;
    m_pCanvas->DeselectAll(false);
    m_Doc.SetCurrentFrame(a_pFrame);
}

// A frame item makes its frame current with nothing selected; an element item
// makes its frame current and selects the element.
void CWX700View::OnTreeItemClicked(QTreeWidgetItem* a_pItem)
{
    const TreeItemMap& map = m_pTree->ItemMap();
    switch (m_pTree->KindOf(a_pItem)) {
    case CTreeCtrlEx::FrameItem:
        if (CHMIFrame* frame = m_Doc.FindFrame(quint16(map.FrameNumberOfItem(a_pItem)))) {
            MakeFrameCurrent(frame);
            m_pCanvas->SelectElement(nullptr);
        }
        return;
    case CTreeCtrlEx::ElementItem: {
        // An element item carries no frame number of its own here; it is read from the parent
        // item.
        CHMIFrame* frame = m_Doc.FindFrame(quint16(map.FrameNumberOfItem(a_pItem->parent())));
        CGraphElement* element = map.ElementOfItem(a_pItem);
        if (!frame || !element)
            return;
        MakeFrameCurrent(frame);
        m_pCanvas->SelectElement(element);
        return;
    }
    default: return;
    }
}

// Does nothing unless the view sits in a CMainFrame, which runs the settings commands and holds
// the start tab.
void CWX700View::OnTreeItemDoubleClicked(QTreeWidgetItem* a_pItem)
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(window());
    if (!mainFrame)
        return;
    switch (m_pTree->KindOf(a_pItem)) {
    case CTreeCtrlEx::GlobalRoot: mainFrame->ExecuteCommand(ID_SET_GLOBAL); return;
    case CTreeCtrlEx::AlarmRoot: mainFrame->ExecuteCommand(ID_SET_ALARM); return;
    case CTreeCtrlEx::LanguageRoot: mainFrame->ExecuteCommand(ID_SET_LANGUAGE); return;
    case CTreeCtrlEx::NewItem: OnNewFrame(); return;
    case CTreeCtrlEx::CommRoot:
        mainFrame->m_CommStartTab = 0;
        mainFrame->ExecuteCommand(ID_SET_COMM);
        return;
    case CTreeCtrlEx::PortItem:
        // The tab must be set before the command runs and put back to 0 afterwards, or the
        // settings opened from the menu would start at this port.
        mainFrame->m_CommStartTab = m_pTree->PortIndexOf(a_pItem);
        mainFrame->ExecuteCommand(ID_SET_COMM);
        mainFrame->m_CommStartTab = 0;
        return;
    default: return;
    }
}

void CWX700View::OnTreeRightClick(QTreeWidgetItem* a_pItem, const QPoint& a_GlobalPos)
{
    const CTreeCtrlEx::ItemKind kind = m_pTree->KindOf(a_pItem);
    // Copy and delete act on the current frame, so the frame under the mouse is made current
    // before the menu opens.
    if (kind == CTreeCtrlEx::FrameItem)
        OnTreeItemClicked(a_pItem);
    // A click beside the items gives a null item, whose parent can't be asked for. Children of a
    // root get the same menu as the root itself.
    const CTreeCtrlEx::ItemKind parent = a_pItem ? m_pTree->KindOf(a_pItem->parent()) : CTreeCtrlEx::NoItem;
    if (kind == CTreeCtrlEx::CommRoot || parent == CTreeCtrlEx::CommRoot)
        PopupCommands({ID_SET_SWAP_PORTS}, a_GlobalPos);
    else if (kind == CTreeCtrlEx::FramesRoot || parent == CTreeCtrlEx::FramesRoot)
        PopupCommands({ID_FRAME_NEW, ID_FRAME_COPY, ID_FRAME_DELETE}, a_GlobalPos);
}

void CWX700View::PopupCommands(const QList<UINT>& a_Ids, const QPoint& a_GlobalPos)
{
    // popup() returns at once, so the menu can't live on the stack and deletes itself on closing.
    // The shared actions survive that, because addAction() takes no ownership of them.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("TreeMenu"));
    for (UINT id : a_Ids)
        menu->addAction(m_Actions.Action(id));
    menu->popup(a_GlobalPos);
}

// After an element's delete the tree's selection moves to a neighbouring
// element, but only to one that the same delete left standing.
void CWX700View::OnTreeDeleteKey(QTreeWidgetItem* a_pItem)
{
    switch (m_pTree->KindOf(a_pItem)) {
    case CTreeCtrlEx::FrameItem:
        // The question and the delete are about the frame the tree shows
        // selected.
        OnTreeItemClicked(a_pItem);
        SendToMainWindow(kWmCommand, ID_FRAME_DELETE);
        m_pTree->setFocus();
        return;
    case CTreeCtrlEx::ElementItem: {
        QTreeWidgetItem* parent = a_pItem->parent();
        const int index = parent->indexOfChild(a_pItem);
        // Of three elements, deleting index 2 finds no child(3) and takes child(1); deleting index
        // 0 takes child(1). An only child has neither, and no neighbour is selected. The element
        // is remembered instead of the item, as the delete may also remove the sibling's item.
        QTreeWidgetItem* sibling = parent->child(index + 1) ? parent->child(index + 1) : parent->child(index - 1);
        const CGraphElement* neighbour = m_pTree->ItemMap().ElementOfItem(sibling);
        SendToMainWindow(kWmCommand, ID_EDIT_DELETE);
        m_pTree->setFocus();
        if (QTreeWidgetItem* still = neighbour ? m_pTree->ItemMap().ItemOfElement(neighbour) : nullptr)
            m_pTree->setCurrentItem(still);
        return;
    }
    default: return;
    }
}

// True means the number is free now. An existing frame has then already been deleted and another
// may have become current, so callers must settle every other reason to stop beforehand.
bool CWX700View::ReplaceFrameAllowed(quint16 a_Number, const QString& a_Caption)
{
    CHMIFrame* existing = m_Doc.FindFrame(a_Number);
    if (!existing)
        return true;
    if (ShowMessage(DesignerString(IDS_FRAME_EXISTS_OVERWRITE), MsgButtons::OkCancel, MsgIcon::Question, a_Caption)
        != MsgAnswer::Ok)
        return false;
    DeleteFrame(existing);
    return true;
}

void CWX700View::OnNewFrame()
{
    CWX700Project* project = m_Doc.GetProject();
    quint16 number = project->NextFreeFrameNumber();
    QString description;
    // The next free number is only a proposal. The user may choose a number in use, which
    // ReplaceFrameAllowed() deals with.
    if (!m_pPrompts->AskNewFrame(number, description))
        return;
    // For an imported old project the fixed page name replaces whatever description was entered.
    if (g_OldProjectImported == 1)
        description = DesignerString(IDS_SYSTEM_PAGE);
    if (!ReplaceFrameAllowed(number, QString()))
        return;
    auto* frame = new CHMIFrame;
    frame->SetID(number);
    // Frame 5 gets 4 and 6 as its links, whether or not those frames exist. The casts wrap at the
    // ends of the range: 65535 + 1 becomes 0.
    frame->SetPrev(quint16(number - 1));
    frame->SetNext(quint16(number + 1));
    frame->SetDesc(description);
    AddFrame(frame);
}

void CWX700View::OnCopyFrame()
{
    CHMIFrame* source = m_Doc.GetCurrentFrame();
    quint16 target = m_Doc.GetProject()->NextFreeFrameNumber();
    // Copying a frame onto itself must end here, since ReplaceFrameAllowed() would delete the
    // source before it is cloned.
    if (!m_pPrompts->AskCopyFrame(source->GetID(), target) || target == source->GetID())
        return;
    if (!ReplaceFrameAllowed(target, DesignerString(IDS_COPY_FRAME)))
        return;
    CHMIFrame* copy = source->Clone();
    // The clone comes from the source, so its number and both links are set anew for the target.
    copy->SetID(target);
    copy->SetPrev(quint16(target - 1));
    copy->SetNext(quint16(target + 1));
    AddFrame(copy);
}

// Needs a current frame; CommandEnabled() reports the command as disabled without one.
void CWX700View::OnDeleteFrame()
{
    CHMIFrame* frame = m_Doc.GetCurrentFrame();
    const QString caption = DesignerString(IDS_DELETE_FRAME);
    if (ShowMessage(QStringLiteral("%1 %2?").arg(caption).arg(frame->GetID()), MsgButtons::OkCancel,
                    MsgIcon::Warning, caption)
        == MsgAnswer::Ok)
        DeleteFrame(frame);
}

void CWX700View::CommitPendingEdits()
{
    ForEachVisiblePanel(&IPropertyPanel::CommitPendingEdit);
}

// isVisible() is also false while the main window is hidden, so no panel is updated before the
// window is shown.
void CWX700View::ForEachVisiblePanel(void (IPropertyPanel::*a_Update)())
{
    if (m_pFramePanel->Widget()->isVisible())
        (m_pFramePanel.get()->*a_Update)();
    if (m_pCurrentPanel && m_pCurrentPanel->Widget()->isVisible())
        (m_pCurrentPanel->*a_Update)();
}

// The message decides what a_WParam is cast to, so a sender must pass exactly the matching pointer
// type. Of these messages only UM_ELEMENT_CHANGED marks the document as modified here.
// UM_ELEMENT_RESIZED returns 0 even when a panel took it, the same answer as for an unknown
// message.
LRESULT CWX700View::SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM)
{
    switch (a_Message) {
    case UM_SHOW_FRAME_PROPS: ShowFrameProperties(reinterpret_cast<CHMIFrame*>(a_WParam)); return 1;
    case UM_SHOW_ELEMENT_PROPS: ShowElementProperties(reinterpret_cast<CGraphElement*>(a_WParam)); return 1;
    case UM_PROJECT_LOADED: OnProjectLoaded(); return 1;
    case UM_ELEMENT_CHANGED:
        m_pCanvas->InvalidateElement(reinterpret_cast<CGraphElement*>(a_WParam));
        m_Doc.SetModifiedFlag(true);
        return 1;
    case UM_REFRESH_PROPS: ForEachVisiblePanel(&IPropertyPanel::UpdateFromElement); return 1;
    case UM_REFRESH_POSITION: ForEachVisiblePanel(&IPropertyPanel::UpdatePosition); return 1;
    case UM_REFRESH_SIZE: ForEachVisiblePanel(&IPropertyPanel::UpdateSize); return 1;
    case UM_ELEMENT_RESIZED:
        if (m_pCurrentPanel)
            m_pCurrentPanel->ElementResized();
        return 0;
    case UM_REBUILD_TREE: RebuildTree(); return 1;
    default: return 0;
    }
}

std::optional<bool> CWX700View::CommandEnabled(UINT a_Id) const
{
    // Any value from the canvas, even false, is final; only ids unknown to it go on to the frame
    // commands.
    if (const std::optional<bool> canvas = m_pCanvasCommands->CommandEnabled(a_Id))
        return canvas;
    switch (a_Id) {
    case ID_FRAME_NEW: return m_Doc.GetProject() != nullptr;
    case ID_FRAME_COPY: case ID_FRAME_DELETE: return m_Doc.GetProject() && m_Doc.GetCurrentFrame();
    default: return std::nullopt;
    }
}

bool CWX700View::OnCommand(UINT a_Id)
{
    // has_value() asks whose command it is, not whether it is enabled. A disabled canvas command
    // thus still goes to the canvas and never reaches the switch below.
    if (m_pCanvasCommands->CommandEnabled(a_Id).has_value())
        return m_pCanvasCommands->OnCommand(a_Id);
    switch (a_Id) {
    case ID_FRAME_NEW: OnNewFrame(); return true;
    case ID_FRAME_COPY: OnCopyFrame(); return true;
    case ID_FRAME_DELETE: OnDeleteFrame(); return true;
    default: return false;
    }
}
