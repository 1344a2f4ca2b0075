#pragma once

#include <QtGlobal>

// The LANGID of display language a_Index of the current project (the system's default
// LANGID when the index is out of range, or without a current project).
quint16 GetProjectLangId(int a_Index);
