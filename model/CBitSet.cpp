/*
 * Saves and loads a single mode value behind a version number, which loading reads but does not
 * test.
 */
#include "CBitSet.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CBitSet, CObject, 0)

namespace {
constexpr DWORD kVersion = 1;
}

void CBitSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_Mode;
    } else {
        DWORD version = 0;
        ar >> version >> m_Mode;
    }
}
