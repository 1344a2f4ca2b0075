/*
 * Carries an armed insert from the moving pointer to the finished element. Moves shift the outline
 * without changing its size, the press builds an element in that outline and offers it to the
 * document, and the release puts the tools back to selecting. The element type, picture number and
 * outline must be set in the globals and the canvas before the press.
 */
#include "CCreateTool.h"

#include "AppWindows.h"
#include "CDrawWnd.h"
#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CWX700Doc.h"
#include "CanvasElementFactory.h"
#include "Coordinates.h"
#include "DesignerMessages.h"
#include "DesignerStrings.h"
#include "MessageSink.h"

namespace {

constexpr int kMaxTrendsPerFrame = 4;

// The creation refused: the tool returns to selecting at once, since a
// message box shown inside the press may swallow the release.
void RefuseCreation(CDrawWnd& a_Canvas, UINT a_Message)
{
    a_Canvas.CancelInsert();
    ShowMessage(DesignerString(a_Message));
}

} // namespace

void CCreateTool::OnMouseMove(CDrawWnd& a_Canvas, Qt::KeyboardModifiers, const QPoint& a_Point)
{
    if (!a_Canvas.GetInsertFlag())
        return;
    const QPoint snapped = PointTimes4(PointQuarter(a_Point));
    const CRect outline = a_Canvas.InsertOutline();
    const CRect moved{snapped.x(), snapped.y(), snapped.x() + outline.Width(), snapped.y() + outline.Height()};
    a_Canvas.SetInsertOutline(ClampRectInto(a_Canvas.ScreenRect(), moved));
}

void CCreateTool::OnLButtonDown(CDrawWnd& a_Canvas, Qt::KeyboardModifiers, const QPoint&)
{
    m_bPressed = true;
    const CRect outline = a_Canvas.InsertOutline();
    CHMIFrame* frame = a_Canvas.CurrentFrame();
    if (outline.Width() <= 0 || outline.Height() <= 0 || !frame) {
        ResetToSelectTool();
        return;
    }
    // Counted before the new element exists: with four trends on the frame the fifth is refused.
    if (g_CreateType == ElementTrend && frame->CountTrends() >= kMaxTrendsPerFrame) {
        RefuseCreation(a_Canvas, IDS_TOO_MANY_TRENDS);
        return;
    }
    CGraphElement* element = CreateElementOfType(g_CreateType, outline, g_CreatePicture);
    if (!element) {
        a_Canvas.CancelInsert();
        return;
    }
    a_Canvas.DeselectAll(true);
    a_Canvas.SetInsertFlag(false);
    a_Canvas.setFocus();
    // The document owns the element once it accepts it; after a refusal it is still ours to
    // delete.
    if (!a_Canvas.Doc().AddElement(element)) {
        delete element;
        a_Canvas.CancelInsert();
        return;
    }
    a_Canvas.SelectElement(element);
    SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(element));
    SendToCurrentView(UM_REBUILD_TREE);
}

void CCreateTool::OnLButtonUp(CDrawWnd& a_Canvas, Qt::KeyboardModifiers a_Keys, const QPoint& a_Point)
{
    // A release without a press seen by this tool must not disarm the insert.
    if (!m_bPressed)
        return;
    m_bPressed = false;
    g_CreateType = 0;
    CDrawTool::OnLButtonUp(a_Canvas, a_Keys, a_Point);
}
