#include "CGraphElement.h"

#include "CArchive.h"
#include "Coordinates.h"

IMPLEMENT_SERIAL(CGraphElement, CObject, 0)

const char16_t* const ElementNamePrefixes[ElementTypeCount] = {
    u"LED", u"FK", u"ST", u"DT", u"REG", u"BAR", u"TREND", u"PIC", u"CACHE", u"ASCII", u"EV",
};

namespace {
constexpr DWORD kElementVersion = 1;
}

QString ElementNamePrefix(quint32 a_Type)
{
    return a_Type < ElementTypeCount ? QString::fromUtf16(ElementNamePrefixes[a_Type]) : QString();
}

void CGraphElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kElementVersion << m_Name << m_ID << m_Attr2 << m_Attr1 << m_DoubleSize << m_Reverse
           << static_cast<DWORD>(m_Height) << static_cast<DWORD>(m_Width) << m_Type
           << static_cast<DWORD>(m_Left) << static_cast<DWORD>(m_Top) << m_FocusNumber;
        return;
    }
    DWORD version = 0;
    ar >> version >> m_Name >> m_ID >> m_Attr2 >> m_Attr1 >> m_DoubleSize >> m_Reverse >> m_Height
       >> m_Width >> m_Type >> m_Left >> m_Top >> m_FocusNumber;
}

CGraphElement* CGraphElement::Clone() const
{
    return nullptr;
}

void CGraphElement::CopyFrom(const CGraphElement& a_Source)
{
    m_Name = a_Source.m_Name;
    m_Left = a_Source.m_Left;
    m_Top = a_Source.m_Top;
    m_Width = a_Source.m_Width;
    m_Height = a_Source.m_Height;
    m_Attr1 = a_Source.m_Attr1;
    m_Attr2 = a_Source.m_Attr2;
    m_DoubleSize = a_Source.m_DoubleSize;
    m_Reverse = a_Source.m_Reverse;
    m_Type = a_Source.m_Type;
}

void CGraphElement::SetPos(const QPoint& a_Point)
{
    m_Left = a_Point.x();
    m_Top = a_Point.y();
}

bool CGraphElement::HitTest(const QPoint& a_Point) const
{
    return a_Point.x() >= m_Left - 1 && a_Point.x() <= m_Left + m_Width && a_Point.y() >= m_Top - 1
           && a_Point.y() <= m_Top + m_Height;
}

void CGraphElement::RevalidateAddresses()
{
}

void CGraphElement::SwapPorts(int, int)
{
}

int CGraphElement::HitTestHandle(const QPoint&)
{
    return 0;
}

int CGraphElement::GetActiveHandle() const
{
    return 0;
}

void CGraphElement::ResizeByHandle(int, const QPoint&)
{
}

quint32 CGraphElement::GetFocusNumber() const
{
    return m_FocusNumber;
}

void CGraphElement::SetFocusNumber(quint32 a_Number)
{
    m_FocusNumber = a_Number;
}

void CGraphElement::SetID(quint16 a_ID)
{
    m_ID = a_ID;
    m_Name = ElementNamePrefix(m_Type) + QString::number(a_ID);
}

CRect CGraphElement::GetRect() const
{
    return CRect{m_Left, m_Top, m_Left + m_Width, m_Top + m_Height};
}

void CGraphElement::SetRect(const CRect& a_Rect)
{
    m_Left = a_Rect.left;
    m_Top = a_Rect.top;
    m_Width = a_Rect.Width();
    m_Height = a_Rect.Height();
}

CRect CGraphElement::GetDisplayRect() const
{
    return RectToView(GetRect());
}
