#pragma once

#include "CObject.h"
#include "Types.h"

// A function key's bit action: which of the bit operations a press performs
// on the key's target bit (set, reset, toggle, momentary, on entering or
// leaving the frame).
class CBitSet : public CObject
{
    DECLARE_SERIAL(CBitSet)

public:
    CBitSet() = default;

    void CopyFrom(const CBitSet& a_Source) { m_Mode = a_Source.m_Mode; }

    UINT GetMode() const { return m_Mode; }
    void SetMode(UINT a_Mode) { m_Mode = a_Mode; }

    // Version, then mode.
    void Serialize(CArchive& ar) override;

private:
    UINT m_Mode = 0;
};
