/*
 * Creates the single list on first use and again after Destroy; lookups keep only the low byte, so
 * identifier 261 searches for 5.
 */
#include "CPLCList.h"

#include <memory>

namespace {
std::unique_ptr<CPLCList>& TheList()
{
    static std::unique_ptr<CPLCList> list;
    return list;
}
} // namespace

CPLCList& CPLCList::Instance()
{
    if (!TheList())
        TheList().reset(new CPLCList);
    return *TheList();
}

void CPLCList::Destroy()
{
    TheList().reset();
}

CLegacyPlc* CPLCList::Lookup(int a_Id) const
{
    const auto it = m_Plcs.find(quint8(a_Id & 0xFF));
    return it == m_Plcs.end() ? nullptr : it->second;
}
