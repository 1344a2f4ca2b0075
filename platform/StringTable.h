#pragma once

#include "Types.h"

#include <QString>

#include <span>

// Identifiers of the string table the model and the elements read (the
// designer's own table: designer/controls/DesignerStrings.h).
enum StringId : UINT {
#define KM_STRING(name, id, text) name = id,
#include "StringTableEntries.h"
#undef KM_STRING
};

// The text of a string-table entry; empty for an unknown id.
QString ResString(UINT a_Id);

// One entry of a string table built from a list of KM_STRING lines.
struct StringTableEntry
{
    UINT m_Id;
    const char* m_Text;  // UTF-8
};

// The text of a_Id among a_Entries; null when no entry has it.
const char* FindTableText(std::span<const StringTableEntry> a_Entries, UINT a_Id);
