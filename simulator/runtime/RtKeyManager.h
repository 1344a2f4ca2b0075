#pragma once

#include "RtEvent.h"

#include <cstdint>
#include <deque>
#include <vector>

class CRtRuntime;

// Turns the panel's key word into key events. Every change of the word is
// queued by the window and one change is taken per step, so a press shorter
// than one step still acts, and each key of a change gives its own event.
class CRtKeyManager {
public:
    explicit CRtKeyManager(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

    // Called by the window whenever the word of held keys changes.
    void SetKeyBits(uint32_t a_Bits);
    uint32_t KeyBits() const { return m_Current; }
    void AddWheel(int a_Step) { m_Wheel += a_Step; }

    // The events of the oldest queued change of the key word.
    std::vector<RtEvent> Poll();
    void Handle(const RtEvent& a_Event);
    void Step();

private:
    void PressAction(uint32_t a_Key);

    CRtRuntime& m_Runtime;
    std::deque<uint32_t> m_Changes;
    uint32_t m_Current = 0;
    uint32_t m_Last = 0;
    int m_Wheel = 0;
};
