/*
 * Loads an element's rectangle, variables and lists from its image record, fetches values through
 * the ports and paints the result to the LCD. Load reads through the image's moving cursor, so
 * head, variables and lists must be taken in that order. Refresh stores new values and invalidates
 * the element; Paint later composes it on a temporary canvas, which Draw and DrawFocusMark reach
 * through m_Target.
 */
#include "RtElement.h"

#include "RtCanvas.h"
#include "RtImage.h"
#include "RtImageRecords.h"
#include "RtRuntime.h"
#include "RtVariable.h"

#include <cstring>

CRtElement::CRtElement(CRtRuntime& a_Runtime) : CRtWindow(a_Runtime) {}

CRtElement::~CRtElement() = default;

void CRtElement::Reset()
{
    for (auto& variable : m_Variables)
        variable.reset();
    m_VariableMask = 0;
    m_ListMaskOffset = 0;
    m_Lists.fill(0);
    m_State = kVisible;
    m_Rect.SetEmpty();
    m_Target = nullptr;
    m_Key = 0;
    m_LastTick = 0;
}

int CRtElement::Load(uint32_t a_RecordOffset)
{
    if (!a_RecordOffset)
        return 0;
    CRtImage& image = m_Runtime.Image();
    image.Seek(a_RecordOffset, 0);
    uint8_t head[8] = {};
    image.Read(head, sizeof head);
    // A rectangle that is already valid wins over the record's; Reset empties it so that a reused
    // element can take the next one.
    if (!m_Rect.IsValid())
        m_Rect = {head[0], head[1], head[2], head[3]};
    m_VariableMask = uint16_t(head[6] | head[7] << 8);
    LoadVariables(head[4]);
    LoadLists();
    return 1;
}

void CRtElement::LoadVariables(uint32_t a_Count)
{
    if (a_Count != 1 && a_Count != 2)
        return;
    CRtImage& image = m_Runtime.Image();
    const uint8_t* records[2] = {};
    // Fetch every counted record before assigning any, so a short one does not shift which record
    // the next variable gets.
    for (uint32_t n = 0; n < a_Count; ++n) {
        records[n] = image.NextRecord();
        if (records[n] && records[n][0] * 4u < CRtAddress::kSize)
            records[n] = nullptr; // too short for an address record
    }
    // Records go to the set mask bits in order, not to equal indexes: mask 2 with one record fills
    // variable 1 and leaves variable 0 empty.
    uint32_t next = 0;
    for (int i = 0; i < 2; ++i) {
        if (!(m_VariableMask & (1u << i)) || next >= a_Count)
            continue;
        const uint8_t* record = records[next++];
        if (!record)
            continue;
        m_Variables[size_t(i)] = std::make_unique<CRtVariable>(CRtAddress(record));
    }
    // Bit 0 decides for both variables; with mask 2, variable 1 exists but is not registered for
    // polling here.
    if (m_VariableMask & 1)
        for (auto& variable : m_Variables)
            if (variable)
                m_Runtime.Port(variable->Address().Port()).Register(*variable, kReadPoll);
}

void CRtElement::LoadLists()
{
    CRtImage& image = m_Runtime.Image();
    m_ListMaskOffset = image.Cursor();
    uint32_t mask = 0;
    image.Read(&mask, 4);
    // Only lists whose bit is set occupy a word: mask 5 reads two words, into lists 0 and 2.
    for (int bit = 0; bit < 3; ++bit)
        if (mask & (1u << bit))
            image.Read(&m_Lists[size_t(bit)], 4);
}

uint32_t CRtElement::BitmapOfState(int32_t a_State) const
{
    return m_Runtime.Image().GetListEntry(m_Lists[0], uint32_t(a_State));
}

uint32_t CRtElement::TextOfState(int32_t a_State) const
{
    return m_Runtime.Image().GetListEntry(m_Lists[2], uint32_t(a_State));
}

// Returns 1 only when variable 0 changed; a change in variable 1 alone returns 0.
int CRtElement::Refresh()
{
    if (!m_Variables[0] && !m_Variables[1]) {
        BlinkFocus();
        return 0;
    }
    // Taken before the reads, because ReadValue may change the status that IsValid looks at.
    const bool wasValid = IsValid();
    bool anythingRead = false;
    for (auto& variable : m_Variables) {
        if (!variable)
            continue;
        variable->ClearChanged();
        uint8_t bytes[256] = {};
        // A variable longer than the local buffer is skipped and keeps its old value.
        if (variable->Address().ByteLength() > sizeof bytes)
            continue;
        const uint32_t n = m_Runtime.Port(variable->Address().Port()).ReadValue(*variable, bytes, kReadPoll);
        if (n) {
            variable->Store(bytes, n);
            anythingRead = true;
        }
    }
    // Paint draws nothing while the element is invalid, so becoming valid needs a repaint even if
    // the value is the same.
    if (anythingRead && !wasValid && IsValid())
        Invalidate();
    if (m_Variables[0] && m_Variables[0]->IsChanged()) {
        Invalidate();
        BlinkFocus();
        return 1;
    }
    BlinkFocus();
    return 0;
}

int32_t CRtElement::StateIndex()
{
    if (!m_Variables[0] && !m_Variables[1])
        return 0;
    // Variable 1 cannot stand in for a missing variable 0; the state is then -1.
    if (!m_Variables[0] || !m_Variables[0]->HasValue())
        return -1;
    return int32_t(m_Variables[0]->Value());
}

bool CRtElement::IsValid() const
{
    // Elements without variables have no status to wait for and can paint at once.
    if (!m_Variables[0] && !m_Variables[1])
        return true;
    return m_Variables[0] && m_Variables[0]->Status() == kStatusOk;
}

int CRtElement::Draw()
{
    if (!m_Target)
        return 0;
    const int32_t state = StateIndex();
    const CRtImage& image = m_Runtime.Image();
    CRtImageBitmap::At(image, BitmapOfState(state)).Draw(*m_Target, {0, 0}, Has(kBitmapInverted));
    const CRtImageText text = CRtImageText::At(image, TextOfState(state));
    if (!text.IsValid())
        return 0;
    return text.Draw(*m_Target, {0, 0}, Has(kTextInverted), nullptr);
}

void CRtElement::Paint(CRtWindowManager& a_Manager)
{
    if (!Has(kVisible) || !IsValid())
        return;
    const RtRect visible = VisibleRect();
    const RtRect screen = ScreenRect();
    std::unique_ptr<CRtCanvas> canvas;
    for (int n = 0; n < a_Manager.DirtyCount(); ++n) {
        const RtRect part = a_Manager.DirtyRect(n).Intersect(visible);
        if (!part.IsValid())
            continue;
        // Drawn at the first dirty rectangle that overlaps, then reused for the others, so an
        // untouched element costs no drawing.
        if (!canvas) {
            canvas = std::make_unique<CRtCanvas>(m_Rect.Width(), m_Rect.Height());
            canvas->Clear();
            m_Target = canvas.get();
            Draw();
            if (Has(kFocused))
                DrawFocusMark();
            // The canvas dies with this call, so the pointer must not outlive it.
            m_Target = nullptr;
        }
        // Canvas coordinates start at the element's corner: a part at (30, 12) of an element at
        // (20, 10) is copied from (10, 2).
        CRtCanvas::CopyRegion(*canvas, a_Manager.Lcd(), part.TopLeft() - screen.TopLeft(), part.TopLeft(),
                              part.Width(), part.Height(), Has(kCopyOr) ? 1 : 0);
    }
}

void CRtElement::BlinkFocus()
{
    if (!Has(kFocused) || m_Runtime.System().FocusStyle() != 1)
        return;
    CRtWindowManager& manager = m_Runtime.WindowManager();
    // Asked last, so only a focused element in style 1 consults the rate limit. The phase itself
    // is kept in the window manager.
    if (!manager.RateLimit(6))
        return;
    manager.SetState(kBlinkPhase, !manager.Has(kBlinkPhase));
    Invalidate();
}

void CRtElement::DrawFocusMark()
{
    if (!m_Target)
        return;
    const uint32_t style = m_Runtime.System().FocusStyle();
    // Inverts what Draw has already put on the canvas, so the mark must come after it.
    if (style == 0)
        m_Target->InvertRect(m_Target->Bounds());
    else if (style == 1 && !m_Runtime.WindowManager().Has(kBlinkPhase))
        m_Target->DrawFrame(m_Target->Bounds(), true, 1);
}

CRtElement* CRtElement::MatchKey(const RtEvent& a_Event)
{
    if (a_Event.code == kEventRedraw && a_Event.value == m_Key)
        return this;
    if (a_Event.IsKey() && a_Event.value == 7 && Has(kFocused))
        return this;
    return nullptr;
}

CRtElement* CRtElement::HitTest(const RtRect& a_Rect) { return m_Rect.Contains(a_Rect) ? this : nullptr; }
