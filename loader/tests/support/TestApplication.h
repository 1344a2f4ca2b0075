#pragma once

// Makes the one QApplication of a test program, on first call.
void EnsureApplication();
