#pragma once

#include <cstdint>

// System messages the panel shows in its message box.
enum RtSystemMessage : uint32_t { kMessageDataInvalid = 4, kMessageNoUserData = 5 };

// The set of raised system messages.
class CRtMessages {
public:
    void Raise(uint32_t a_N) { if (a_N < 32) m_Raised |= 1u << a_N; }
    void Clear(uint32_t a_N) { if (a_N < 32) m_Raised &= ~(1u << a_N); }
    bool IsRaised(uint32_t a_N) const { return a_N < 32 && (m_Raised >> a_N) & 1; }

private:
    uint32_t m_Raised = 0;
};
