#pragma once

#include "ImageLayout.h"

#include <QtGlobal>

class CByteArray;

// The compiled form of a register address (12 bytes, little-endian): what the
// panel and the simulator decode for every register-bound element, event, data
// transfer and the system parameters' control area.
struct AddrRecord
{
    quint8 m_Flags = 0;
    quint8 m_Port = kAddrPanelPort;
    quint8 m_Station = 0;
    quint8 m_RegisterId = 0;
    quint8 m_RegisterType = 0;  // (unit bytes << 4) + value bytes
    quint16 m_Count = 0;
    quint32 m_Address = 0;

    // Appends the record's kAddrRecordSize bytes.
    void AppendTo(CByteArray& a_Image) const;

    bool operator==(const AddrRecord&) const = default;
};
