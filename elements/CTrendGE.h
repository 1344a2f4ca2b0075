#pragma once

#include "CAddr.h"
#include "CGraphElement.h"

#include <QByteArray>

class CTrendChannelSet;
class CWX700Project;

// The trend graph: the recent history of one register as a curve between the
// zero-scale and the full-scale value. The panel samples each distinct
// combination of register, sampling period and number of points once (a
// trend channel); the element's record names its channel by its index in
// the project's sorted channel set. Resized with side handles; at least
// 16 x 16 dots.
class CTrendGE : public CGraphElement
{
    DECLARE_SERIAL(CTrendGE)

public:
    static constexpr int kMinSide = 16;

    CTrendGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    // Compiles against the channels of the current project, collected anew.
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;
    int HitTestHandle(const QPoint& a_Point) override;
    int GetActiveHandle() const override { return m_ActiveHandle; }
    void ResizeByHandle(int a_Handle, const QPoint& a_Offset) override;

    // The record with the channel index taken from a_Channels, which must
    // hold this element's channel (CollectChannels).
    void CompileWithChannels(CByteArray& a_Image, const CTrendChannelSet& a_Channels);

    // The 24-byte key of the element's channel: u32 0, the address's
    // AddrRecord (as compiled), u32 sampling period, u32 points.
    QByteArray ChannelKey() const;
    // Empties a_Channels and inserts the channel of every trend of every
    // frame of a_Project.
    static void CollectChannels(const CWX700Project& a_Project, CTrendChannelSet& a_Channels);

    CAddr m_Addr;
    quint32 m_DataType = 0;
    quint32 m_DataWidth = 0;
    double m_FullScale = 999.0;
    double m_ZeroScale = 0.0;
    quint32 m_Points = 20;
    quint32 m_Period = 10;  // 100 ms units

private:
    int m_ActiveHandle = 0;
};
