#pragma once

class CPLCDefine;
class CPortCan;
class CPortCom;

// The protocol definitions of the four ports of the open project: COM0, COM1,
// COM2 and the CAN port. Empty while no project is open.
extern CPLCDefine g_PortPlcDefine[4];

// The definition of port 0..3; nullptr for any other number.
CPLCDefine* GetPortPlcDefine(int a_Port);

// Loads each port's definition from the protocol library by the protocol
// identifier the port holds. A definition whose identifier the library does
// not hold is emptied rather than kept from the previous project, and for a
// used port the user is told. Returns 1 when every used port got its protocol.
int LoadPortPlcDefines(const CPortCom& a_Com0, const CPortCom& a_Com1, const CPortCom& a_Com2,
                       const CPortCan& a_Can);

// Empties the four definitions (a project was closed).
void ClearPortPlcDefines();
