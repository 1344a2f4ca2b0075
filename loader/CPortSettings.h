#pragma once

#include <QString>
#include <QtGlobal>

// Connection settings the loader dialog hands to the transport factory. Only
// the transport type is used: the loader always sets it to USB.
struct CPortSettings {
    enum : quint32 { TypeUsb = 2 };

    quint32 m_Type = TypeUsb;
    QString m_Address;
    QString m_Port;
    QString m_SerialName;
    quint32 m_Speed = 0;
};
