/*
 * Turns a packed screen entry into a live element, looked up in the cache by record offset or else
 * created, and passes the entry's focus and redraw bits on to it. Shared elements stay out of the
 * cache.
 */
#include "RtElementEntry.h"

#include "RtElement.h"
#include "RtRuntime.h"

// The type takes the low 4 bits and the offset the top 20: type 3 at 0x1234 gives 0x01234003.
CRtElementEntry::CRtElementEntry(uint8_t a_Type, uint32_t a_RecordOffset)
    : m_Word((a_Type & 0x0Fu) | (a_RecordOffset % kMaxRecordOffset) << 12)
{
}

CRtElement* CRtElementEntry::CreateElement(CRtRuntime& a_Runtime)
{
    bool shared = false;
    CRtElement* element = a_Runtime.Factory().Create(Type(), shared);
    if (!element)
        return nullptr;
    CRtScreenManager& screen = a_Runtime.Screen();
    element->Attach(RtRect::Empty(), &screen, RecordOffset(), 0);
    if (shared) {
        if (screen.Has(CRtWindow::kOpening))
            element->Invalidate();
        return element;
    }
    element->Invalidate();
    a_Runtime.ElementCache().Add(element);
    return element;
}

CRtElement* CRtElementEntry::GetElement(CRtRuntime& a_Runtime)
{
    CRtElement* element = static_cast<CRtElement*>(a_Runtime.ElementCache().Find(RecordOffset()));
    if (!element)
        element = CreateElement(a_Runtime);
    if (!element)
        return nullptr;
    const bool focused = a_Runtime.Screen().FocusNode() == &m_FocusNode;
    if (focused != IsFocused()) {
        // The states are known to differ, so flipping the bit makes them equal.
        m_Word ^= kFocusBit;
        element->Invalidate();
    }
    element->SetState(CRtWindow::kFocused, IsFocused());
    if (m_Word & kRedrawBit) {
        element->Invalidate();
        m_Word &= ~kRedrawBit;
    }
    return element;
}
