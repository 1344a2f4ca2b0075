/*
 * Finds the target for a command by asking each in turn whether it has an answer at all.
 */
#include "CCommandRouter.h"

ICommandTarget* CCommandRouter::HandlerOf(UINT a_Id) const
{
    for (ICommandTarget* target : m_Targets) {
        // A target that answers "disabled" still ends the search, so a later one cannot enable the
        // command.
        if (target->CommandEnabled(a_Id).has_value())
            return target;
    }
    return nullptr;
}

bool CCommandRouter::IsEnabled(UINT a_Id) const
{
    const ICommandTarget* target = HandlerOf(a_Id);
    return target && target->CommandEnabled(a_Id).value();
}

bool CCommandRouter::Execute(UINT a_Id)
{
    ICommandTarget* target = HandlerOf(a_Id);
    if (!target || !target->CommandEnabled(a_Id).value())
        return false;
    return target->OnCommand(a_Id);
}
