#pragma once

#include <cstdint>

class CRtRegisters;
class CRtVariable;

// How a variable is read through its port.
enum RtReadKind : int { kReadPoll = 0, kReadContinuous = 1, kReadOnce = 2 };

// One communication object between the display elements and a port. The
// panel's own variables are served at once from the registers.
class CRtCommPort {
public:
    explicit CRtCommPort(CRtRegisters& a_Registers) : m_Registers(a_Registers) {}

    void Register(CRtVariable& a_Variable, int a_Kind);
    // Bytes copied into a_Destination (at least the variable's byte length).
    uint32_t ReadValue(CRtVariable& a_Variable, uint8_t* a_Destination, int a_Kind);
    void RequestWrite(CRtVariable& a_Variable, const uint8_t* a_Bytes);

private:
    CRtRegisters& m_Registers;
};
