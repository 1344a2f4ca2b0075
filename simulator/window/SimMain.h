#pragma once

#include <QString>
#include <QStringList>

class QApplication;

// The simulator program: reads the command line (program name, panel model
// number, image path), opens the window with the skins of a_ProgramDir and
// runs until it closes. Returns the process exit code.
int RunSimulator(QApplication& a_App, const QStringList& a_Arguments, const QString& a_ProgramDir);
