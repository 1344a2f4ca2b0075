#pragma once

class QApplication;

// The simulator program: parses the command line, opens the window and runs
// until it closes. Returns the process exit code.
int RunSimulator(QApplication& a_App);
