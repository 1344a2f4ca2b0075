#pragma once

#include "RtCommPort.h"
#include "RtElementFactory.h"
#include "RtImage.h"
#include "RtKeyManager.h"
#include "RtKeyedTable.h"
#include "RtMessages.h"
#include "RtRegisters.h"
#include "RtScreenManager.h"
#include "RtSystem.h"
#include "RtTicks.h"
#include "RtWindowManager.h"

#include <array>
#include <string>

class IRtHost;

// The panel runtime: owns every per-process service of the panel (image,
// ticks, keys, registers, ports, screens, window manager, element cache) and
// reaches the platform only through its host. It runs without a display.
class CRtRuntime {
public:
    static constexpr uint32_t kElementCacheBuckets = 5;

    explicit CRtRuntime(IRtHost& a_Host);
    ~CRtRuntime();
    CRtRuntime(const CRtRuntime&) = delete;
    CRtRuntime& operator=(const CRtRuntime&) = delete;

    // Loads the image and hands its records to the services that use them;
    // anything but a good image leaves the runtime empty with "No User Data".
    RtLoadResult LoadImageFile(const std::string& a_Path);
    RtLoadResult LoadImageBytes(const uint8_t* a_Data, size_t a_Size);
    // Makes the LCD and posts the jump to the start screen.
    void Start(int a_LcdWidth, int a_LcdHeight);
    // One pass of the main loop; the caller paces the passes.
    void Step() { m_WindowManager.Step(); }
    void AdvanceTicks(uint32_t a_N = 1);
    void SetKeyBits(uint32_t a_Bits) { m_Keys.SetKeyBits(a_Bits); }
    void AddWheel(int a_Step) { m_Keys.AddWheel(a_Step); }
    void Beep();

    IRtHost& Host() { return m_Host; }
    CRtImage& Image() { return m_Image; }
    CRtTicks& Ticks() { return m_Ticks; }
    CRtRegisters& Registers() { return m_Registers; }
    CRtSystem& System() { return m_System; }
    CRtMessages& Messages() { return m_Messages; }
    CRtCommPort& Port(uint8_t a_PortByte) { return m_Ports[a_PortByte % 2]; }
    CRtKeyManager& Keys() { return m_Keys; }
    CRtElementFactory& Factory() { return m_Factory; }
    CRtKeyedTable& ElementCache() { return m_ElementCache; }
    CRtScreenManager& Screen() { return m_Screen; }
    CRtWindowManager& WindowManager() { return m_WindowManager; }
    const CRtCanvas& Lcd() const { return m_WindowManager.Lcd(); }

private:
    RtLoadResult AfterLoad(RtLoadResult a_Result);

    IRtHost& m_Host;
    CRtImage m_Image;
    CRtTicks m_Ticks;
    CRtRegisters m_Registers;
    CRtSystem m_System;
    CRtMessages m_Messages;
    std::array<CRtCommPort, 2> m_Ports;
    CRtKeyManager m_Keys;
    CRtElementFactory m_Factory;
    CRtKeyedTable m_ElementCache;
    CRtWindowManager m_WindowManager;
    CRtScreenManager m_Screen;
};
