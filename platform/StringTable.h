#pragma once

#include "Types.h"

#include <QString>

// Identifiers of the string table the model and the elements read (the
// designer's own table: designer/controls/DesignerStrings.h).
enum StringId : UINT {
#define KM_STRING(name, id, text) name = id,
#include "StringTableEntries.h"
#undef KM_STRING
};

// The text of a string-table entry; empty for an unknown id.
QString ResString(UINT a_Id);
