#pragma once

#include "AppWindows.h"
#include "CGraphElement.h"
#include "ICommandTarget.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

class CCanvasCommands;
class CCommandActions;
class CDrawWnd;
class CHMIFrame;
class CTreeCtrlEx;
class CWX700App;
class CWX700Doc;
class IFramePrompts;
class IPropertyPanel;
class QGroupBox;
class QTreeWidgetItem;

// The one view of the designer's document: the project tree on the left, the
// canvas above the property panel area, the element toolbar beside the
// canvas. It receives the designer's private messages, switches the property
// panel to the selection and carries the frame commands new, copy and delete.
class CWX700View : public QWidget, public CMessageTarget, public ICommandTarget
{
public:
    // Layout in view pixels.
    static constexpr QRect kTreeRect{0, 0, 200, 550};
    static constexpr QRect kCanvasPlaceholder{202, 0, 456, 168};
    static constexpr QRect kPanelRect{205, 173, 556, 377};
    // The element toolbar's placeholder in dialog units.
    static constexpr QRect kToolBarUnits{446, 4, 52, 103};

    CWX700View(CWX700App& a_App, CWX700Doc& a_Doc, const CCommandActions& a_Actions, QWidget* a_pParent);
    ~CWX700View() override;

    // Lays the view out, creates the canvas, the element toolbar and the
    // hidden panels, and sizes and centres the main window.
    void OnInitialUpdate();

    void ShowFrameProperties(CHMIFrame* a_pFrame);
    void ShowElementProperties(CGraphElement* a_pElement);
    void ShowPanel(IPropertyPanel* a_pPanel);
    // Empties tree, panels and selection; run before the project goes.
    void ResetView();
    void AddFrame(CHMIFrame* a_pFrame);
    void DeleteFrame(CHMIFrame* a_pFrame);
    void RemoveElementFromView(CGraphElement* a_pElement);
    void Relayout();
    void RebuildTree();
    // Stores what the focused field of the shown panel still holds.
    void CommitPendingEdits();

    void OnNewFrame();
    void OnCopyFrame();
    void OnDeleteFrame();

    LRESULT SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam) override;
    std::optional<bool> CommandEnabled(UINT a_Id) const override;
    bool OnCommand(UINT a_Id) override;

    void SetFramePrompts(IFramePrompts* a_pPrompts);
    // Replaces the panel of an element type (none: no panel for the type).
    void SetElementPanel(quint32 a_Type, std::unique_ptr<IPropertyPanel> a_pPanel);

    CDrawWnd* Canvas() const { return m_pCanvas; }
    QRect CanvasRect() const { return m_CanvasRect; }
    IPropertyPanel* FramePanel() const { return m_pFramePanel.get(); }
    IPropertyPanel* ElementPanel(quint32 a_Type) const;
    IPropertyPanel* CurrentElementPanel() const { return m_pCurrentPanel; }
    CTreeCtrlEx* Tree() const { return m_pTree; }
    QWidget* ElementToolBar() const { return m_pElementToolBar; }

protected:
    void focusInEvent(QFocusEvent* a_pEvent) override;

private:
    void OnProjectLoaded();
    void CreateTree();
    void OnTreeItemClicked(QTreeWidgetItem* a_pItem);
    void OnTreeItemDoubleClicked(QTreeWidgetItem* a_pItem);
    void OnTreeRightClick(QTreeWidgetItem* a_pItem, const QPoint& a_GlobalPos);
    void OnTreeDeleteKey(QTreeWidgetItem* a_pItem);
    // Makes the frame current, the selection emptied first.
    void MakeFrameCurrent(CHMIFrame* a_pFrame);
    void PopupCommands(const QList<UINT>& a_Ids, const QPoint& a_GlobalPos);
    void CreateElementToolBar(const CCommandActions& a_Actions);
    void PlacePanel(IPropertyPanel& a_Panel);
    void ForEachVisiblePanel(void (IPropertyPanel::*a_Update)());
    QList<IPropertyPanel*> AllPanels() const;
    // Deletes an existing frame of that number after the user agreed.
    bool ReplaceFrameAllowed(quint16 a_Number, const QString& a_Caption);

    CWX700App& m_App;
    CWX700Doc& m_Doc;
    const CCommandActions& m_Actions;
    CTreeCtrlEx* m_pTree = nullptr;
    QGroupBox* m_pPanelBox = nullptr;
    CDrawWnd* m_pCanvas = nullptr;
    QWidget* m_pElementToolBar = nullptr;
    QRect m_CanvasRect;
    std::unique_ptr<IPropertyPanel> m_pFramePanel;
    std::array<std::unique_ptr<IPropertyPanel>, ElementTypeCount> m_ElementPanels;
    IPropertyPanel* m_pCurrentPanel = nullptr;
    std::unique_ptr<IFramePrompts> m_pOwnPrompts;
    IFramePrompts* m_pPrompts = nullptr;
    // The canvas's editing commands, offered before the view's own.
    std::unique_ptr<CCanvasCommands> m_pCanvasCommands;
};
