#pragma once

#include "RtGeometry.h"
#include "RtKeyedTable.h"

#include <cstdint>

class CRtCanvas;
class CRtRuntime;
class CRtWindowManager;

// Root of everything drawn on the LCD: elements, the screen and the window
// manager.
class CRtWindow : public CRtKeyedObject {
public:
    enum StateBit : uint32_t {
        kVisible = 1u << 0,
        kFocused = 1u << 4,
        kEdited = 1u << 6,
        kBlinkPhase = 1u << 7,
        kBitmapInverted = 1u << 8,
        kTextInverted = 1u << 9,
        kCopyOr = 1u << 10,
        kHoldJumps = 1u << 11,
        kOpening = 1u << 12,
    };

    explicit CRtWindow(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

    uint32_t Key() const override { return m_Key; }
    virtual int Load(uint32_t a_RecordOffset);
    // Sets the rectangle (an empty one keeps the record's), ORs the state
    // bits in, takes the key and loads the window from it.
    virtual void Attach(const RtRect& a_Rect, CRtWindow* a_Parent, uint32_t a_Key, uint32_t a_State);
    virtual int Refresh() { return 0; }
    virtual int Draw() { return 0; }
    virtual void Paint(CRtWindowManager&) {}
    virtual void Invalidate();

    // The rectangle moved by the parent's origin.
    RtRect ScreenRect() const;
    // ScreenRect cut to the LCD.
    RtRect VisibleRect() const;
    // Like CRtTicks::Elapsed with this window's own last tick.
    bool RateLimit(uint32_t a_Interval);

    uint32_t State() const { return m_State; }
    bool Has(uint32_t a_Bits) const { return (m_State & a_Bits) == a_Bits; }
    void SetState(uint32_t a_Bits, bool a_On) { m_State = a_On ? m_State | a_Bits : m_State & ~a_Bits; }
    const RtRect& Rect() const { return m_Rect; }
    void SetRect(const RtRect& a_Rect) { m_Rect = a_Rect; }
    CRtCanvas* Target() const { return m_Target; }
    void SetTarget(CRtCanvas* a_Target) { m_Target = a_Target; }

protected:
    CRtRuntime& m_Runtime;
    uint32_t m_State = kVisible;
    RtRect m_Rect;
    CRtCanvas* m_Target = nullptr;
    CRtWindow* m_Parent = nullptr;
    uint32_t m_Key = 0;
    uint32_t m_LastTick = 0;
};
