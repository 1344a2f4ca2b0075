#include "AddrRecord.h"

#include <QtEndian>

std::array<quint8, AddrRecord::kSize> AddrRecord::Encode() const
{
    std::array<quint8, kSize> b{};
    b[0] = kSizeInUnits;
    b[1] = m_Flags;
    b[2] = m_Port;
    b[3] = m_Station;
    b[4] = m_RegisterId;
    b[5] = m_RegisterType;
    qToLittleEndian<quint16>(m_Count, &b[6]);
    qToLittleEndian<quint32>(m_Address, &b[8]);
    return b;
}
