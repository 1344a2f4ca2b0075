#pragma once

#include "RtList.h"

#include <cstdint>

class CRtElement;
class CRtRuntime;

// One element of the current screen: its type, focus and redraw bits and the
// image offset of its record, packed into one word, plus the nodes through
// which the screen lists it.
class CRtElementEntry {
public:
    static constexpr uint32_t kMaxRecordOffset = 1u << 20;

    CRtElementEntry(uint8_t a_Type, uint32_t a_RecordOffset);

    uint8_t Type() const { return uint8_t(m_Word & 0x0F); }
    uint32_t RecordOffset() const { return m_Word >> 12; }
    bool IsFocused() const { return m_Word & kFocusBit; }
    void RequestRedraw() { m_Word |= kRedrawBit; }

    // The cached element of this entry, or a new one from the factory.
    CRtElement* GetElement(CRtRuntime& a_Runtime);
    CRtElement* CreateElement(CRtRuntime& a_Runtime);

    CRtListNode m_ElementNode{this};
    CRtListNode m_FocusNode{this};

private:
    static constexpr uint32_t kFocusBit = 1u << 4;
    static constexpr uint32_t kRedrawBit = 1u << 5;

    uint32_t m_Word;
};
