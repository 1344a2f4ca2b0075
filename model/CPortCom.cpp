/*
 * Holds a serial port's settings, archives them and turns them into the compiled port record. The
 * used flag governs all of this: an unused port archives nothing after the flag, adds nothing to
 * the image and reports no registers. Settings hold list positions for the line parameters, which
 * become real values only when the record is built.
 */
#include "CPortCom.h"

#include "CArchive.h"
#include "CByteArray.h"
#include "CPLCDefine.h"
#include "CommuUtils.h"
#include "PortPlcDefines.h"

#include <utility>

IMPLEMENT_SERIAL(CPortCom, CObject, 1)

namespace {

constexpr DWORD kPortComVersion = 1;

// Every member after the used flag, in declaration order: the project file
// writes them in this order when the port is used.
auto SettingsAfterUsed(CPortCom& a_Port)
{
    // The tuple holds references, so one list serves both storing and loading. Reordering it
    // changes the archive layout.
    return std::tie(a_Port.m_PortNumber, a_Port.m_ProtocolId, a_Port.m_SerialType, a_Port.m_BaudIndex,
                    a_Port.m_DataBitsIndex, a_Port.m_ParityIndex, a_Port.m_StopBitsIndex, a_Port.m_PanelIsSlave,
                    a_Port.m_PanelStation, a_Port.m_CommTimeout, a_Port.m_ProtocolTimeout1,
                    a_Port.m_ProtocolTimeout2, a_Port.m_WordPacketSize, a_Port.m_BitPacketSize,
                    a_Port.m_WordPacketGap, a_Port.m_BitPacketGap, a_Port.m_CommInterval, a_Port.m_MessageTime,
                    a_Port.m_Retries, a_Port.m_KeepRetrying);
}

} // namespace

void CPortCom::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kPortComVersion << m_Used;
        if (m_Used)
            std::apply([&ar](auto&... v) { ((ar << v), ...); }, SettingsAfterUsed(*this));
    } else {
        DWORD version = 0;
        ar >> version >> m_Used;
        // The comma fold reads the members strictly from left to right, matching the order they
        // were written in.
        if (m_Used)
            std::apply([&ar](auto&... v) { ((ar >> v), ...); }, SettingsAfterUsed(*this));
    }
}

// Translates list positions through CommuUtils and narrows the rest to the record's field sizes.
// Narrowing keeps the low bits, so values must already fit: a packet gap of 300 would become 44.
PortRecord CPortCom::BuildRecord() const
{
    PortRecord r;
    r.m_Port = static_cast<quint8>(m_PortNumber);
    r.m_SerialType = static_cast<quint8>(CommuUtils::SerialTypeCompileValue(static_cast<int>(m_SerialType)));
    r.m_DataBits = static_cast<quint8>(CommuUtils::DataBitCompileValue(static_cast<int>(m_DataBitsIndex)));
    r.m_Parity = static_cast<quint8>(CommuUtils::VerifyBitCompileValue(static_cast<int>(m_ParityIndex)));
    r.m_BaudRate = static_cast<quint32>(CommuUtils::BaudRateCompileValue(static_cast<int>(m_BaudIndex)));
    r.m_StopBits = static_cast<quint8>(CommuUtils::StopBitCompileValue(static_cast<int>(m_StopBitsIndex)));
    r.m_PanelIsSlave = m_PanelIsSlave ? 1 : 0;
    r.m_ProtocolId = static_cast<quint16>(m_ProtocolId);
    r.m_CommTimeout = m_CommTimeout;
    r.m_ProtocolTimeout1 = m_ProtocolTimeout1;
    r.m_ProtocolTimeout2 = m_ProtocolTimeout2;
    r.m_PanelStation = static_cast<quint16>(m_PanelStation);
    r.m_WordPacketSize = static_cast<quint16>(m_WordPacketSize);
    r.m_BitPacketSize = static_cast<quint16>(m_BitPacketSize);
    r.m_WordPacketGap = static_cast<quint8>(m_WordPacketGap);
    r.m_BitPacketGap = static_cast<quint8>(m_BitPacketGap);
    r.m_CommInterval = static_cast<quint8>(m_CommInterval);
    r.m_MessageTime = static_cast<quint8>(m_MessageTime);
    r.m_Retries = static_cast<quint8>(m_Retries);
    // The record holds the opposite of the setting: keep retrying gives 0, otherwise 1.
    r.m_CutOffAfterRetries = m_KeepRetrying ? 0 : 1;
    return r;
}

void CPortCom::Compile(CByteArray& a_Image) const
{
    if (!m_Used)
        return;
    BuildRecord().AppendTo(a_Image);
}

int CPortCom::HasRegisters() const
{
    if (!m_Used)
        return 0;
    // The definition is looked up by port number and may be absent, which counts as having no
    // registers.
    const CPLCDefine* define = GetPortPlcDefine(static_cast<int>(m_PortNumber));
    return define && define->HasRegisters() ? 1 : 0;
}

// Exchanges everything, including the used flag, except the port numbers. They are saved first and
// put back afterwards, because each object must go on standing for its own port.
void CPortCom::SwapSettings(CPortCom& a_Other)
{
    const quint32 ownNumber = m_PortNumber;
    const quint32 otherNumber = a_Other.m_PortNumber;
    std::swap(*this, a_Other);
    m_PortNumber = ownNumber;
    a_Other.m_PortNumber = otherNumber;
}
