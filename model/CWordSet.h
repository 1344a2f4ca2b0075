#pragma once

#include "CObject.h"
#include "Types.h"

// A function key's word action: the operation a press performs on the key's
// target word (set a constant, add, subtract, count up or down with a limit,
// repeating while the key is held) and its parameters.
class CWordSet : public CObject
{
    DECLARE_SERIAL(CWordSet)

public:
    CWordSet() = default;

    void CopyFrom(const CWordSet& a_Source);

    UINT GetMode() const { return m_Mode; }
    void SetMode(UINT a_Mode) { m_Mode = a_Mode; }
    // Constant, addend, subtrahend or step.
    LONG GetValue() const { return m_Value; }
    void SetValue(LONG a_Value) { m_Value = a_Value; }
    // Upper or lower limit of the adding and counting modes.
    LONG GetLimit() const { return m_Limit; }
    void SetLimit(LONG a_Limit) { m_Limit = a_Limit; }
    // Tenths of a second before repeating starts.
    UINT GetDelay() const { return m_Delay; }
    void SetDelay(UINT a_Delay) { m_Delay = a_Delay; }
    // Tenths of a second between repeats.
    UINT GetSpeed() const { return m_Speed; }
    void SetSpeed(UINT a_Speed) { m_Speed = a_Speed; }
    // 1: the first step happens at once on the press.
    UINT GetImmediate() const { return m_Immediate; }
    void SetImmediate(UINT a_Immediate) { m_Immediate = a_Immediate; }

    // Version, mode, value, limit, delay, speed, immediate.
    void Serialize(CArchive& ar) override;

private:
    UINT m_Mode = 0;
    LONG m_Value = 0;
    LONG m_Limit = 0;
    UINT m_Delay = 1;
    UINT m_Speed = 1;
    UINT m_Immediate = 0;
};
