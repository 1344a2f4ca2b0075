#include "RtCommPort.h"

#include "RtRegisters.h"
#include "RtVariable.h"

void CRtCommPort::Register(CRtVariable&, int) {}

uint32_t CRtCommPort::ReadValue(CRtVariable& a_Variable, uint8_t* a_Destination, int)
{
    if (!a_Variable.Address().IsPanel())
        return 0;
    const uint32_t n = m_Registers.Read(a_Variable, a_Destination);
    a_Variable.SetStatus(kStatusOk);
    return a_Variable.Address().IsBit() ? (n + 7) / 8 : n;
}

void CRtCommPort::RequestWrite(CRtVariable& a_Variable, const uint8_t* a_Bytes)
{
    if (a_Variable.Address().IsPanel())
        m_Registers.Write(a_Variable, a_Bytes);
}
