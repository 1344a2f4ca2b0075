#pragma once

#include "StringTable.h"

#include <QString>

// Identifiers of the designer's own string table.
enum DesignerStringId : UINT {
#define KM_STRING(name, id, text) name = id,
#include "DesignerStringEntries.h"
#undef KM_STRING
};

// The text of an entry of the designer's table, or of the shared table
// (StringTable.h) for an id only that one holds; empty for an unknown id.
QString DesignerString(UINT a_Id);

// The shared table holds none of the designer's texts.
QString ResString(DesignerStringId) = delete;

