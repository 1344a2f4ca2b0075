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
    if (!Load(offset))
        return 0;
    MoveFocus(0);
    m_Runtime.WindowManager().SetFocusMode(false);
    SetState(kOpening, true);
    return 1;
}
