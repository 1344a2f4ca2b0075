/*
 * Builds the designer's id-to-text table from the entry list and searches it before the shared
 * table.
 */
#include "DesignerStrings.h"

namespace {

constexpr StringTableEntry kEntries[] = {
#define KM_STRING(name, id, text) {id, text},
#include "DesignerStringEntries.h"
#undef KM_STRING
};

} // namespace

QString DesignerString(UINT a_Id)
{
    const char* text = FindTableText(kEntries, a_Id);
    return text ? QString::fromUtf8(text) : ResString(a_Id);
}
