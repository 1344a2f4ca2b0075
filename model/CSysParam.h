#pragma once

#include "CAddr.h"

#include <QtGlobal>

class CArchive;

// The project's system parameters: start screen, screen saver, level
// passwords, password screen, option flags and the PLC control area.
class CSysParam
{
public:
    CSysParam();
    virtual ~CSysParam() = default;

    void Serialize(CArchive& ar);

    quint32 m_Flags = 1;
    quint16 m_StartFrame = 1;
    quint16 m_SaverFrame = 0;
    quint16 m_SaverTime = 3;
    quint8 m_WakeLevel = 0;
    quint16 m_PasswordMask = 255;
    quint32 m_Passwords[8] = {7391, 7391, 7391, 7391, 7391, 7391, 7391, 7391};
    quint16 m_PasswordFrame = 1;
    quint32 m_PlcControl = 0;
    CAddr m_ControlAddr;
};
