#pragma once

#include "CObject.h"
#include "PortRecord.h"

#include <QtGlobal>

class CArchive;
class CByteArray;

// The settings of one serial port of a project (COM0..COM2): whether it is in
// use, the PLC protocol spoken on it, the line settings and the protocol's
// timing, packing and error-handling values. A used port compiles into the
// 36-byte PortRecord of image section 1.
class CPortCom : public CObject
{
    DECLARE_SERIAL(CPortCom)

public:
    CPortCom() = default;

    void Serialize(CArchive& ar) override;

    // Appends the PortRecord when the port is used; nothing otherwise.
    virtual void Compile(CByteArray& a_Image) const;

    PortRecord BuildRecord() const;

    // 1 when the port is used and its protocol definition holds register types.
    int HasRegisters() const;

    // Exchanges every setting with a_Other; each port keeps its port number.
    void SwapSettings(CPortCom& a_Other);

    // Members in declaration order; list positions as the communication pages
    // store them (baud 0..8, data bits 0 = 7 / 1 = 8, parity 0 none / 1 odd /
    // 2 even, stop bits 0 = 1 / 1 = 2, serial type 0 RS232 / 1 RS485 / 2 RS422).
    quint32 m_Used = 0;
    quint32 m_PortNumber = 0;
    quint32 m_ProtocolId = 0;
    quint32 m_SerialType = 0;
    quint32 m_BaudIndex = 0;
    quint32 m_DataBitsIndex = 0;
    quint32 m_ParityIndex = 0;
    quint32 m_StopBitsIndex = 0;
    quint32 m_PanelIsSlave = 0;
    quint32 m_PanelStation = 0;
    quint32 m_CommTimeout = 0;
    quint32 m_ProtocolTimeout1 = 0;
    quint32 m_ProtocolTimeout2 = 0;
    quint32 m_WordPacketSize = 0;
    quint32 m_BitPacketSize = 0;
    quint32 m_WordPacketGap = 0;
    quint32 m_BitPacketGap = 0;
    quint32 m_CommInterval = 0;
    quint32 m_MessageTime = 0;
    quint32 m_Retries = 0;
    quint32 m_KeepRetrying = 0;
};
