/*
 * Copies and stores the parameters of a word action. Both branches of Serialize must keep the same
 * field order, because the archive holds bare values; the version read back selects no branch.
 */
#include "CWordSet.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CWordSet, CObject, 0)

namespace {
constexpr DWORD kVersion = 1;
}

void CWordSet::CopyFrom(const CWordSet& a_Source)
{
    m_Mode = a_Source.m_Mode;
    m_Value = a_Source.m_Value;
    m_Limit = a_Source.m_Limit;
    m_Delay = a_Source.m_Delay;
    m_Speed = a_Source.m_Speed;
    m_Immediate = a_Source.m_Immediate;
}

void CWordSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_Mode << m_Value << m_Limit << m_Delay << m_Speed << m_Immediate;
    } else {
        DWORD version = 0;
        ar >> version >> m_Mode >> m_Value >> m_Limit >> m_Delay >> m_Speed >> m_Immediate;
    }
}
