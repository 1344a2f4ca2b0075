/*
 * Archives the CAN port's settings; an unused port stores just the version and flag, and loading
 * one leaves the other members untouched.
 */
#include "CPortCan.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CPortCan, CObject, 1)

namespace {
constexpr DWORD kPortCanVersion = 1;
}

void CPortCan::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kPortCanVersion << m_Used;
        if (m_Used)
            ar << m_PortNumber << m_ProtocolId;
    } else {
        DWORD version = 0;
        ar >> version >> m_Used;
        if (m_Used)
            ar >> m_PortNumber >> m_ProtocolId;
    }
}

void CPortCan::Compile(CByteArray&) const
{
}
