#pragma once

class CNumEdit;
class QWidget;

// The frame number of a frame dialog, checked when OK is pressed: a number
// typed and confirmed with Enter never lost the focus, so the edit has not
// corrected it. Outside the edit's bounds the range message is shown, the
// entry is selected and false is returned (the dialog stays open).
bool CheckFrameNumberAtOk(CNumEdit* a_Edit);
