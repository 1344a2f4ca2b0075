#pragma once

#include <QtGlobal>

// What the panel reports about itself in its reply to the device-information
// command (reply bytes 6 to 15).
struct DeviceInfo {
    enum : quint8 { ModeBootLoader = 0, ModeApplication = 1 };
    static constexpr int kSize = 10;

    quint8 m_Mode = 0;
    quint8 m_Reserved1 = 0;
    quint16 m_Reserved2 = 0;
    quint16 m_Model = 0;
    quint16 m_Reserved3 = 0;
    quint16 m_GuiVersion = 0;

    static DeviceInfo FromBytes(const quint8* a_Data);
};

// The class of a reported hardware model: 1 for 1 and 0xFFFF, 2 for 2, 0 for
// any model the loader does not know.
int ModelClassOf(quint16 a_Model);
