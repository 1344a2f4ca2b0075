#pragma once

#include "CObject.h"
#include "Types.h"

// A function key's jump action: where a press of the key leads.
class CJumpFrame : public CObject
{
    DECLARE_SERIAL(CJumpFrame)

public:
    enum Type : UINT {
        ToFrame = 0,       // the frame given by the frame number
        BackToPrevious = 1,
        PasswordFrame = 2,
        AlarmListFrame = 3,
    };

    CJumpFrame() = default;

    virtual CJumpFrame* Clone() const;
    virtual void CopyFrom(const CJumpFrame& a_Source);

    UINT GetType() const { return m_Type; }
    void SetType(UINT a_Type) { m_Type = a_Type; }
    WORD GetFrameNumber() const { return m_FrameNumber; }
    void SetFrameNumber(WORD a_FrameNumber) { m_FrameNumber = a_FrameNumber; }

    // Version, frame number, then type.
    void Serialize(CArchive& ar) override;

private:
    UINT m_Type = ToFrame;
    WORD m_FrameNumber = 1;
};
