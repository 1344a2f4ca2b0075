/*
 * Turns the left button's press, move and release into canvas calls. The press settles the
 * selection, then starts a drag from the same point; moves feed both the drag and the rubber band,
 * and the release ends both. Drag, band and selection state live in the canvas, so the three
 * handlers share nothing else.
 */
#include "CSelectTool.h"

#include "CDrawWnd.h"
#include "CGraphElement.h"

void CSelectTool::OnLButtonDown(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point)
{
    if (!a_Canvas.CurrentFrame())
        return;
    CGraphElement* hit = a_Canvas.HitTest(a_Point);
    if (!(a_Keys & Qt::ControlModifier)) {
        if (hit) {
            // Pressing an element already selected keeps the others, so the group can be dragged.
            // Otherwise the old selection goes without a notification, since the add below sends
            // one.
            if (!a_Canvas.IsSelected(hit))
                a_Canvas.DeselectAll(false);
            a_Canvas.AddToSelection(hit, true);
            a_Canvas.SetInsertFlag(true);
        } else {
            a_Canvas.DeselectAll(true);
            a_Canvas.SetInsertFlag(false);
            a_Canvas.StartRubberBand(m_ViewPoint);
        }
    } else if (!hit) {
        a_Canvas.SetInsertFlag(false);
        a_Canvas.StartRubberBand(m_ViewPoint);
    } else if (a_Canvas.IsSelected(hit)) {
        a_Canvas.RemoveFromSelection(hit, true);
        a_Canvas.SetInsertFlag(false);
    } else {
        a_Canvas.AddToSelection(hit, true);
        a_Canvas.SetInsertFlag(true);
    }
    a_Canvas.BeginDrag(a_Point);
    a_Canvas.setFocus();
    if (hit && hit->HitTestHandle(a_Point))
        a_Canvas.StartResize(a_Point);
}

void CSelectTool::OnMouseMove(CDrawWnd& a_Canvas, Qt::KeyboardModifiers, const QPoint& a_Point)
{
    if (!a_Canvas.CurrentFrame())
        return;
    a_Canvas.DragTo(a_Point);
    a_Canvas.UpdateRubberBand(m_ViewPoint);
}

void CSelectTool::OnLButtonUp(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point)
{
    if (!a_Canvas.CurrentFrame())
        return;
    a_Canvas.EndDrag();
    a_Canvas.EndRubberBand();
    CDrawTool::OnLButtonUp(a_Canvas, a_Keys, a_Point);
    a_Canvas.setFocus();
}
