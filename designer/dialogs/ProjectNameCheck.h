#pragma once

#include <QString>

// A project name becomes the name of a folder and of a file, and projects
// move between systems: a usable name is not empty, is not "." or "..", and
// holds none of the characters that file names refuse on any of them
// (\ / : * ? " < > | and control characters). The name is taken trimmed.
bool IsUsableProjectName(const QString& a_TrimmedName);
