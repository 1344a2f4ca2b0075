/*
 * Moves the process-wide library globals from one project to the next: loading fills hardware and
 * port protocols, resetting returns them and the port-changed flags to empty.
 */
#include "ProjectLibraryState.h"

#include "CAddr.h"
#include "HardwareLibrary.h"
#include "PortPlcDefines.h"

#include <algorithm>

void LoadProjectLibraryState(int a_ModelId, const CPortCom& a_Com0, const CPortCom& a_Com1,
                             const CPortCom& a_Com2, const CPortCan& a_Can)
{
    LoadCurrentHardware(a_ModelId);
    LoadPortPlcDefines(a_Com0, a_Com1, a_Com2, a_Can);
}

void ResetProjectLibraryState()
{
    ClearPortPlcDefines();
    std::fill(std::begin(g_PortChanged), std::end(g_PortChanged), 0);
    g_CurrentHardware = CHardwareConfig();
}
