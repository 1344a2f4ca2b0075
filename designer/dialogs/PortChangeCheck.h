#pragma once

#include <QtGlobal>

#include <array>

class CWX700Project;

// The use and protocol of the four ports (COM0, COM1, COM2, CAN) of a project.
struct PortUse
{
    quint32 m_Used = 0;
    quint32 m_ProtocolId = 0;
};
using PortUses = std::array<PortUse, 4>;

PortUses PortUsesOf(CWX700Project& a_Project);

// Each port on its own: changed when it was taken into or out of use, or when
// it was in use and now speaks another protocol.
std::array<int, 4> ChangedPorts(const PortUses& a_Before, const PortUses& a_After);

// Sets g_PortChanged from the comparison; true when any port changed.
bool MarkChangedPorts(const PortUses& a_Before, const PortUses& a_After);
