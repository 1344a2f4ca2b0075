#pragma once

#include "ICommandTarget.h"

#include <QList>

// Offers every command to its targets in route order; the first target that
// handles a command decides its enabled state and runs it.
class CCommandRouter
{
public:
    // Targets are not owned; the first appended is asked first.
    void AppendTarget(ICommandTarget* a_pTarget) { m_Targets.append(a_pTarget); }
    void RemoveTarget(ICommandTarget* a_pTarget) { m_Targets.removeAll(a_pTarget); }

    bool IsEnabled(UINT a_Id) const;
    // Runs the command when it is enabled; true when a target ran it.
    bool Execute(UINT a_Id);

private:
    ICommandTarget* HandlerOf(UINT a_Id) const;

    QList<ICommandTarget*> m_Targets;
};
