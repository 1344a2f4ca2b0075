/*
 * Builds the window from the arguments and runs the event loop, whose exit code it returns; a
 * failed Init ends in an error box and exit code 1.
 */
#include "SimMain.h"

#include "SimDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

int RunSimulator(QApplication& a_App, const QStringList& a_Arguments, const QString& a_ProgramDir)
{
    const SimCommandLine commandLine = SimCommandLine::FromArguments(a_Arguments);
    CSimDlg dialog(commandLine, a_ProgramDir);
    QString message;
    if (!dialog.Init(&message)) {
        QMessageBox::critical(nullptr, QStringLiteral("ZKGui"), message);
        return 1;
    }
    if (const QScreen* screen = a_App.primaryScreen())
        dialog.move(screen->geometry().center() - dialog.rect().center());
    dialog.show();
    // Comes after show() so that the warning has a visible parent.
    if (!dialog.ImageMessage().isEmpty())
        QMessageBox::warning(&dialog, QStringLiteral("ZKGui"), dialog.ImageMessage());
    return a_App.exec();
}
