/*
 * Tests a number edit's value against the edit's own inclusive bounds and, on failure, reports
 * them and returns the user to the field.
 */
#include "FrameNumberCheck.h"

#include "CNumEdit.h"
#include "DesignerStrings.h"
#include "MessageSink.h"

bool CheckFrameNumberAtOk(CNumEdit* a_Edit)
{
    const qint64 value = a_Edit->GetValue();
    if (value >= a_Edit->GetMin() && value <= a_Edit->GetMax())
        return true;
    ShowMessage(QStringLiteral("%1 ( %2-%3 )")
                    .arg(DesignerString(IDS_INPUT_OUT_OF_RANGE), a_Edit->FormatValue(a_Edit->GetMin()),
                         a_Edit->FormatValue(a_Edit->GetMax())),
                MsgButtons::Ok, MsgIcon::Warning, DesignerString(IDS_INPUT_OUT_OF_RANGE_CAPTION));
    a_Edit->setFocus();
    // With the whole entry selected, the next key typed replaces it.
    a_Edit->selectAll();
    return false;
}
