/*
 * Replaces the loaded screen by the one with the requested frame number. The number is looked up
 * before anything is unloaded, so an unknown frame leaves the current screen untouched. The rest
 * of the opening is left to the next Refresh.
 */
#include "RtScreenManager.h"

#include "RtImage.h"
#include "RtRuntime.h"

int CRtScreenManager::OpenScreen(uint32_t a_Frame)
{
    if (a_Frame == 0)
        return 0;
    const uint32_t offset = m_Runtime.Image().FindScreen(a_Frame);
    if (!offset)
        return 0;
    Unload();
    CRtCommPort* ports[2] = {&m_Runtime.Port(0), &m_Runtime.Port(1)};
    for (CRtCommPort* port : ports)
        port->ResetStaging();
    if (!Load(offset)) {
        for (CRtCommPort* port : ports)
            port->ResetStaging();
        return 0;
    }
    MoveFocus(0);
    m_Runtime.WindowManager().SetFocusMode(false);
    m_Runtime.Keypad().Close();
    for (CRtCommPort* port : ports)
        port->DisablePolling();
    // Refresh sees this state, builds the poll blocks of both ports and runs the password gate.
    SetState(kOpening, true);
    for (CRtCommPort* port : ports)
        port->RetireBlocks();
    m_Runtime.System().WriteCurrentScreen(a_Frame);
    return 1;
}
