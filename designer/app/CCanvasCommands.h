#pragma once

#include "ICommandTarget.h"

class CDrawWnd;

// The editing canvas's link of the command route: the insert, edit, order,
// align, spacing, centre and nudge commands, enabled by the canvas's frame
// and selection.
class CCanvasCommands : public ICommandTarget
{
public:
    explicit CCanvasCommands(CDrawWnd& a_Canvas) : m_Canvas(a_Canvas) {}

    std::optional<bool> CommandEnabled(UINT a_Id) const override;
    bool OnCommand(UINT a_Id) override;

private:
    CDrawWnd& m_Canvas;
};
