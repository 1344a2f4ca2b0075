#include "PortRecord.h"

#include <QtEndian>

std::array<quint8, PortRecord::kSize> PortRecord::Encode() const
{
    std::array<quint8, kSize> b{};
    b[0] = m_Port;
    b[1] = m_SerialType;
    b[2] = m_DataBits;
    b[3] = m_Parity;
    qToLittleEndian<quint32>(m_BaudRate, &b[4]);
    b[8] = m_StopBits;
    b[9] = m_PanelIsSlave;
    qToLittleEndian<quint16>(m_ProtocolId, &b[10]);
    qToLittleEndian<quint32>(m_CommTimeout, &b[12]);
    qToLittleEndian<quint32>(m_ProtocolTimeout1, &b[16]);
    qToLittleEndian<quint32>(m_ProtocolTimeout2, &b[20]);
    qToLittleEndian<quint16>(m_PanelStation, &b[24]);
    qToLittleEndian<quint16>(m_WordPacketSize, &b[26]);
    qToLittleEndian<quint16>(m_BitPacketSize, &b[28]);
    b[30] = m_WordPacketGap;
    b[31] = m_BitPacketGap;
    b[32] = m_CommInterval;
    b[33] = m_MessageTime;
    b[34] = m_Retries;
    b[35] = m_CutOffAfterRetries;
    return b;
}
