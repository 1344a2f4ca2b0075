#pragma once

#include <ctime>

// The panel's clock as the registers see it: an offset from the host clock,
// so writing the clock registers never touches the host's own clock.
class CRtPanelClock {
public:
    // Local time of the panel for the host time a_Now.
    std::tm Get(std::time_t a_Now) const;
    // False (and nothing changes) when a field is out of range.
    bool Set(const std::tm& a_Panel, std::time_t a_Now);

private:
    std::time_t m_Offset = 0;
};
