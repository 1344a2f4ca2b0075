/*
 * Shows the current frame of the document and lets the user select, move, resize, insert, copy and
 * reorder its elements. Mouse events go to the current tool, while the drag, resize, rubber band
 * and insert methods hold the state of a gesture between events; keys and commands work on the
 * selection directly. The selection list and the elements' m_Selected flags describe the same
 * state and must change together. Moving and arranging pass through PlaceElements, which checks
 * the screen limits first. Painting keeps a cached element layer and draws the outlines on a copy,
 * so following the mouse need not redraw the elements.
 */
#include "CDrawWnd.h"

#include "AppWindows.h"
#include "CDrawTool.h"
#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CObList.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "CanvasElementFactory.h"
#include "ColorRef.h"
#include "Coordinates.h"
#include "DesignerStrings.h"
#include "ElementClipboard.h"
#include "MessageSink.h"
#include "PictureLibrary.h"
#include "RoundWithTolerance.h"
#include "SelectionArrange.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>

namespace {

// Outlines are drawn inverted over the picture with this pen: on the LCD
// background it shows white.
const QColor kOutlinePen(171, 67, 242);
constexpr int kGridStep = 16;
constexpr int kInvalidateMargin = 6;

QRect ToQRect(const CRect& a_Rect)
{
    return QRect(a_Rect.left, a_Rect.top, a_Rect.Width(), a_Rect.Height());
}

CRect MovedBy(const CRect& a_Rect, const QPoint& a_Offset)
{
    return CRect{a_Rect.left + a_Offset.x(), a_Rect.top + a_Offset.y(), a_Rect.right + a_Offset.x(),
                 a_Rect.bottom + a_Offset.y()};
}

CRect NormalizedBand(const QPoint& a_Start, const QPoint& a_End)
{
    // Sorts the corners, as a band may be pulled in any direction: from (40, 30) to (12, 10) gives
    // left 12, top 10, right 40, bottom 30.
    return CRect{std::min(a_Start.x(), a_End.x()), std::min(a_Start.y(), a_End.y()), std::max(a_Start.x(), a_End.x()),
                 std::max(a_Start.y(), a_End.y())};
}

// The outline passes through both corners, so the last row and column of
// the rectangle are its bottom and right edges.
void XorRect(QPainter& a_Painter, const CRect& a_Rect)
{
    const QPoint corners[] = {{a_Rect.left, a_Rect.top}, {a_Rect.right, a_Rect.top},
                              {a_Rect.right, a_Rect.bottom}, {a_Rect.left, a_Rect.bottom}};
    for (int i = 0; i < 4; ++i)
        a_Painter.drawLine(corners[i], corners[(i + 1) % 4]);
}

void SetSelectedFlags(const QList<CGraphElement*>& a_Elements, quint32 a_Selected)
{
    for (CGraphElement* element : a_Elements)
        element->m_Selected = a_Selected;
}

CObList AsObList(const QList<CGraphElement*>& a_Elements)
{
    CObList list;
    for (CGraphElement* element : a_Elements)
        list.AddTail(element);
    return list;
}

} // namespace

CDrawWnd::CDrawWnd(CWX700Doc& a_Doc, QWidget* a_pParent) : QWidget(a_pParent), m_Doc(a_Doc)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive with no button held, for the insert outline and the cursor shape.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CDrawWnd::~CDrawWnd() = default;

CHMIFrame* CDrawWnd::CurrentFrame() const
{
    // No project means no frame, so a caller that has a frame may use the project unchecked.
    return m_Doc.GetProject() ? m_Doc.GetCurrentFrame() : nullptr;
}

bool CDrawWnd::HasFrame() const
{
    return CurrentFrame() != nullptr;
}

CRect CDrawWnd::ScreenRect() const
{
    const QSize panel = m_Doc.GetPanelSize();
    return CRect{0, 0, panel.width(), panel.height()};
}

// --- selection -------------------------------------------------------------

void CDrawWnd::SelectElement(CGraphElement* a_pElement)
{
    if (a_pElement && m_Selection.size() == 1 && m_Selection.first() == a_pElement)
        return;
    SetSelectedFlags(m_Selection, 0);
    m_Selection.clear();
    if (a_pElement) {
        m_Selection.append(a_pElement);
        a_pElement->m_Selected = 1;
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(a_pElement));
    } else {
        SendToCurrentView(UM_SHOW_FRAME_PROPS, reinterpret_cast<WPARAM>(CurrentFrame()));
    }
    update();
}

void CDrawWnd::AddToSelection(CGraphElement* a_pElement, bool a_bNotify)
{
    // Removing first moves an already selected element to the end instead of listing it twice: A,
    // B, C becomes B, C, A. The last one counts as the leading element, which is hit first and
    // gets the focus frame.
    m_Selection.removeOne(a_pElement);
    m_Selection.append(a_pElement);
    a_pElement->m_Selected = 1;
    InvalidateElement(a_pElement);
    if (a_bNotify)
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(a_pElement));
}

void CDrawWnd::RemoveFromSelection(CGraphElement* a_pElement, bool a_bNotify)
{
    if (!m_Selection.removeOne(a_pElement))
        return;
    a_pElement->m_Selected = 0;
    InvalidateElement(a_pElement);
    if (!a_bNotify)
        return;
    if (m_Selection.isEmpty())
        SendToCurrentView(UM_SHOW_FRAME_PROPS, reinterpret_cast<WPARAM>(CurrentFrame()));
    else
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(m_Selection.last()));
}

void CDrawWnd::DeselectAll(bool a_bNotify)
{
    // Must come before the list is cleared, since it walks the list to find what to repaint.
    InvalidateSelection();
    SetSelectedFlags(m_Selection, 0);
    m_Selection.clear();
    if (a_bNotify)
        SendToCurrentView(UM_SHOW_FRAME_PROPS, reinterpret_cast<WPARAM>(CurrentFrame()));
}

void CDrawWnd::SelectAll()
{
    // Also rules out a null frame and an empty list, on which last() below would fail.
    if (!HasElements())
        return;
    SetSelectedFlags(m_Selection, 0);
    m_Selection.clear();
    for (CGraphElement* element : CurrentFrame()->GetElementList())
        m_Selection.append(element);
    SetSelectedFlags(m_Selection, 1);
    update();
    SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(m_Selection.last()));
    setFocus();
}

bool CDrawWnd::IsSelected(const CGraphElement* a_pElement) const
{
    return m_Selection.contains(a_pElement);
}

CRect CDrawWnd::SelectionBounds() const
{
    QList<CRect> rects;
    for (const CGraphElement* element : m_Selection)
        rects.append(element->GetRect());
    return BoundsOf(rects);
}

QSize CDrawWnd::SelectionSizeSum() const
{
    QSize sum;
    for (const CGraphElement* element : m_Selection)
        sum += QSize(element->GetWidth(), element->GetHeight());
    return sum;
}

// --- geometry --------------------------------------------------------------

bool CDrawWnd::MoveSelection(int a_Dx, int a_Dy)
{
    if ((a_Dx == 0 && a_Dy == 0) || m_Selection.isEmpty())
        return false;
    // Targets are collected first and judged together by PlaceElements, so the group keeps its
    // shape or stays where it is.
    QList<QPoint> topLefts;
    for (const CGraphElement* element : m_Selection)
        topLefts.append(QPoint(element->GetLeft() + a_Dx, element->GetTop() + a_Dy));
    return PlaceElements(m_Selection, topLefts);
}

bool CDrawWnd::PlaceElements(const QList<CGraphElement*>& a_Elements, const QList<QPoint>& a_TopLefts)
{
    // Expects one target for each element, in the same order. The whole list is tested before
    // anything moves, so one element over the edge leaves them all in place; this loop must not be
    // merged with the one that moves.
    const CRect screen = ScreenRect();
    for (qsizetype i = 0; i < a_Elements.size(); ++i) {
        const CGraphElement* element = a_Elements[i];
        const CRect placed{a_TopLefts[i].x(), a_TopLefts[i].y(), a_TopLefts[i].x() + element->GetWidth(),
                           a_TopLefts[i].y() + element->GetHeight()};
        if (!RectContains(screen, placed))
            return false;
    }
    // Marks the old places for repainting; the second call below marks the new ones. Both go by
    // the selection, which is what the callers here pass.
    InvalidateSelection();
    for (qsizetype i = 0; i < a_Elements.size(); ++i) {
        a_Elements[i]->SetLeft(a_TopLefts[i].x());
        a_Elements[i]->SetTop(a_TopLefts[i].y());
    }
    InvalidateSelection();
    AfterArrange();
    return true;
}

void CDrawWnd::AfterArrange()
{
    SendToCurrentView(UM_REFRESH_POSITION);
    m_Doc.SetModifiedFlag(true);
}

// The element, its name label above it and the selection marks around it.
void CDrawWnd::InvalidateElement(const CGraphElement* a_pElement)
{
    if (!a_pElement)
        return;
    // Of an element the layer key holds just identity, position, size, selection and reversal, so
    // other changes reach the picture through this flag.
    m_bLayerDirty = true;
    const QRect view = ToQRect(a_pElement->GetDisplayRect());
    // For a display rectangle at (100, 50) of 40 x 20 pixels the label area is 80 x 30 from (100,
    // 30); joined and widened by 6 on each side, the update covers 92 x 52 pixels from (94, 24).
    const QRect label(view.left(), view.top() - 20, 80, 30);
    update(view.united(label).adjusted(-kInvalidateMargin, -kInvalidateMargin, kInvalidateMargin, kInvalidateMargin));
}

void CDrawWnd::Redraw()
{
    m_bLayerDirty = true;
    update();
}

void CDrawWnd::InvalidateSelection()
{
    for (const CGraphElement* element : m_Selection)
        InvalidateElement(element);
}

void CDrawWnd::InvalidateDotRect(const CRect& a_Rect, bool a_bInView)
{
    const QRect view = ToQRect(a_bInView ? a_Rect : RectToView(a_Rect));
    update(view.adjusted(-kInvalidateMargin, -kInvalidateMargin, kInvalidateMargin, kInvalidateMargin));
}

// --- hit testing -----------------------------------------------------------

CGraphElement* CDrawWnd::HitTest(const QPoint& a_Point) const
{
    // Selected elements are tried first, the latest first, so one that lies beneath others can
    // still be grabbed. The document is asked when none of them is hit.
    for (qsizetype i = m_Selection.size() - 1; i >= 0; --i) {
        if (m_Selection[i]->HitTest(a_Point))
            return m_Selection[i];
    }
    return m_Doc.ElementAt(a_Point);
}

int CDrawWnd::HitHandle(const QPoint& a_Point) const
{
    return m_Selection.size() == 1 ? m_Selection.first()->HitTestHandle(a_Point) : 0;
}

bool CDrawWnd::HitSelected(const QPoint& a_Point) const
{
    return std::any_of(m_Selection.begin(), m_Selection.end(), [&](const CGraphElement* a_pElement) {
        // The right and bottom edges are exclusive: from left 10 to right 20 the element covers
        // dots 10 to 19.
        const CRect r = a_pElement->GetRect();
        return a_Point.x() >= r.left && a_Point.x() < r.right && a_Point.y() >= r.top && a_Point.y() < r.bottom;
    });
}

// --- insert outline, drag, resize, rubber band -----------------------------

void CDrawWnd::SetInsertOutline(const CRect& a_Outline)
{
    m_InsertOutline = a_Outline;
    UpdateOutlines();
}

void CDrawWnd::UpdateOutlines()
{
    // Tells paintEvent that just the outlines moved. It is a hint: a dirty flag or a changed key
    // still makes the layer be drawn anew.
    m_bOutlinesOnly = true;
    update();
}

void CDrawWnd::CancelInsert()
{
    // Tracking has to end with the outline, as the cursor would otherwise keep its move shape.
    m_bTracking = false;
    SetInsertOutline(CRect());
    ResetToSelectTool();
    update();
}

void CDrawWnd::BeginDrag(const QPoint& a_Point)
{
    if (!m_bTracking)
        return;
    m_bDragging = true;
    m_DragStart = a_Point;
    m_DragOffset = QPoint();
    // Bounds are taken once at the start; offsets are measured from there, and a moved selection
    // stays in place until EndDrag.
    m_DragBounds = SelectionBounds();
}

void CDrawWnd::DragTo(const QPoint& a_Point)
{
    if (!m_bTracking || !m_bDragging)
        return;
    if (m_bResizing && m_Selection.size() == 1) {
        ResizeSelectedTo(a_Point);
        return;
    }
    m_DragOffset = ComputeDragOffset(a_Point);
    UpdateOutlines();
}

QPoint CDrawWnd::ComputeDragOffset(const QPoint& a_Point) const
{
    // Whole steps of 4 dots, cut towards zero: 7 gives 4, -7 gives -4 and 3 gives 0. The clamping
    // that follows can yield an uneven step: with the bounds' left at 6 and a pull of -9, the step
    // of -8 would reach -2, so the offset becomes -6.
    const int dx = (a_Point.x() - m_DragStart.x()) / 4 * 4;
    const int dy = (a_Point.y() - m_DragStart.y()) / 4 * 4;
    const CRect clamped = ClampRectInto(ScreenRect(), MovedBy(m_DragBounds, QPoint(dx, dy)));
    return QPoint(clamped.left - m_DragBounds.left, clamped.top - m_DragBounds.top);
}

void CDrawWnd::EndDrag()
{
    if (!m_bTracking || !m_bDragging)
        return;
    m_bDragging = false;
    update();
    // A click without movement and a finished resize both arrive with a zero offset, which
    // MoveSelection turns down, so neither marks the document modified here.
    MoveSelection(m_DragOffset.x(), m_DragOffset.y());
    m_DragOffset = QPoint();
    m_bTracking = false;
}

void CDrawWnd::StartResize(const QPoint& a_Anchor)
{
    m_ResizeAnchor = a_Anchor;
    m_bResizing = true;
}

void CDrawWnd::ResizeSelectedTo(const QPoint& a_Point)
{
    CGraphElement* element = m_Selection.first();
    const int handle = element->GetActiveHandle();
    // The movement since the previous event, not since the press: with the pointer at 100, 104 and
    // 110 the deltas are 4 and 6. That is why the anchor follows the pointer below; left behind,
    // it would count the first 4 twice.
    const QPoint delta = a_Point - m_ResizeAnchor;
    NotifyElementChanged(element);
    element->ResizeByHandle(handle, delta);
    m_ResizeAnchor = a_Point;
    NotifyElementChanged(element);
    SendToCurrentView(UM_REFRESH_SIZE);
    SendToCurrentView(UM_REFRESH_POSITION);
    SendToCurrentView(UM_ELEMENT_RESIZED, WPARAM(element->GetWidth()), LPARAM(element->GetHeight()));
}

void CDrawWnd::StartRubberBand(const QPoint& a_ViewPoint)
{
    m_bRubberBand = true;
    // Band corners are view pixels, unlike the drag state, which is in panel dots. Equal corners
    // draw nothing, so a plain click shows no band.
    m_BandStart = m_BandEnd = a_ViewPoint;
    UpdateOutlines();
}

void CDrawWnd::UpdateRubberBand(const QPoint& a_ViewPoint)
{
    if (!m_bRubberBand)
        return;
    m_BandEnd = a_ViewPoint;
    UpdateOutlines();
}

void CDrawWnd::EndRubberBand()
{
    if (!m_bRubberBand)
        return;
    m_bRubberBand = false;
    update();
    CHMIFrame* frame = CurrentFrame();
    if (!frame)
        return;
    const CRect band = NormalizedBand(m_BandStart, m_BandEnd);
    CGraphElement* lastAdded = nullptr;
    // Elements that lie wholly inside are added to what is already selected. Their right and
    // bottom are exclusive, hence the 1: a display rectangle from 10 to 20 ends at pixel 19, so a
    // band up to 19 holds it.
    for (CGraphElement* element : frame->GetElementList()) {
        const CRect r = element->GetDisplayRect();
        const bool inside = r.left >= band.left && r.top >= band.top && r.right - 1 <= band.right
                            && r.bottom - 1 <= band.bottom;
        if (inside && !IsSelected(element)) {
            m_Selection.append(element);
            element->m_Selected = 1;
            lastAdded = element;
        }
    }
    if (lastAdded)
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(lastAdded));
}

// --- painting --------------------------------------------------------------

// Through an off-screen picture no larger than the panel: the element layer
// (the LCD background with its dot grid, the elements from the bottom of the
// drawing order up, the selection marks), then the outlines that follow the
// mouse.
void CDrawWnd::paintEvent(QPaintEvent*)
{
    const QSize size = rect().size().boundedTo(m_Doc.GetDerivedSize());
    if (size.isEmpty())
        return;
    // The hint alone does not decide, because Qt may merge an outline update with a full one into
    // a single paint event. The layer is reused when nothing marked it dirty, its size fits and
    // the key equals that of the last rendering.
    std::vector<quintptr> key = LayerKey();
    const bool reuse = m_bOutlinesOnly && !m_bLayerDirty && m_Layer.size() == size && key == m_LayerKey;
    m_bOutlinesOnly = false;
    if (!reuse) {
        RenderLayer(size);
        m_LayerKey = std::move(key);
        m_bLayerDirty = false;
    }
    // The outlines go on a copy; drawn on the layer itself they would stay in it for later paints.
    m_Picture = m_Layer.copy();
    {
        // The inner block ends this painter before the picture is drawn to the widget.
        QPainter painter(&m_Picture);
        PaintOutlines(painter);
    }
    QPainter(this).drawImage(0, 0, m_Picture);
}

std::vector<quintptr> CDrawWnd::LayerKey() const
{
    // A snapshot of what the layer shows, compared by value. Pointers serve as identities and are
    // not followed later, so a stored key may outlive the elements it names.
    std::vector<quintptr> key{quintptr(CurrentFrame()), quintptr(g_ShowElementLabels)};
    if (const CHMIFrame* frame = CurrentFrame()) {
        for (const CGraphElement* element : frame->GetElementList()) {
            key.insert(key.end(), {quintptr(element), quintptr(element->GetLeft()), quintptr(element->GetTop()),
                                   quintptr(element->GetWidth()), quintptr(element->GetHeight()),
                                   quintptr(element->m_Selected), quintptr(element->IsReverse())});
        }
    }
    for (const CGraphElement* element : m_Selection)
        key.push_back(quintptr(element));
    return key;
}

void CDrawWnd::RenderLayer(const QSize& a_Size)
{
    m_Layer = QImage(a_Size, QImage::Format_RGB32);
    m_Layer.fill(RgbFromColorRef(kLcdBackgroundColorRef));
    // Dots start one step in from the edge: an area of 192 x 64 pixels gets 11 across and 3 down.
    for (int y = kGridStep; y < a_Size.height(); y += kGridStep) {
        for (int x = kGridStep; x < a_Size.width(); x += kGridStep)
            m_Layer.setPixel(x, y, qRgb(255, 255, 255));
    }
    CHMIFrame* frame = CurrentFrame();
    if (!frame)
        return;
    QPainter painter(&m_Layer);
    for (CGraphElement* element : frame->GetElementList())
        element->Draw(painter);
    // A second pass, so that a higher element does not cover the marks of a lower one.
    for (CGraphElement* element : frame->GetElementList()) {
        if (element->m_Selected)
            element->DrawSelectFrame(painter);
    }
    if (m_Selection.size() > 1)
        m_Selection.last()->DrawFocusFrame(painter);
}

void CDrawWnd::PaintOutlines(QPainter& a_Painter) const
{
    a_Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(kOutlinePen, 1);
    pen.setCosmetic(true);
    a_Painter.setPen(pen);
    if (m_bTracking && g_InsertArmed && m_InsertOutline.Width() > 0)
        XorRect(a_Painter, RectToView(m_InsertOutline));
    if (m_bDragging && !m_DragOffset.isNull()) {
        for (const CGraphElement* element : m_Selection)
            XorRect(a_Painter, RectToView(MovedBy(element->GetRect(), m_DragOffset)));
    }
    if (m_bRubberBand && m_BandStart != m_BandEnd)
        XorRect(a_Painter, NormalizedBand(m_BandStart, m_BandEnd));
}

// --- mouse and keys --------------------------------------------------------

void CDrawWnd::mousePressEvent(QMouseEvent* a_pEvent)
{
    if (!HasFrame())
        return;
    setFocus();
    if (a_pEvent->button() == Qt::RightButton) {
        if (g_InsertArmed)
            CancelInsert();
        else
            ShowContextMenu(a_pEvent->globalPosition().toPoint());
        return;
    }
    if (a_pEvent->button() != Qt::LeftButton)
        return;
    if (CDrawTool* tool = FindTool()) {
        tool->m_ViewPoint = a_pEvent->position().toPoint();
        tool->OnLButtonDown(*this, a_pEvent->modifiers(), PointToPanel(tool->m_ViewPoint));
    }
}

// While an insert is armed, moves outside the canvas are ignored, so the
// outline stays on the screen (there is no pointer confinement).
void CDrawWnd::mouseMoveEvent(QMouseEvent* a_pEvent)
{
    if (!HasFrame())
        return;
    const QPoint view = a_pEvent->position().toPoint();
    const QPoint dot = PointToPanel(view);
    const CRect screen = ScreenRect();
    const bool onScreen = dot.x() >= screen.left && dot.x() < screen.right && dot.y() >= screen.top
                          && dot.y() < screen.bottom;
    if (onScreen)
        SendToMainWindow(UM_MOUSE_POS, WPARAM(RoundWithTolerance(dot.x() - screen.left, 0.3)),
                         LPARAM(RoundWithTolerance(dot.y() - screen.top, 0.3)));
    else if (g_InsertArmed)
        return;
    if (CDrawTool* tool = FindTool()) {
        tool->m_ViewPoint = view;
        tool->OnMouseMove(*this, a_pEvent->modifiers(), dot);
    }
    UpdateCursor(dot);
}

void CDrawWnd::mouseReleaseEvent(QMouseEvent* a_pEvent)
{
    if (!HasFrame() || a_pEvent->button() != Qt::LeftButton)
        return;
    // Cleared here rather than in a tool, so a resize ends whichever tool is current.
    m_bResizing = false;
    if (CDrawTool* tool = FindTool()) {
        tool->m_ViewPoint = a_pEvent->position().toPoint();
        tool->OnLButtonUp(*this, a_pEvent->modifiers(), PointToPanel(tool->m_ViewPoint));
    }
}

void CDrawWnd::keyPressEvent(QKeyEvent* a_pEvent)
{
    switch (a_pEvent->key()) {
    // Arrow keys move by single dots, finer than the 4-dot steps of the mouse.
    case Qt::Key_Left: MoveSelection(-1, 0); break;
    case Qt::Key_Up: MoveSelection(0, -1); break;
    case Qt::Key_Right: MoveSelection(1, 0); break;
    case Qt::Key_Down: MoveSelection(0, 1); break;
    case Qt::Key_Delete:
        if (!m_Selection.isEmpty())
            Delete();
        break;
    default: QWidget::keyPressEvent(a_pEvent); return;
    }
    a_pEvent->accept();
}

// A drag or a band does not survive the focus going elsewhere (a dialog, a
// pop-up): no button release may be waited for that never comes.
void CDrawWnd::focusOutEvent(QFocusEvent* a_pEvent)
{
    // Dropping a move needs no undoing, because the elements are still at their old places; a
    // resize keeps the size reached so far.
    if (m_bDragging || m_bRubberBand) {
        m_bDragging = false;
        m_bRubberBand = false;
        m_bResizing = false;
        // An armed insert still needs tracking for its outline to be drawn.
        if (!g_InsertArmed)
            m_bTracking = false;
        update();
    }
    QWidget::focusOutEvent(a_pEvent);
}

void CDrawWnd::UpdateCursor(const QPoint& a_Point)
{
    switch (HitHandle(a_Point)) {
    case 1: case 3: setCursor(Qt::SizeVerCursor); return;
    case 2: case 4: setCursor(Qt::SizeHorCursor); return;
    default: break;
    }
    setCursor(!m_bTracking && !HitSelected(a_Point) ? Qt::ArrowCursor : Qt::SizeAllCursor);
}

void CDrawWnd::ShowContextMenu(const QPoint& a_GlobalPos)
{
    if (!m_pContextMenu) {
        m_pContextMenu = new QMenu(this);
        connect(m_pContextMenu->addAction(QStringLiteral("剪切")), &QAction::triggered, this, [this] { Cut(); });
        connect(m_pContextMenu->addAction(QStringLiteral("复制")), &QAction::triggered, this, [this] {
            ResetPasteOffset();
            Copy();
        });
        connect(m_pContextMenu->addAction(QStringLiteral("粘贴")), &QAction::triggered, this, [this] { Paste(); });
        connect(m_pContextMenu->addAction(QStringLiteral("删除")), &QAction::triggered, this, [this] { Delete(); });
    }
    // The entries are reached by position, so their order must match the one in which they were
    // added above.
    const QList<QAction*> items = m_pContextMenu->actions();
    const bool selected = !m_Selection.isEmpty();
    items[0]->setEnabled(selected);
    items[1]->setEnabled(selected);
    items[2]->setEnabled(CanPaste());
    items[3]->setEnabled(selected);
    m_pContextMenu->popup(a_GlobalPos);
}

// --- commands --------------------------------------------------------------

bool CDrawWnd::HasElements() const
{
    const CHMIFrame* frame = CurrentFrame();
    return frame && !frame->GetElementList().IsEmpty();
}

bool CDrawWnd::InsertElement(quint32 a_Type)
{
    if (!HasFrame() || !CanCreateElement(a_Type))
        return false;
    m_bTracking = true;
    SetInsertOutline(InsertOutlineOf(a_Type, ScreenRect()));
    SelectCreateTool(*this, a_Type);
    return true;
}

void CDrawWnd::InsertPicture()
{
    CWX700Project* project = m_Doc.GetProject();
    if (!project || !HasFrame())
        return;
    const QString path = m_AskPicturePath ? m_AskPicturePath()
                                          : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                         QStringLiteral("bitmap files (*.bmp)"));
    if (path.isEmpty())
        return;
    const int id = LoadBitmapLibFile(project->m_BitmapLib, path);
    // Numbers below zero are failure codes, so the sign is tested before the value is used as a
    // library number.
    if (id < 0) {
        ShowMessage(DesignerString(id == kPictureNotSingleColor ? IDS_PICTURE_NOT_SINGLE_COLOR : IDS_PICTURE_LOAD_FAILED));
        return;
    }
    const int width = int(project->m_BitmapLib.GetWidth(quint32(id)));
    const int height = int(project->m_BitmapLib.GetHeight(quint32(id)));
    const CRect screen = ScreenRect();
    if (width > screen.Width() || height > screen.Height()) {
        ShowMessage(DesignerString(IDS_PICTURE_TOO_LARGE));
        return;
    }
    m_bTracking = true;
    SetInsertOutline(CRect{0, 0, width, height});
    SelectCreateTool(*this, ElementPicture);
    // Handed to CreateElementOfType at the press, so it must hold the chosen number by then.
    g_CreatePicture = quint32(id);
}

// The selection is emptied before the first element goes, so nothing is
// ever left pointing at a deleted element.
void CDrawWnd::Delete()
{
    const QList<CGraphElement*> doomed = m_Selection;
    DeselectAll(false);
    for (CGraphElement* element : doomed) {
        // The view lets go of the element while it still exists, before the document removes it.
        if (m_RemoveFromView)
            m_RemoveFromView(element);
        m_Doc.RemoveElement(element);
    }
    update();
}

void CDrawWnd::Copy()
{
    if (m_Selection.isEmpty())
        return;
    const CWX700Project* project = m_Doc.GetProject();
    const CHMIFrame* frame = CurrentFrame();
    // The project path and frame number travel with the elements; Paste compares them to tell
    // whether it is pasting next to the originals.
    ElementClipboard::ToClipboard(ElementClipboard::Write(project ? project->GetPath() : QString(),
                                                          frame ? frame->GetID() : 0, m_Selection));
}

void CDrawWnd::Cut()
{
    Copy();
    Delete();
}

bool CDrawWnd::CanPaste() const
{
    return HasFrame() && ElementClipboard::ClipboardOffersRecord();
}

void CDrawWnd::Paste()
{
    // Comes before the checks, so the old selection is given up even when nothing can be pasted.
    DeselectAll(false);
    CHMIFrame* frame = CurrentFrame();
    if (!frame || !ElementClipboard::ClipboardOffersRecord())
        return;
    const CRect screen = ScreenRect();
    ElementClipboard::Record record;
    QString reason;
    if (!ElementClipboard::Read(ElementClipboard::FromClipboard(), screen.Width(), screen.Height(), record, reason)) {
        ReportStatus(reason);
        return;
    }
    const CWX700Project* project = m_Doc.GetProject();
    // In the frame of origin the offset grows by 4 dots both ways with each paste: starting from
    // zero, the copies land (4, 4) and then (8, 8) away from the original. Elsewhere the
    // remembered offset is used as it is.
    QPoint offset = m_PasteOffset;
    if (record.m_ProjectPath == project->GetPath() && record.m_FrameNumber == frame->GetID())
        offset += QPoint(4, 4);
    QList<CRect> rects;
    for (const auto& element : record.m_Elements)
        rects.append(element->GetRect());
    const CRect bounds = BoundsOf(rects);
    // Past the right or bottom edge the group starts again at the top left. On a 192 x 64 screen,
    // bounds from (150, 10) to (190, 30) with an offset of (4, 4) would reach 194, so the offset
    // becomes (-150, -10).
    if (offset.x() + bounds.right > screen.right || offset.y() + bounds.bottom > screen.bottom)
        offset = QPoint(-bounds.left, -bounds.top);
    if (!RectContains(screen, MovedBy(bounds, offset))) {
        ReportStatus(QStringLiteral("The clipboard's elements do not fit the screen."));
        return;
    }
    // Remembered after the checks, so a refused paste does not advance the steps.
    m_PasteOffset = offset;
    for (auto& owned : record.m_Elements) {
        // Ownership leaves the record here and passes to the document when AddElement succeeds; a
        // refused element is deleted and the others go on.
        CGraphElement* element = owned.release();
        element->SetLeft(element->GetLeft() + offset.x());
        element->SetTop(element->GetTop() + offset.y());
        element->m_Selected = 0;
        if (!m_Doc.AddElement(element)) {
            delete element;
            continue;
        }
        element->m_Selected = 1;
        m_Selection.append(element);
    }
    update();
    if (!m_Selection.isEmpty())
        SendToCurrentView(UM_SHOW_ELEMENT_PROPS, reinterpret_cast<WPARAM>(m_Selection.last()));
    SendToCurrentView(UM_REBUILD_TREE);
}

void CDrawWnd::BringToFront()
{
    ReorderSelection(&CHMIFrame::MoveElementsToTail);
}

void CDrawWnd::SendToBack()
{
    ReorderSelection(&CHMIFrame::MoveElementsToHead);
}

void CDrawWnd::ReorderSelection(void (CHMIFrame::*a_Move)(const CObList&))
{
    CHMIFrame* frame = CurrentFrame();
    if (!frame || m_Selection.isEmpty())
        return;
    // A copy of the order before the move: if the move leaves the order as it was, the document
    // must not be marked modified.
    const CObList before = frame->GetElementList();
    (frame->*a_Move)(AsObList(m_Selection));
    if (!(before == frame->GetElementList())) {
        update();
        m_Doc.SetModifiedFlag(true);
    }
}

bool CDrawWnd::AlignSelection(int a_Side)
{
    if (m_Selection.size() < 2)
        return false;
    QList<CRect> rects;
    for (const CGraphElement* element : m_Selection)
        rects.append(element->GetRect());
    // False also when an aligned element would leave the screen; then none of them moves.
    return PlaceElements(m_Selection, AlignedTopLefts(rects, a_Side));
}

void CDrawWnd::SpaceSelection(int a_Direction)
{
    QList<CRect> rects;
    for (const CGraphElement* element : m_Selection)
        rects.append(element->GetRect());
    const QList<QPoint> topLefts = SpacedTopLefts(rects, a_Direction);
    if (!topLefts.isEmpty())
        PlaceElements(m_Selection, topLefts);
}

void CDrawWnd::CentreSelection(int a_Direction)
{
    if (m_Selection.isEmpty())
        return;
    // One shift for the whole group, computed from its common bounds, so the distances between the
    // elements stay as they are.
    const QPoint shift = CentreShift(SelectionBounds(), ScreenRect(), a_Direction);
    QList<QPoint> topLefts;
    for (const CGraphElement* element : m_Selection)
        topLefts.append(QPoint(element->GetLeft(), element->GetTop()) + shift);
    PlaceElements(m_Selection, topLefts);
}

void CDrawWnd::ReportStatus(const QString& a_Text)
{
    // The text is kept even when the top-level window is not a main window and has no status bar
    // to show it.
    if (auto* window = qobject_cast<QMainWindow*>(this->window()))
        window->statusBar()->showMessage(a_Text);
    m_LastStatus = a_Text;
}
