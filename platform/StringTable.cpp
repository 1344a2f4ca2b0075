/*
 * Expands the shared entry list into a constant array and searches it from the front, so the first
 * of two equal ids wins.
 */
#include "StringTable.h"

#include <algorithm>

namespace {

constexpr StringTableEntry kEntries[] = {
#define KM_STRING(name, id, text) {id, text},
#include "StringTableEntries.h"
#undef KM_STRING
};

} // namespace

const char* FindTableText(std::span<const StringTableEntry> a_Entries, UINT a_Id)
{
    const auto found = std::find_if(a_Entries.begin(), a_Entries.end(),
                                    [a_Id](const StringTableEntry& a_Entry) { return a_Entry.m_Id == a_Id; });
    return found != a_Entries.end() ? found->m_Text : nullptr;
}

QString ResString(UINT a_Id)
{
    // An unknown id gives a null pointer, which fromUtf8 turns into an empty string.
    return QString::fromUtf8(FindTableText(kEntries, a_Id));
}
