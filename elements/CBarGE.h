#pragma once

#include "CAddr.h"
#include "CGraphElement.h"

// The bar graph: fills its rectangle in proportion to a register's value
// between the zero-scale and the full-scale value, growing up, down, left or
// right. Resized with the handles in the middle of its sides; at least 4 dots
// wide and 8 high.
class CBarGE : public CGraphElement
{
    DECLARE_SERIAL(CBarGE)

public:
    enum Direction : quint32 { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr int kMinWidth = 4;
    static constexpr int kMinHeight = 8;

    CBarGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;
    int HitTestHandle(const QPoint& a_Point) override;
    int GetActiveHandle() const override { return m_ActiveHandle; }
    void ResizeByHandle(int a_Handle, const QPoint& a_Offset) override;

    // Stores the direction; turning between vertical (up, down) and
    // horizontal (left, right) exchanges width and height.
    void SetDirection(quint32 a_Direction);
    static bool IsVertical(quint32 a_Direction) { return a_Direction == Up || a_Direction == Down; }

    CAddr m_Addr;
    quint32 m_DataType = 0;
    quint32 m_DataWidth = 0;
    quint32 m_Direction = Up;
    double m_FullScale = 999.0;
    double m_ZeroScale = 0.0;

private:
    int m_ActiveHandle = 0;
};
