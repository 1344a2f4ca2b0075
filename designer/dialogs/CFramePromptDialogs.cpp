/*
 * Asks for the numbers of a new or copied frame in modal dialogs. The dialogs start from the
 * numbers passed in, and the caller's variables are written only on OK, so cancelling leaves them
 * as they were.
 */
#include "CFramePromptDialogs.h"

#include "CCopyFrameDlg.h"
#include "CNewFrameDlg.h"

bool CFramePromptDialogs::AskNewFrame(quint16& a_Number, QString& a_Description)
{
    CNewFrameDlg dialog(m_pParent);
    dialog.SetFrameNumber(a_Number);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    a_Number = dialog.GetFrameNumber();
    a_Description = dialog.GetDescription();
    return true;
}

bool CFramePromptDialogs::AskCopyFrame(quint16 a_Source, quint16& a_Target)
{
    CCopyFrameDlg dialog(m_pParent);
    dialog.SetSourceNumber(a_Source);
    dialog.SetTargetNumber(a_Target);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    a_Target = dialog.GetTargetNumber();
    return true;
}
