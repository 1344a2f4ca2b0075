/*
 * Stores one event definition in an archive and compares two of them field by field, with the
 * address handled through its own record.
 */
#include "CEventDefineItem.h"

#include "CArchive.h"

namespace {
constexpr DWORD kEventItemVersion = 1;
}

CEventDefineItem::CEventDefineItem()
{
    m_Addr.Init(CAddr::Bit, 0);
}

void CEventDefineItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kEventItemVersion << m_Flags << m_Value << m_Range << m_UpperLimit << m_LowerLimit
           << m_BuzzerSeconds << m_Message;
    } else {
        DWORD version = 0;
        ar >> version >> m_Flags >> m_Value >> m_Range >> m_UpperLimit >> m_LowerLimit >> m_BuzzerSeconds
           >> m_Message;
    }
    // The address comes last in both directions; reading must follow the writing order exactly,
    // since the archive has no field names.
    m_Addr.Serialize(ar);
}

bool CEventDefineItem::IsEqual(const CEventDefineItem& a_Other) const
{
    return m_Addr.BuildRecord() == a_Other.m_Addr.BuildRecord() && m_Flags == a_Other.m_Flags
           && m_Value == a_Other.m_Value && m_Range == a_Other.m_Range && m_UpperLimit == a_Other.m_UpperLimit
           && m_LowerLimit == a_Other.m_LowerLimit && m_BuzzerSeconds == a_Other.m_BuzzerSeconds
           && m_Message == a_Other.m_Message;
}
