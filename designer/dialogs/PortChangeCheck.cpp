/*
 * Takes snapshots of port use and protocol and compares two of them port by port. MarkChangedPorts
 * publishes the result in g_PortChanged, overwriting all four entries on each call.
 */
#include "PortChangeCheck.h"

#include "CAddr.h"
#include "CWX700Project.h"

PortUses PortUsesOf(CWX700Project& a_Project)
{
    PortUses uses;
    for (int port = 0; port < 3; ++port)
        uses[size_t(port)] = {a_Project.GetPortCom(port)->m_Used, a_Project.GetPortCom(port)->m_ProtocolId};
    uses[3] = {a_Project.GetPortCan()->m_Used, a_Project.GetPortCan()->m_ProtocolId};
    return uses;
}

std::array<int, 4> ChangedPorts(const PortUses& a_Before, const PortUses& a_After)
{
    std::array<int, 4> changed{};
    for (size_t i = 0; i < changed.size(); ++i) {
        const PortUse& before = a_Before[i];
        const PortUse& after = a_After[i];
        // A protocol that differs on an unused port does not count: {0, 5} to {0, 7} gives 0,
        // while {1, 5} to {1, 7} gives 1.
        changed[i] = before.m_Used != after.m_Used || (before.m_Used && before.m_ProtocolId != after.m_ProtocolId);
    }
    return changed;
}

bool MarkChangedPorts(const PortUses& a_Before, const PortUses& a_After)
{
    const std::array<int, 4> changed = ChangedPorts(a_Before, a_After);
    bool any = false;
    for (size_t i = 0; i < changed.size(); ++i) {
        g_PortChanged[i] = changed[i];
        any = any || changed[i];
    }
    return any;
}
