#pragma once

class CMainFrame;

// Binds the dialogs that the main window's commands open: the new-project
// wizard, the communication settings, the serial port choice, the display
// languages and the upload and download task dialog.
void BindDialogCommands(CMainFrame& a_Frame);
