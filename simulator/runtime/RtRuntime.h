#pragma once

#include "RtAlarmManager.h"
#include "RtCommPort.h"
#include "RtDataTransfer.h"
#include "RtElementFactory.h"
#include "RtImage.h"
#include "RtKeyManager.h"
#include "RtKeypad.h"
#include "RtKeyedTable.h"
#include "RtMessages.h"
#include "RtPasswordGate.h"
#include "RtRegisters.h"
#include "RtScreenManager.h"
#include "RtSystem.h"
#include "RtTicks.h"
#include "RtVirtualPlc.h"
#include "RtWindowManager.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
    // The retentive file goes beside the image file.
    RtLoadResult LoadImageFile(const std::string& a_Path);
    RtLoadResult LoadImageBytes(const uint8_t* a_Data, size_t a_Size, const std::string& a_RetentivePath = {});
    // Why the retentive file cannot be used, or empty.
    const std::string& RetentiveProblem() const { return m_RetentiveProblem; }
    // Makes the LCD and posts the jump to the start screen.
    void Start(int a_LcdWidth, int a_LcdHeight);
    // One round of work on every served port, on the calling thread (for
    // hosts without port threads).
    void RunPorts();
    // Stops and joins the port workers.
    void StopPorts();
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
    CRtCommPort& Port(uint8_t a_PortByte) { return *m_Ports[a_PortByte % 2]; }
    CRtVirtualPlc& Plc() { return m_Plc; }
    CRtPasswordGate& Gate() { return m_Gate; }
    CRtKeyManager& Keys() { return m_Keys; }
    CRtKeypad& Keypad() { return m_Keypad; }
    CRtElementFactory& Factory() { return m_Factory; }
    CRtKeyedTable& ElementCache() { return m_ElementCache; }
    CRtScreenManager& Screen() { return m_Screen; }
    CRtDataTransfer& DataTransfer() { return m_DataTransfer; }
    CRtWindowManager& WindowManager() { return m_WindowManager; }
    CRtAlarmManager& Alarms() { return m_Alarms; }
    const CRtCanvas& Lcd() const { return m_WindowManager.Lcd(); }

private:
    RtLoadResult AfterLoad(RtLoadResult a_Result, const std::string& a_RetentivePath);
    void StartPortWorkers();
    void PortThread(int a_Port);

    IRtHost& m_Host;
    CRtImage m_Image;
    CRtTicks m_Ticks;
    CRtRegisters m_Registers;
    CRtSystem m_System;
    CRtMessages m_Messages;
    CRtVirtualPlc m_Plc;
    std::array<std::unique_ptr<CRtCommPort>, 2> m_Ports;
    CRtPasswordGate m_Gate;
    std::string m_RetentiveProblem;
    std::vector<int> m_ServedPorts;
    std::vector<std::thread> m_Workers;
    std::atomic<bool> m_StopWorkers{false};
    CRtKeyManager m_Keys;
    CRtKeypad m_Keypad{*this};
    CRtElementFactory m_Factory;
    CRtKeyedTable m_ElementCache;
    CRtWindowManager m_WindowManager;
    CRtScreenManager m_Screen;
    CRtDataTransfer m_DataTransfer;
    CRtAlarmManager m_Alarms;
};
