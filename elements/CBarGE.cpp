#include "CBarGE.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "ColorRef.h"
#include "ElementRecordHead.h"
#include "ScaleRecord.h"
#include "SideHandles.h"

#include <QPainter>
#include <QPen>

#include <utility>

IMPLEMENT_SERIAL(CBarGE, CGraphElement, 0)

namespace {
constexpr DWORD kVersion = 1;
} // namespace

CBarGE::CBarGE()
{
    m_Type = ElementBar;
    m_Attr1 = m_Attr2 = 1;
    m_Addr.Init(CAddr::Word, 0);
}

void CBarGE::SetDirection(quint32 a_Direction)
{
    if (IsVertical(a_Direction) != IsVertical(m_Direction))
        std::swap(m_Width, m_Height);
    m_Direction = a_Direction;
}

void CBarGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_DataType << m_DataWidth << m_Direction << m_FullScale << m_ZeroScale;
    } else {
        DWORD version = 0;
        ar >> version >> m_DataType >> m_DataWidth >> m_Direction >> m_FullScale >> m_ZeroScale;
    }
    m_Addr.Serialize(ar);
}

CGraphElement* CBarGE::Clone() const
{
    auto* copy = new CBarGE;
    copy->CopyFrom(*this);
    return copy;
}

void CBarGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* bar = dynamic_cast<const CBarGE*>(&a_Source);
    if (!bar)
        return;
    m_DataType = bar->m_DataType;
    m_DataWidth = bar->m_DataWidth;
    m_Direction = bar->m_Direction;
    m_FullScale = bar->m_FullScale;
    m_ZeroScale = bar->m_ZeroScale;
    m_Addr.CopyFrom(bar->m_Addr);
}

void CBarGE::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
}

void CBarGE::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

int CBarGE::HitTestHandle(const QPoint& a_Point)
{
    m_ActiveHandle = HitTestSideHandle(*this, a_Point);
    return m_ActiveHandle;
}

void CBarGE::ResizeByHandle(int a_Handle, const QPoint& a_Offset)
{
    ResizeBySideHandle(*this, a_Handle, a_Offset, kMinWidth, kMinHeight);
}

// The canvas shows a sample level of one third in the bar's direction inside
// a double outline.
void CBarGE::Draw(QPainter& a_Painter)
{
    const CRect rect = GetDisplayRect();
    const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
    a_Painter.fillRect(area, ColorFromColorRef(kLcdBackgroundColorRef));
    QRect level = area;
    switch (m_Direction) {
    case Up: level.setTop(rect.bottom - area.height() / 3); break;
    case Down: level.setHeight(area.height() / 3); break;
    case Left: level.setLeft(rect.right - area.width() / 3); break;
    default: level.setWidth(area.width() / 3); break;
    }
    a_Painter.fillRect(level, ColorFromColorRef(kLcdInkColorRef));
    a_Painter.save();
    a_Painter.setPen(QPen(ColorFromColorRef(kLcdInkColorRef), 1));
    a_Painter.setBrush(Qt::NoBrush);
    a_Painter.drawRect(area.adjusted(0, 0, -1, -1));
    a_Painter.drawRect(area.adjusted(1, 1, -2, -2));
    a_Painter.restore();
    if (m_Selected)
        DrawSideHandles(a_Painter, *this);
    CGraphElement::Draw(a_Painter);
}

void CBarGE::Compile(CByteArray& a_Image)
{
    AppendElementRecordHead(a_Image, *this, {&m_Addr}, kAddrModeCyclic, 0);
    AppendRangeRecord(a_Image, m_DataType, m_DataWidth, m_Direction, m_FullScale, m_ZeroScale);
}
