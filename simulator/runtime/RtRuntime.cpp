/*
 * Builds the panel's services, feeds them from a loaded image and runs the communication ports.
 * Both load methods meet in AfterLoad, which attaches the retentive file, loads the system and
 * alarm services and then starts the ports. Each served port is stepped either by its own worker
 * thread or by RunPorts, depending on the host. Start follows a load and brings up the window
 * manager and data transfer.
 */
#include "RtRuntime.h"

#include "RtHost.h"

#include <algorithm>

// Members are built in the order the class declares them, whatever the order here; the registers
// have to stay declared before m_Plc, which receives them.
CRtRuntime::CRtRuntime(IRtHost& a_Host)
    : m_Host(a_Host), m_System(*this), m_Messages(*this),
      m_Plc(m_Registers, [this](uint32_t a_Ms) { m_Host.Sleep(a_Ms); }),
      m_Ports{std::make_unique<CRtCommPort>(*this, 0), std::make_unique<CRtCommPort>(*this, 1)}, m_Gate(*this),
      m_Keys(*this), m_Factory(*this), m_ElementCache(kElementCacheBuckets), m_WindowManager(*this), m_Screen(*this),
      m_DataTransfer(*this),
      m_Alarms(*this)
{
}

CRtRuntime::~CRtRuntime()
{
    // Workers use the ports and the stop flag, so they are joined before any member is destroyed;
    // destroying a thread that is still joinable would end the program.
    StopPorts();
    // Elements reach the services while they go away: unload them first.
    m_Screen.Unload();
}

RtLoadResult CRtRuntime::LoadImageFile(const std::string& a_Path)
{
    return AfterLoad(m_Image.LoadFile(a_Path), a_Path);
}

RtLoadResult CRtRuntime::LoadImageBytes(const uint8_t* a_Data, size_t a_Size, const std::string& a_RetentivePath)
{
    return AfterLoad(m_Image.LoadBytes(a_Data, a_Size), a_RetentivePath);
}

RtLoadResult CRtRuntime::AfterLoad(RtLoadResult a_Result, const std::string& a_RetentivePath)
{
    if (a_Result != RtLoadResult::kLoaded)
        m_Messages.Raise(kMessageNoUserData);
    // The retentive file belongs to an image: without one, none is made.
    else if (!a_RetentivePath.empty() && !m_Registers.Retentive().Attach(a_RetentivePath, &m_RetentiveProblem))
        m_RetentiveProblem = m_Registers.Retentive().Name() + ": " + m_RetentiveProblem;
    m_System.Load(m_Image);
    m_Alarms.Load();
    StartPortWorkers();
    return a_Result;
}

void CRtRuntime::StartPortWorkers()
{
    // One worker for each kept port record of port 0 or 1.
    for (int slot = 0; slot < 2; ++slot) {
        const uint8_t* record = m_Image.PortRecordSlot(slot);
        if (!record || record[0] > 1)
            continue;
        const int port = record[0];
        // Two records naming the same port get one worker, so a port is not stepped by two
        // threads.
        if (std::find(m_ServedPorts.begin(), m_ServedPorts.end(), port) != m_ServedPorts.end())
            continue;
        m_ServedPorts.push_back(port);
        if (m_Host.RunsPortThreads())
            m_Workers.emplace_back(&CRtRuntime::PortThread, this, port);
        else
            m_Ports[size_t(port)]->Open();
    }
}

void CRtRuntime::PortThread(int a_Port)
{
    CRtCommPort& port = *m_Ports[size_t(a_Port)];
    port.Open();
    // A step that returns false costs 11 ms of sleep in all, any other step 1 ms, so the loop
    // never spins without a pause.
    while (!m_StopWorkers) {
        if (!port.Step())
            m_Host.Sleep(10);
        m_Host.Sleep(1);
    }
}

void CRtRuntime::RunPorts()
{
    // The list also holds ports that have a worker thread, so calling this beside running workers
    // would step a port from two threads.
    for (int port : m_ServedPorts)
        m_Ports[size_t(port)]->Step();
}

void CRtRuntime::StopPorts()
{
    // Set before joining, since the worker loops end only on this flag. Clearing the list
    // afterwards lets the destructor call this again after an explicit stop.
    m_StopWorkers = true;
    for (std::thread& worker : m_Workers)
        worker.join();
    m_Workers.clear();
}

void CRtRuntime::Start(int a_LcdWidth, int a_LcdHeight)
{
    m_System.RegisterScreenSwitch();
    m_WindowManager.Start(a_LcdWidth, a_LcdHeight);
    m_DataTransfer.Load();
}

void CRtRuntime::AdvanceTicks(uint32_t a_N)
{
    while (a_N--)
        m_Ticks.Advance();
}

void CRtRuntime::Beep()
{
    if (!(m_System.Flags() & CRtSystem::kFlagMuted))
        m_Host.Beep();
}
