/*
 * Declares the root window: its rectangle is the LCD, and the screen is attached to it as a child.
 * Jumps and dirty rectangles are only recorded when they are handed in, and take effect when Step
 * processes the events and draws.
 */
#pragma once

#include "RtCanvas.h"
#include "RtEvent.h"
#include "RtWindow.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CRtScreenManager;

// Owns the LCD canvas, queues screen events, keeps the base screen and the
// user level and repaints what changed.
class CRtWindowManager : public CRtWindow {
public:
    // Reaching this count stands for the whole LCD, so at most 7 separate rectangles are kept.
    static constexpr int kDirtyLimit = 8;
    enum JumpKind : uint32_t { kJumpPlain = 0, kJumpGate = 1, kJumpReturn = 2 };

    explicit CRtWindowManager(CRtRuntime& a_Runtime);
    ~CRtWindowManager() override;

    void Start(int a_LcdWidth, int a_LcdHeight);
    void Step();
    int Refresh() override;
    int Draw() override;
    void Invalidate() override { MarkAllDirty(); }

    void PostJump(uint32_t a_Code, uint32_t a_Value);
    void ProcessEvents();
    void JumpToPrevious();
    void ReturnToBase();
    void SetUserLevel(uint8_t a_Level);
    void AddDirty(const RtRect& a_Rect);
    void MarkAllDirty();
    void SetInvertRect(const RtRect& a_Rect) { m_InvertRect = a_Rect; }
    void EditNext();
    bool MoveFocus(int a_Direction);

    int DirtyCount() const;
    RtRect DirtyRect(int a_N) const;
    // Valid only once Start has created the canvas, which IsStarted tells.
    CRtCanvas& Lcd() { return *m_Lcd; }
    const CRtCanvas& Lcd() const { return *m_Lcd; }
    bool IsStarted() const { return m_Lcd != nullptr; }

    uint32_t JumpKindOfLast() const { return m_JumpKind; }
    bool FocusMode() const { return m_FocusMode; }
    void SetFocusMode(bool a_On) { m_FocusMode = a_On; }
    uint8_t UserLevel() const { return m_UserLevel; }
    uint32_t BaseScreen() const { return m_BaseScreen; }
    uint32_t PreviousBaseScreen() const { return m_PreviousBase; }
    uint32_t PendingTarget() const { return m_PendingTarget; }
    size_t QueuedEvents() const { return m_Events.size(); }

private:
    // 1 when the event is done with, 0 when it was queued again.
    int DoJump(const RtEvent& a_Event, uint32_t a_Kind);

    // Declared before m_Lcd, which draws into this memory, so that the canvas is destroyed first.
    std::vector<uint8_t> m_LcdBuffer;
    std::unique_ptr<CRtCanvas> m_Lcd;
    uint32_t m_JumpKind = kJumpPlain;
    bool m_FocusMode = false;
    uint8_t m_UserLevel = 0;
    std::array<RtRect, kDirtyLimit> m_Dirty{};
    int m_DirtyCount = 0;
    std::deque<RtEvent> m_Events;
    uint32_t m_PreviousBase = 0;
    // The screen last opened by a plain jump, 0 before the first.
    uint32_t m_BaseScreen = 0;
    // Equal to m_BaseScreen unless a plain jump is held back; a difference makes ProcessEvents
    // post it again.
    uint32_t m_PendingTarget = 0;
    RtRect m_InvertRect;
};
