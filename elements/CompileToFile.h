#pragma once

class CWX700Project;

// Builds the project's download image and writes it as the project's image
// file ("<folder>/<name>.bin~"). The image goes into a temporary file beside
// the old one, which it replaces only once completely written: a failed
// compile leaves the previous image as it was. 1 on success; 0 after the
// message "Create Compile File Failed!" when the file cannot be written.
int CompileImageFile(CWX700Project& a_Project);

// Saves the project through the active document (when one is bound), then
// CompileImageFile. The main window saves by itself first and compiles with
// CompileImageFile, so a command saves the project once.
int CompileToFile(CWX700Project& a_Project);
