/*
 * Draws a trend graph with a fixed sample curve and compiles it into a record that refers to a
 * sampling channel by index. ChannelKey reduces the address, period and point count to bytes;
 * CollectChannels gathers these keys from the whole project, and CompileWithChannels looks its own
 * key up in that set. The set must be complete before any index is taken, because it is sorted and
 * a later key could shift the others.
 */
#include "CTrendGE.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CTrendChannelSet.h"
#include "CWX700Project.h"
#include "ColorRef.h"
#include "ElementRecordHead.h"
#include "ScaleRecord.h"
#include "SideHandles.h"

#include <QPainter>
#include <QPen>

IMPLEMENT_SERIAL(CTrendGE, CGraphElement, 0)

namespace {
constexpr DWORD kVersion = 1;
// The channel record is 16 bytes, four 32-bit units: the size, four 16-bit fields and one curve
// offset. Each further curve would add a unit.
constexpr quint32 kChannelRecordUnits = 4;
constexpr quint16 kCurveCount = 1;
// The plot area leaves room for the scale ticks on the left and at the bottom.
constexpr int kAxisMargin = 6;
constexpr int kTickLength = 3;
} // namespace

CTrendGE::CTrendGE()
{
    m_Type = ElementTrend;
    m_Attr1 = m_Attr2 = 1;
    m_Addr.Init(CAddr::Word, 0);
}

void CTrendGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_DataType << m_DataWidth << m_FullScale << m_ZeroScale << m_Points << m_Period;
    } else {
        // The version is read to step past it; no field depends on it so far.
        DWORD version = 0;
        ar >> version >> m_DataType >> m_DataWidth >> m_FullScale >> m_ZeroScale >> m_Points >> m_Period;
    }
    m_Addr.Serialize(ar);
}

CGraphElement* CTrendGE::Clone() const
{
    auto* copy = new CTrendGE;
    copy->CopyFrom(*this);
    return copy;
}

void CTrendGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    const auto* trend = dynamic_cast<const CTrendGE*>(&a_Source);
    if (!trend)
        return;
    m_DataType = trend->m_DataType;
    m_DataWidth = trend->m_DataWidth;
    m_FullScale = trend->m_FullScale;
    m_ZeroScale = trend->m_ZeroScale;
    m_Points = trend->m_Points;
    m_Period = trend->m_Period;
    m_Addr.CopyFrom(trend->m_Addr);
}

void CTrendGE::RevalidateAddresses()
{
    m_Addr.RevalidatePort();
}

void CTrendGE::SwapPorts(int a_PortA, int a_PortB)
{
    m_Addr.SwapPort(a_PortA, a_PortB);
}

// Remembers the handle it found, so GetActiveHandle reports the result of the last hit test.
int CTrendGE::HitTestHandle(const QPoint& a_Point)
{
    m_ActiveHandle = HitTestSideHandle(*this, a_Point);
    return m_ActiveHandle;
}

void CTrendGE::ResizeByHandle(int a_Handle, const QPoint& a_Offset)
{
    ResizeBySideHandle(*this, a_Handle, a_Offset, kMinSide, kMinSide);
}

// Axes with five scale ticks and a sample curve.
void CTrendGE::Draw(QPainter& a_Painter)
{
    const CRect rect = GetDisplayRect();
    a_Painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                       ColorFromColorRef(kLcdBackgroundColorRef));
    const int left = rect.left + kAxisMargin;
    const int top = rect.top;
    const int right = rect.right;
    const int bottom = rect.bottom - kAxisMargin;
    // At the least side of 16 dots the margin of 6 leaves a plot of 10 by 10.
    const int w = right - left;
    const int h = bottom - top;

    a_Painter.save();
    a_Painter.setPen(QPen(ColorFromColorRef(kLcdInkColorRef), 2));
    for (int i = 0; i <= 4; ++i) {
        // h / 4 is cut to a whole number before it is multiplied, so ticks are evenly spaced but
        // the last can lie up to 3 dots above the axis: h = 94 gives steps of 23 and a last tick
        // at 92. The middle tick runs the full margin.
        const int y = top + i * (h / 4);
        a_Painter.drawLine(left, y, i == 2 ? rect.left : left - kTickLength, y);
    }
    a_Painter.drawLine(left, top, left, bottom);
    a_Painter.drawLine(left, bottom, right, bottom);
    // The points are fractions of the plot area, so the curve scales with the element; its shape
    // does not depend on the scale values or the register.
    const QPoint curve[] = {{left, bottom - h / 3},
                            {left + w / 4, top + h / 4},
                            {left + w / 2, bottom - h / 4},
                            {left + 3 * w / 4, bottom - h / 2},
                            {right, top + 3 * h / 4}};
    a_Painter.drawPolyline(curve, 5);
    a_Painter.restore();
    if (m_Selected)
        DrawSideHandles(a_Painter, *this);
    CGraphElement::Draw(a_Painter);
}

// Scale values, data type and data width are not part of the key. Two trends of one register with
// period 10 and 20 points share a channel even if their scales differ; a period of 20 makes a
// second channel.
QByteArray CTrendGE::ChannelKey() const
{
    CByteArray key;
    AppendU32LE(key, 0);
    // As the image would hold the address: a PLC register that the port's
    // protocol lacks falls back to the panel's own register.
    CAddr compiled;
    // Compiling a copy leaves m_Addr as configured, even when the compiled form falls back to
    // another register.
    compiled.CopyFrom(m_Addr);
    compiled.Compile(key);
    AppendU32LE(key, m_Period);
    AppendU32LE(key, m_Points);
    return QByteArray(reinterpret_cast<const char*>(key.GetData()), key.GetSize());
}

// Walks every frame, not just the one being compiled, since the index counts through the channels
// of the whole project.
void CTrendGE::CollectChannels(const CWX700Project& a_Project, CTrendChannelSet& a_Channels)
{
    a_Channels.Clear();
    for (const CHMIFrame* frame : a_Project.GetFrameList())
        for (const CGraphElement* element : frame->GetElementList())
            if (const auto* trend = dynamic_cast<const CTrendGE*>(element))
                a_Channels.Insert(trend->ChannelKey());
}

// Collects the set again for each trend; a caller that compiles many can collect once and use
// CompileWithChannels.
void CTrendGE::Compile(CByteArray& a_Image)
{
    CTrendChannelSet channels;
    if (g_CurrentProject)
        CollectChannels(*g_CurrentProject, channels);
    CompileWithChannels(a_Image, channels);
}

// Channel record (u32 size, u16 channel, u16 points, u16 0, u16 curves, one
// range record offset per curve), then the one curve's range record.
void CTrendGE::CompileWithChannels(CByteArray& a_Image, const CTrendChannelSet& a_Channels)
{
    // The head carries no address: the register reaches the panel through the channel alone.
    AppendElementRecordHead(a_Image, *this, {}, kAddrModeNone, 0);
    AppendU32LE(a_Image, kChannelRecordUnits);
    AppendU16LE(a_Image, quint16(a_Channels.IndexOf(ChannelKey())));
    AppendU16LE(a_Image, quint16(m_Points));
    AppendU16LE(a_Image, 0);
    AppendU16LE(a_Image, kCurveCount);
    // The image size here is the position of this slot, so adding its own 4 bytes gives the offset
    // of the range record that follows: a slot at 200 holds 204. Nothing may be appended between
    // the two.
    AppendU32LE(a_Image, quint32(a_Image.GetSize()) + 4);
    AppendRangeRecord(a_Image, m_DataType, m_DataWidth, 0, m_FullScale, m_ZeroScale);
}
