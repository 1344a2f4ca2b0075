/*
 * Paints the document's current frame as element outlines on a filled background, with a dashed
 * white mark round the selected element.
 */
#include "CCanvasArea.h"

#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CWX700Doc.h"

#include <QPainter>

namespace {

const QColor kLcdBackground(0x54, 0xBC, 0x0D);
const QColor kLcdInk(0x20, 0x20, 0x20);

QRect DisplayRect(const CGraphElement& a_Element)
{
    const CRect r = a_Element.GetDisplayRect();
    return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace

CCanvasArea::CCanvasArea(CWX700Doc& a_Doc, QWidget* a_pParent) : QWidget(a_pParent), m_Doc(a_Doc)
{
    // Qt then clears nothing behind this widget, so paintEvent has to fill all of it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The pointer is kept and read at each paint, so it must be changed or cleared before the element
// is deleted.
void CCanvasArea::SelectElement(CGraphElement* a_pElement)
{
    m_pSelected = a_pElement;
    update();
}

void CCanvasArea::InvalidateElement(const CGraphElement* a_pElement)
{
    // The two extra pixels take in the selection mark, which lies one pixel outside the element.
    if (a_pElement)
        update(DisplayRect(*a_pElement).adjusted(-2, -2, 2, 2));
}

void CCanvasArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kLcdBackground);
    const CHMIFrame* frame = m_Doc.GetCurrentFrame();
    if (!frame)
        return;
    painter.setPen(kLcdInk);
    // A one-pixel pen covers one pixel more than the rectangle's width, so an element 10 pixels
    // wide is drawn with width 9.
    for (const CGraphElement* element : frame->GetElementList())
        painter.drawRect(DisplayRect(*element).adjusted(0, 0, -1, -1));
    if (m_pSelected) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(DisplayRect(*m_pSelected).adjusted(-1, -1, 0, 0));
    }
}
