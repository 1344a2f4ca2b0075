#pragma once

#include <QString>

// The whole of the loader program and of the transfer tool: the single-
// instance test, the command line, the dialog. Returns the exit code.
int RunLoaderProgram(int a_Argc, char** a_Argv, const QString& a_ProgramName, bool a_TransferTool);
