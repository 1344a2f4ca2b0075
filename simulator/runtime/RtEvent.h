#pragma once

#include <cstdint>

// Screen event codes; key events use the codes below 256.
enum RtEventCode : uint32_t {
    kEventNone = 0,
    kEventKeyPress = 1,
    kEventKeyRelease = 2,
    kEventJump = 256,
    kEventRedraw = 257,
    kEventGateJump = 258,
    kEventReturnJump = 259,
};

// A queued event: a key event carries the key code as its value, a jump the
// frame number, a redraw the element's record offset.
struct RtEvent {
    uint32_t code = kEventNone;
    uint32_t value = 0;

    bool IsKey() const { return code >= 1 && code <= 128; }
};
