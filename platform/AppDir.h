#pragma once

#include <QString>

// The program directory, base of every library and data path: the folder of
// the running executable, unless the environment variable KM510_APP_DIR names
// another one, unless a test set an override. With a_KeepSeparator the result
// ends with "/".
QString GetAppDir(bool a_KeepSeparator = false);

// Replaces the program directory for tests; an empty path removes the override.
void SetAppDirOverride(const QString& a_Dir);
