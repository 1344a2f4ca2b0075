#pragma once

#include "CAddr.h"

#include <QtGlobal>

class CArchive;
class CByteArray;

// The project's system parameters: start screen, screen saver, level
// passwords, password screen, option flags and the PLC control area. Saved in
// the project file and compiled as section 0 of the download image.
class CSysParam
{
public:
    // Bits of m_Flags.
    static constexpr quint32 kSaverBacklightOnly = 1u << 0;
    static constexpr quint32 kPasswordOnWake = 1u << 1;
    static constexpr quint32 kBuzzerMuted = 1u << 2;
    static constexpr quint32 kSwapDoubleWords = 1u << 3;
    static constexpr int kFocusStyleShift = 4; // bits 4-5: 0 inverted, 1 blinking
    static constexpr quint32 kEnglishMessages = 1u << 6;
    // Bits of m_PlcControl.
    static constexpr quint32 kPlcSwitchesFrame = 1u << 0;
    static constexpr quint32 kReportFrame = 1u << 1;

    CSysParam();
    virtual ~CSysParam() = default;

    void Serialize(CArchive& ar);
    // Appends section 0, and the control block after it when the PLC control
    // word has bit 0 or bit 1 set. The control address is compiled from a
    // copy, so its fall-back to the panel's registers does not change the
    // project.
    void Compile(CByteArray& a_Image) const;

    quint32 m_Flags = 1;
    quint16 m_StartFrame = 1;
    quint16 m_SaverFrame = 0;
    quint16 m_SaverTime = 3;        // minutes; 0 off
    quint8 m_WakeLevel = 0;         // password level 0..7 asked for on waking
    quint16 m_PasswordMask = 255;   // bit i: password i+1 is in force
    quint32 m_Passwords[8] = {7391, 7391, 7391, 7391, 7391, 7391, 7391, 7391};
    quint16 m_PasswordFrame = 1;
    quint32 m_PlcControl = 0;
    CAddr m_ControlAddr;
};
