#include "RtRuntime.h"

#include "RtHost.h"

CRtRuntime::CRtRuntime(IRtHost& a_Host)
    : m_Host(a_Host), m_Ports{CRtCommPort(m_Registers), CRtCommPort(m_Registers)}, m_Keys(*this),
      m_Factory(*this), m_ElementCache(kElementCacheBuckets), m_WindowManager(*this), m_Screen(*this)
{
}

CRtRuntime::~CRtRuntime()
{
    // Elements reach the services while they go away: unload them first.
    m_Screen.Unload();
}

RtLoadResult CRtRuntime::LoadImageFile(const std::string& a_Path) { return AfterLoad(m_Image.LoadFile(a_Path)); }

RtLoadResult CRtRuntime::LoadImageBytes(const uint8_t* a_Data, size_t a_Size)
{
    return AfterLoad(m_Image.LoadBytes(a_Data, a_Size));
}

RtLoadResult CRtRuntime::AfterLoad(RtLoadResult a_Result)
{
    if (a_Result != RtLoadResult::kLoaded)
        m_Messages.Raise(kMessageNoUserData);
    m_System.Load(m_Image);
    return a_Result;
}

void CRtRuntime::Start(int a_LcdWidth, int a_LcdHeight) { m_WindowManager.Start(a_LcdWidth, a_LcdHeight); }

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
