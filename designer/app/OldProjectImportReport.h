#pragma once

#include "OldProjectImport.h"

#include <QString>

// What the user is told after the old-project import: what was found in the
// file and that nothing was imported.
QString OldProjectImportReport(const SysFileImport& a_Found);
