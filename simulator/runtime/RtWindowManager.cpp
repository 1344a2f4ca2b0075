/*
 * Runs the panel's main cycle: a step first serves keys, registers, messages and alarms, then
 * works off the queued screen events, refreshes the shown screen and repaints, so a change found
 * early in a step can reach the LCD in the same step. Screen changes go through the event queue
 * and DoJump, which decides whether the base screen moves too. Dirty rectangles collect until Draw
 * clears those areas and has the screen and the messages painted over them. Start comes first,
 * since Draw does nothing without the canvas it creates.
 */
#include "RtWindowManager.h"

#include "RtHost.h"
#include "RtRuntime.h"

CRtWindowManager::CRtWindowManager(CRtRuntime& a_Runtime) : CRtWindow(a_Runtime) {}

CRtWindowManager::~CRtWindowManager() = default;

void CRtWindowManager::Start(int a_LcdWidth, int a_LcdHeight)
{
    m_Rect = RtRect::FromSize(0, 0, a_LcdWidth, a_LcdHeight);
    // Rows take whole bytes, so 9 dots need 2 bytes; one spare byte follows the last row.
    m_LcdBuffer.assign(size_t((a_LcdWidth + 7) / 8) * size_t(a_LcdHeight) + 1, 0);
    m_Lcd = std::make_unique<CRtCanvas>(a_LcdWidth, a_LcdHeight, m_LcdBuffer.data());
    m_Lcd->Clear();
    m_Runtime.Screen().Attach(RtRect::Empty(), this, 0, 0);
    // The cast to 16 bits stops sign extension: a start screen of -1 would become 65535.
    PostJump(kEventJump, uint32_t(uint16_t(m_Runtime.System().StartScreen())));
}

void CRtWindowManager::Step()
{
    m_Runtime.Keys().Step();
    m_Runtime.System().Poll();
    m_Runtime.Registers().SyncClock(m_Runtime.Host().Now(), m_Runtime.Ticks().Elapsed(kSlotClock, 10));
    m_Runtime.Messages().Step();
    m_Runtime.Alarms().Step();
    m_Runtime.DataTransfer().Step();
    ProcessEvents();
    Refresh();
    m_Runtime.Keypad().Blink();
    Draw();
}

int CRtWindowManager::Refresh() { return m_Runtime.Screen().Refresh(); }

int CRtWindowManager::Draw()
{
    if (!m_Lcd || DirtyCount() == 0)
        return 0;
    for (int n = 0; n < DirtyCount(); ++n)
        m_Lcd->ClearRect(DirtyRect(n));
    m_Runtime.Screen().Paint(*this);
    // The inversion is applied once, over the painted screen but under the messages; with nothing
    // dirty it waits for a later draw.
    if (m_InvertRect.IsValid()) {
        m_Lcd->InvertRect(m_InvertRect);
        m_InvertRect.SetEmpty();
    }
    m_Runtime.Messages().Paint(*this);
    m_Runtime.Host().RequestRepaint();
    // Reset only now, because Paint may still ask for the dirty rectangles; one added while
    // painting is dropped with them.
    m_DirtyCount = 0;
    return 1;
}

void CRtWindowManager::PostJump(uint32_t a_Code, uint32_t a_Value)
{
    // A special screen is not replaced by a plain jump. The target is only remembered, a later one
    // overwriting it, and ProcessEvents posts it again until the special screen is gone.
    if (a_Code == kEventJump && m_Runtime.Screen().IsSpecial()) {
        m_PendingTarget = a_Value;
        return;
    }
    m_Events.push_back({a_Code, a_Value});
}

void CRtWindowManager::ProcessEvents()
{
    // The count is taken once, so an event that DoJump queues again waits for the next call
    // instead of looping here.
    for (size_t n = m_Events.size(); n && !m_Events.empty(); --n) {
        const RtEvent event = m_Events.front();
        m_Events.pop_front();
        switch (event.code) {
        case kEventJump: {
            CRtSystem& system = m_Runtime.System();
            const uint32_t before = m_Runtime.Screen().FrameNumber();
            DoJump(event, kJumpPlain);
            // Jumps made while the saver keeps the backlight off are where
            // the panel wakes up.
            if (system.SaverActive() && !system.BacklightOn() && m_Runtime.Screen().FrameNumber() != before)
                system.SetSaverReturn(m_Runtime.Screen().FrameNumber());
            break;
        }
        case kEventRedraw:
            if (CRtElement* element = m_Runtime.Screen().MatchKey(event))
                element->Invalidate();
            break;
        case kEventGateJump:
            DoJump(event, kJumpGate);
            break;
        case kEventReturnJump:
            DoJump(event, kJumpReturn);
            break;
        default:
            break;
        }
    }
    if (m_PendingTarget != m_BaseScreen)
        PostJump(kEventJump, m_PendingTarget);
}

int CRtWindowManager::DoJump(const RtEvent& a_Event, uint32_t a_Kind)
{
    CRtScreenManager& screen = m_Runtime.Screen();
    m_JumpKind = a_Kind;
    if (a_Event.value == screen.FrameNumber())
        return 1;
    if (screen.Has(kHoldJumps)) {
        m_Events.push_back(a_Event);
        return 0;
    }
    if (!screen.OpenScreen(a_Event.value)) {
        // A target that cannot be opened must not be asked for forever.
        if (a_Kind == kJumpPlain && m_PendingTarget == a_Event.value)
            m_PendingTarget = m_BaseScreen;
        return 1;
    }
    if (a_Kind == kJumpPlain) {
        // Only a plain jump moves the base screen; gate and return jumps leave it, which is what
        // lets ReturnToBase find the way back.
        m_PreviousBase = m_BaseScreen;
        m_BaseScreen = m_PendingTarget = a_Event.value;
    }
    m_FocusMode = false;
    MarkAllDirty();
    m_Runtime.Messages().AfterScreenChange();
    return 1;
}

void CRtWindowManager::JumpToPrevious()
{
    if (int32_t(m_PreviousBase) > 0)
        PostJump(kEventJump, m_PreviousBase);
}

void CRtWindowManager::ReturnToBase()
{
    if (int32_t(m_BaseScreen) > 0)
        PostJump(kEventReturnJump, m_BaseScreen);
}

void CRtWindowManager::SetUserLevel(uint8_t a_Level)
{
    m_UserLevel = a_Level;
    m_Runtime.Registers().SetWord(CRtRegisters::kRegUserLevel, int16_t(a_Level));
}

void CRtWindowManager::AddDirty(const RtRect& a_Rect)
{
    if (m_DirtyCount >= kDirtyLimit)
        return;
    m_DirtyCount = AddDirtyRect(m_Dirty.data(), m_DirtyCount, kDirtyLimit, a_Rect);
    // At the limit the count means the whole LCD, so merging it down would lose that mark.
    if (m_DirtyCount < kDirtyLimit)
        m_DirtyCount = MergeDirtyRects(m_Dirty.data(), m_DirtyCount);
}

void CRtWindowManager::MarkAllDirty() { m_DirtyCount = kDirtyLimit; }

int CRtWindowManager::DirtyCount() const { return m_DirtyCount >= kDirtyLimit ? 1 : m_DirtyCount; }

RtRect CRtWindowManager::DirtyRect(int a_N) const
{
    if (m_DirtyCount >= kDirtyLimit)
        return a_N == 0 ? m_Rect : RtRect::Empty();
    return a_N >= 0 && a_N < m_DirtyCount ? m_Dirty[size_t(a_N)] : RtRect::Empty();
}

void CRtWindowManager::EditNext()
{
    m_Runtime.Keypad().HandleKey({kEventKeyPress, 6});
    CRtScreenManager& screen = m_Runtime.Screen();
    // Skips elements that take no entry and presses the first that does; focus mode ends when the
    // focus cannot move on.
    for (;;) {
        if (!screen.MoveFocus(1)) {
            m_FocusMode = false;
            return;
        }
        CRtElement* element = screen.FocusedElement();
        if (element && element->AcceptsEntry()) {
            element->Press();
            return;
        }
    }
}

bool CRtWindowManager::MoveFocus(int a_Direction) { return m_Runtime.Screen().MoveFocus(a_Direction); }
