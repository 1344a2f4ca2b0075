#pragma once

#include <QString>

// The font of display language a_Index of the current project (the default
// font of the system's default language when the index is out of range, or
// without a current project).
QString GetProjectLangFont(int a_Index);
