/*
 * Turns command ids into calls on the canvas, in two halves that must agree on the ids they know.
 * CommandEnabled answers from the canvas's present frame, selection and content, and gives no
 * value for a foreign id, which lets the router ask its next target. OnCommand then runs the
 * command without testing the state again. Both look in the insert table first and use a switch
 * for the rest.
 */
#include "CCanvasCommands.h"

#include "CDrawWnd.h"
#include "CGraphElement.h"
#include "CanvasElementFactory.h"
#include "CommandIds.h"

#include <QHash>

namespace {

// The element type each insert command arms (the picture has its own).
const QHash<UINT, quint32>& InsertTypes()
{
    static const QHash<UINT, quint32> types = {
        {ID_INSERT_LAMP, ElementLamp},           {ID_INSERT_FUNCKEY, ElementFunctionKey},
        {ID_INSERT_STATIC_TEXT, ElementStaticText}, {ID_INSERT_DYNAMIC_TEXT, ElementDynamicText},
        {ID_INSERT_REGISTER, ElementRegister},   {ID_INSERT_BAR, ElementBar},
        {ID_INSERT_TREND, ElementTrend},         {ID_INSERT_ASCII, ElementAscii},
        {ID_INSERT_EVENT_LIST, ElementEventList},
    };
    return types;
}

int AlignSide(UINT a_Id)
{
    // ID_ALIGN_LEFT gives 0 and the other ids their distance from it, so the six align ids must
    // stay consecutive and in the order in which AlignSelection numbers its sides.
    return int(a_Id - ID_ALIGN_LEFT);
}

} // namespace

std::optional<bool> CCanvasCommands::CommandEnabled(UINT a_Id) const
{
    const bool frame = m_Canvas.CurrentFrame() != nullptr;
    const qsizetype selected = m_Canvas.Selection().size();
    if (const auto type = InsertTypes().constFind(a_Id); type != InsertTypes().constEnd())
        return frame && CanCreateElement(*type);
    switch (a_Id) {
    case ID_INSERT_PICTURE: return frame;
    case ID_EDIT_CUT: case ID_EDIT_COPY: case ID_EDIT_DELETE: case ID_EDIT_SELECT_NONE:
    case ID_ORDER_TO_FRONT: case ID_ORDER_TO_BACK:
    case ID_CENTER_HORIZONTAL: case ID_CENTER_VERTICAL: case ID_CENTER_BOTH:
    case ID_NUDGE_LEFT: case ID_NUDGE_RIGHT: case ID_NUDGE_UP: case ID_NUDGE_DOWN:
        return selected > 0;
    case ID_EDIT_PASTE: return m_Canvas.CanPaste();
    case ID_EDIT_SELECT_ALL: return m_Canvas.HasElements();
    case ID_ALIGN_LEFT: case ID_ALIGN_HCENTER: case ID_ALIGN_RIGHT:
    case ID_ALIGN_TOP: case ID_ALIGN_VCENTER: case ID_ALIGN_BOTTOM:
        // Aligning needs a second element to align with; spacing, below, needs a third, since with
        // two there is no gap to even out.
        return selected >= 2;
    case ID_SPACE_HORIZONTAL: case ID_SPACE_VERTICAL: return selected >= 3;
    // Undo is claimed but disabled. With no value here the router would go on to ask the later
    // targets about it.
    case ID_EDIT_UNDO: return false;
    default: return std::nullopt;
    }
}

bool CCanvasCommands::OnCommand(UINT a_Id)
{
    // Insert ids are found in the table and not in the switch, so a new element type needs just a
    // table entry to be both enabled and run.
    if (const auto type = InsertTypes().constFind(a_Id); type != InsertTypes().constEnd())
    {
        m_Canvas.InsertElement(*type);
        return true;
    }
    switch (a_Id) {
    case ID_INSERT_PICTURE: m_Canvas.InsertPicture(); return true;
    case ID_EDIT_CUT: m_Canvas.Cut(); return true;
    case ID_EDIT_COPY:
        // Copying starts a new series of pastes, so the offset left by earlier pastes is reset
        // before the copy is made.
        m_Canvas.ResetPasteOffset();
        m_Canvas.Copy();
        return true;
    case ID_EDIT_PASTE: m_Canvas.Paste(); return true;
    case ID_EDIT_DELETE: m_Canvas.Delete(); return true;
    case ID_EDIT_SELECT_ALL: m_Canvas.SelectAll(); return true;
    case ID_EDIT_SELECT_NONE:
        m_Canvas.DeselectAll(true);
        m_Canvas.update();
        return true;
    case ID_ORDER_TO_FRONT: m_Canvas.BringToFront(); return true;
    case ID_ORDER_TO_BACK: m_Canvas.SendToBack(); return true;
    case ID_ALIGN_LEFT: case ID_ALIGN_HCENTER: case ID_ALIGN_RIGHT:
    case ID_ALIGN_TOP: case ID_ALIGN_VCENTER: case ID_ALIGN_BOTTOM:
        m_Canvas.AlignSelection(AlignSide(a_Id));
        return true;
    // The argument picks the direction: 0 for horizontal, 1 for vertical. Centring uses the same
    // two values and 2 for both at once.
    case ID_SPACE_HORIZONTAL: m_Canvas.SpaceSelection(0); return true;
    case ID_SPACE_VERTICAL: m_Canvas.SpaceSelection(1); return true;
    case ID_CENTER_HORIZONTAL: m_Canvas.CentreSelection(0); return true;
    case ID_CENTER_VERTICAL: m_Canvas.CentreSelection(1); return true;
    case ID_CENTER_BOTH: m_Canvas.CentreSelection(2); return true;
    case ID_NUDGE_LEFT: m_Canvas.MoveSelection(-1, 0); return true;
    case ID_NUDGE_RIGHT: m_Canvas.MoveSelection(1, 0); return true;
    case ID_NUDGE_UP: m_Canvas.MoveSelection(0, -1); return true;
    case ID_NUDGE_DOWN: m_Canvas.MoveSelection(0, 1); return true;
    case ID_EDIT_UNDO: return true;
    default: return false;
    }
}
