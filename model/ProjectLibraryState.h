#pragma once

// The process-wide library state that belongs to the open project: the four
// port protocol definitions, the port-changed flags and the panel model.

class CPortCan;
class CPortCom;

// Loads the project's panel model into g_CurrentHardware and each port's
// protocol into g_PortPlcDefine (a project was loaded). Whatever the library
// lacks is emptied and reported, never kept from the previous project.
void LoadProjectLibraryState(int a_ModelId, const CPortCom& a_Com0, const CPortCom& a_Com1,
                             const CPortCom& a_Com2, const CPortCan& a_Can);

// Empties the four definitions, clears g_PortChanged and empties
// g_CurrentHardware (the project was closed).
void ResetProjectLibraryState();
