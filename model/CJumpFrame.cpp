/*
 * Copies a key's jump action and moves it to and from the archive, where loading must read in the
 * order of storing.
 */
#include "CJumpFrame.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CJumpFrame, CObject, 0)

namespace {
constexpr DWORD kVersion = 1;
}

// The caller owns the returned object.
CJumpFrame* CJumpFrame::Clone() const
{
    auto* copy = new CJumpFrame;
    copy->CopyFrom(*this);
    return copy;
}

void CJumpFrame::CopyFrom(const CJumpFrame& a_Source)
{
    m_Type = a_Source.m_Type;
    m_FrameNumber = a_Source.m_FrameNumber;
}

void CJumpFrame::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_FrameNumber << m_Type;
    } else {
        DWORD version = 0;
        ar >> version >> m_FrameNumber >> m_Type;
    }
}
