#pragma once

#include <QtGlobal>

class CByteArray;

// The compiled settings of one used serial port (36 bytes, little-endian),
// read by the panel and the simulator from image section 1.
struct PortRecord
{
    quint8 m_Port = 0;
    quint8 m_SerialType = 0;    // 0 RS232, 1 RS485 four-wire, 2 RS485 two-wire
    quint8 m_DataBits = 0;      // 7 or 8
    quint8 m_Parity = 0;        // 'N', 'O' or 'E'
    quint32 m_BaudRate = 0;
    quint8 m_StopBits = 0;      // 1 or 2
    quint8 m_PanelIsSlave = 0;
    quint16 m_ProtocolId = 0;
    quint32 m_CommTimeout = 0;
    quint32 m_ProtocolTimeout1 = 0;
    quint32 m_ProtocolTimeout2 = 0;
    quint16 m_PanelStation = 0;
    quint16 m_WordPacketSize = 0;
    quint16 m_BitPacketSize = 0;
    quint8 m_WordPacketGap = 0;
    quint8 m_BitPacketGap = 0;
    quint8 m_CommInterval = 0;
    quint8 m_MessageTime = 0;
    quint8 m_Retries = 0;
    quint8 m_CutOffAfterRetries = 0;

    // Appends the record's kPortRecordSize bytes (ImageLayout.h).
    void AppendTo(CByteArray& a_Image) const;
};
