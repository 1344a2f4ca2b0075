#pragma once

#include <QtGlobal>

#include <array>

// The compiled form of a register address (12 bytes, little-endian): what the
// panel and the simulator decode for every register-bound element, event, data
// transfer and the system parameters' control area.
struct AddrRecord
{
    static constexpr int kSize = 12;
    static constexpr quint8 kSizeInUnits = 3;   // record size in four-byte units

    static constexpr quint8 kFlagBigEndian = 0x01;
    static constexpr quint8 kFlagBcd = 0x80;
    static constexpr quint8 kPanelPort = 0xFF;

    quint8 m_Flags = 0;
    quint8 m_Port = kPanelPort;
    quint8 m_Station = 0;
    quint8 m_RegisterId = 0;
    quint8 m_RegisterType = 0;  // (unit bytes << 4) + value bytes
    quint16 m_Count = 0;
    quint32 m_Address = 0;

    std::array<quint8, kSize> Encode() const;

    bool operator==(const AddrRecord&) const = default;
};
