#pragma once

#include "Types.h"

#include <optional>

// One link of the command route (view, main window, application). A target
// that knows a command answers its enabled state and runs it; a command that
// no target knows stays disabled.
class ICommandTarget
{
public:
    virtual ~ICommandTarget() = default;

    // The enabled state of a_Id when this target handles it, else nothing.
    virtual std::optional<bool> CommandEnabled(UINT a_Id) const = 0;
    // Runs a_Id; false when this target does not handle it.
    virtual bool OnCommand(UINT a_Id) = 0;
};
