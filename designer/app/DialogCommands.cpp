/*
 * Registers one callable per command id with the main window, so that a dialog is built on the
 * stack only when its command runs. The callables capture nothing but the frame pointer and
 * therefore look up the active project and the alarm list afresh on each run. Communication and
 * language changes are passed on to an alarm list that is shown at that moment, because it works
 * beside the project's data.
 */
#include "DialogCommands.h"

#include "AppWindows.h"
#include "CComPortSelDlg.h"
#include "CEventAlarmListDlg.h"
#include "CLangSetDlg.h"
#include "CMainFrame.h"
#include "CMissionDlg.h"
#include "CNewProjectWizard.h"
#include "CWX700Project.h"
#include "CommandIds.h"

void BindDialogCommands(CMainFrame& a_Frame)
{
    CMainFrame* frame = &a_Frame;
    a_Frame.SetDialogCommand(ID_FILE_NEW_PROJECT, [frame] { RunNewProjectWizard(frame, frame->m_CommStartTab); });
    // A list shown meanwhile edits a copy of the addresses that were reset.
    a_Frame.SetDialogCommand(ID_SET_COMM, [frame] {
        CEventAlarmListDlg* list = frame->AlarmListDlg();
        // The wizard runs first in this chain; when it returns false the list's copy stays as it
        // is.
        if (RunModifyCommWizard(frame, frame->m_CommStartTab) && list && list->isVisible())
            list->RevalidateAddresses();
    });
    a_Frame.SetDialogCommand(ID_SELECT_COM_PORT, [frame] {
        CComPortSelDlg dialog(frame);
        dialog.exec();
    });
    a_Frame.SetDialogCommand(ID_SET_LANGUAGE, [frame] {
        CWX700Project* project = GetActiveProject();
        CLangSetDlg dialog(project->m_LangDefine, project->m_SysParam, frame);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Reached only after OK, so a cancelled dialog does not mark the project as changed.
        SetActiveDocModified(true);
        // An alarm list shown meanwhile offers the languages as they now are.
        if (CEventAlarmListDlg* list = frame->AlarmListDlg(); list && list->isVisible())
            list->RefillLanguages();
    });
    a_Frame.SetDialogCommand(ID_MISSION, [frame] {
        // Both transfers go in as callbacks to the frame, which starts the actual upload or
        // download.
        TransferTool tool{
            [frame](const QString& a_Path, int a_Port) { return frame->StartTransferUpload(a_Path, a_Port); },
            [frame](const QString& a_Path, int a_S, int a_I, int a_V, int a_Port) {
                return frame->StartTransferDownload(a_Path, a_S, a_I, a_V, a_Port);
            }};
        CMissionDlg dialog(std::move(tool), frame);
        dialog.exec();
    });
}
