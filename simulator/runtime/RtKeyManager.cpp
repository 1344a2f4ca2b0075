#include "RtKeyManager.h"

#include "RtHost.h"
#include "RtRuntime.h"

void CRtKeyManager::SetKeyBits(uint32_t a_Bits)
{
    if (a_Bits == m_Current)
        return;
    m_Current = a_Bits;
    m_Changes.push_back(a_Bits);
}

std::vector<RtEvent> CRtKeyManager::Poll()
{
    std::vector<RtEvent> events;
    if (!m_Changes.empty()) {
        const uint32_t word = m_Changes.front();
        m_Changes.pop_front();
        const uint32_t pressed = word & ~m_Last;
        const uint32_t released = m_Last & ~word;
        m_Last = word;
        // A key change while the screen saver shows only wakes the panel:
        // its presses are swallowed, but a release still reaches the key
        // held across the saver.
        const bool woke = m_Runtime.System().WakeUp();
        for (uint32_t bit = 0; bit < 32 && !woke; ++bit)
            if (pressed & (1u << bit)) {
                events.push_back({kEventKeyPress, bit + 1});
                m_Runtime.Beep();
            }
        for (uint32_t bit = 0; bit < 32; ++bit)
            if (released & (1u << bit))
                events.push_back({kEventKeyRelease, bit + 1});
    }
    return events;
}

void CRtKeyManager::Handle(const RtEvent& a_Event)
{
    if (a_Event.code == kEventNone)
        return;
    if (m_Runtime.Keypad().HandleKey(a_Event))
        return;
    CRtScreenManager& screen = m_Runtime.Screen();
    const bool toElement = !(a_Event.value == 6 && screen.IsSpecial());
    if (CRtElement* element = toElement ? screen.MatchKey(a_Event) : nullptr) {
        if (a_Event.code == kEventKeyPress)
            element->Press();
        else
            element->Release();
        return;
    }
    if (a_Event.code == kEventKeyPress)
        PressAction(a_Event.value);
}

void CRtKeyManager::PressAction(uint32_t a_Key)
{
    CRtWindowManager& manager = m_Runtime.WindowManager();
    CRtScreenManager& screen = m_Runtime.Screen();
    switch (a_Key) {
    case 1:
        manager.EditNext();
        manager.SetFocusMode(true);
        break;
    case 2:
        screen.PreviousScreen();
        break;
    case 3:
        screen.NextScreen();
        break;
    case 4:
        manager.MoveFocus(-1);
        break;
    case 5:
        manager.MoveFocus(1);
        break;
    case 6:
        if (m_Runtime.Alarms().IsAlarmScreenShown())
            m_Runtime.Alarms().CloseScreen();
        else if (screen.FrameNumber() == uint32_t(m_Runtime.System().PasswordScreen()))
            m_Runtime.Gate().Cancel();
        manager.MoveFocus(0);
        manager.SetFocusMode(false);
        break;
    case 8:
        m_Runtime.Alarms().ShowScreen();
        break;
    default:
        break;
    }
}

void CRtKeyManager::Step()
{
    for (const RtEvent& event : Poll())
        Handle(event);
    while (m_Wheel) {
        const int step = m_Wheel < 0 ? -1 : 1;
        m_Wheel -= step;
        if (m_Runtime.System().WakeUp())
            continue;
        if (m_Runtime.Keypad().IsOpen())
            m_Runtime.Keypad().HandleKey({kEventKeyPress, step < 0 ? 2u : 5u});
        else
            m_Runtime.WindowManager().MoveFocus(step);
    }
}
