#pragma once

#include "CRect.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <QImage>

#include <functional>
#include <vector>

class CGraphElement;
class CHMIFrame;
class CObList;
class CWX700Doc;
class QMenu;

// The editing canvas: the current frame of the document as the panel shows
// it, 2 x 2 screen pixels per panel dot. It keeps the selection, hands the
// left button and the mouse moves to the current tool, drags the selection
// in 4-dot steps, resizes by handles, nudges with the arrow keys and carries
// the editing commands (insert, delete, clipboard, order, align, spacing,
// centring). Outlines that follow the mouse (insert outline, drag outlines,
// rubber band) are canvas state drawn inverted over the picture.
class CDrawWnd : public QWidget
{
public:
    CDrawWnd(CWX700Doc& a_Doc, QWidget* a_pParent);
    ~CDrawWnd() override;

    CWX700Doc& Doc() const { return m_Doc; }
    CHMIFrame* CurrentFrame() const;
    // The panel's dots: (0, 0) to the panel size.
    CRect ScreenRect() const;

    // Selection, in selection order; the last one is the reference of the
    // align commands.
    const QList<CGraphElement*>& Selection() const { return m_Selection; }
    void SelectElement(CGraphElement* a_pElement);
    void AddToSelection(CGraphElement* a_pElement, bool a_bNotify);
    void RemoveFromSelection(CGraphElement* a_pElement, bool a_bNotify);
    void DeselectAll(bool a_bNotify);
    void SelectAll();
    bool IsSelected(const CGraphElement* a_pElement) const;
    CRect SelectionBounds() const;
    QSize SelectionSizeSum() const;

    // Moves every selected element; refused (false) when nothing would move
    // or any element would leave the screen.
    bool MoveSelection(int a_Dx, int a_Dy);
    void InvalidateElement(const CGraphElement* a_pElement);
    void InvalidateSelection();
    void InvalidateDotRect(const CRect& a_Rect, bool a_bInView);

    // Draws every element again (after a change the canvas cannot see, such
    // as a frame switch or a font setting).
    void Redraw();

    CGraphElement* HitTest(const QPoint& a_Point) const;
    int HitHandle(const QPoint& a_Point) const;
    bool HitSelected(const QPoint& a_Point) const;

    // Tracking: an insert outline or a drag follows the mouse.
    void SetInsertFlag(bool a_bTracking) { m_bTracking = a_bTracking; }
    bool GetInsertFlag() const { return m_bTracking; }
    CRect InsertOutline() const { return m_InsertOutline; }
    void SetInsertOutline(const CRect& a_Outline);
    // Drops an armed insert: nothing tracked, no outline, select tool.
    void CancelInsert();

    void BeginDrag(const QPoint& a_Point);
    void DragTo(const QPoint& a_Point);
    void EndDrag();
    QPoint ComputeDragOffset(const QPoint& a_Point) const;
    QPoint DragOffset() const { return m_DragOffset; }
    void StartResize(const QPoint& a_Anchor);

    void StartRubberBand(const QPoint& a_ViewPoint);
    void UpdateRubberBand(const QPoint& a_ViewPoint);
    void EndRubberBand();

    // Editing commands.
    bool HasElements() const;
    // Arms the insert of an element type with the creation tool; false for a
    // type the canvas cannot create.
    bool InsertElement(quint32 a_Type);
    // Asks for a 1-bit BMP, adds it to the picture library and arms its
    // insert at its own size.
    void InsertPicture();
    virtual void Cut();
    virtual void Copy();
    virtual void Delete();
    virtual void Paste();
    bool CanPaste() const;
    void BringToFront();
    void SendToBack();
    // Sides: 0 left, 1 horizontal centre, 2 right, 3 top, 4 vertical centre,
    // 5 bottom. Refused when an element would leave the screen.
    bool AlignSelection(int a_Side);
    // 0 horizontal, 1 vertical.
    void SpaceSelection(int a_Direction);
    // 0 horizontal, 1 vertical, 2 both.
    void CentreSelection(int a_Direction);
    // Copy starts the paste offset again; pastes of the same record into the
    // frame it came from land 4 dots further each time.
    void ResetPasteOffset() { m_PasteOffset = QPoint(); }

    // The picture insert's file choice (tests replace it); empty: cancelled.
    std::function<QString()> m_AskPicturePath;
    // Called for each element a delete takes, before it goes: the view lets
    // go of it (panel, tree item).
    std::function<void(CGraphElement*)> m_RemoveFromView;
    // The canvas's pop-up menu, once it was shown.
    QMenu* ContextMenu() const { return m_pContextMenu; }
    // Why the last paste took nothing, as the status bar showed it.
    QString LastStatus() const { return m_LastStatus; }

protected:
    void paintEvent(QPaintEvent* a_pEvent) override;
    void mousePressEvent(QMouseEvent* a_pEvent) override;
    void mouseMoveEvent(QMouseEvent* a_pEvent) override;
    void mouseReleaseEvent(QMouseEvent* a_pEvent) override;
    void keyPressEvent(QKeyEvent* a_pEvent) override;
    void focusOutEvent(QFocusEvent* a_pEvent) override;

private:
    bool HasFrame() const;
    // What the element layer shows: the frame, its elements' places, flags
    // and order, the selection and the label switch.
    std::vector<quintptr> LayerKey() const;
    void RenderLayer(const QSize& a_Size);
    // Repaints for an outline that moved.
    void UpdateOutlines();
    void PaintOutlines(QPainter& a_Painter) const;
    void UpdateCursor(const QPoint& a_Point);
    void ShowContextMenu(const QPoint& a_GlobalPos);
    void ResizeSelectedTo(const QPoint& a_Point);
    // Moves each element to its new place after checking every one against
    // the screen; false (nothing moved) when any would leave it.
    bool PlaceElements(const QList<CGraphElement*>& a_Elements, const QList<QPoint>& a_TopLefts);
    void AfterArrange();
    // Moves the selection to the top or bottom of the drawing order.
    void ReorderSelection(void (CHMIFrame::*a_Move)(const CObList&));
    void ReportStatus(const QString& a_Text);

    CWX700Doc& m_Doc;
    QList<CGraphElement*> m_Selection;
    bool m_bTracking = false;
    CRect m_InsertOutline;
    bool m_bRubberBand = false;
    QPoint m_BandStart;
    QPoint m_BandEnd;
    bool m_bDragging = false;
    QPoint m_DragStart;
    QPoint m_DragOffset;
    CRect m_DragBounds;
    bool m_bResizing = false;
    QPoint m_ResizeAnchor;
    QPoint m_PasteOffset;
    QMenu* m_pContextMenu = nullptr;
    QString m_LastStatus;
    // The background, the elements and the selection marks as last drawn,
    // kept so that moving an outline repaints no element: a paint asked for
    // only by moving outlines uses it while its key is unchanged and no
    // element reported a change; any other paint draws it again.
    QImage m_Layer;
    std::vector<quintptr> m_LayerKey;
    bool m_bLayerDirty = true;
    bool m_bOutlinesOnly = false;
    QImage m_Picture;
};
