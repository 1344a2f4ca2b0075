#pragma once

#include <array>
#include <cstdint>

class CRtAddress;

// A change of a word or bit that depends on its present value: the action
// code of a function key and its four parameters.
struct RtValueAction {
    enum Code : uint32_t {
        kToggle = 18,
        kAdd = 33,
        kSubtract = 34,
        kRepeatAdd = 35,
        kRepeatSubtract = 36,
        kAddWrap = 39,
        kRepeatAddWrap = 40,
    };

    uint32_t code = 0;
    std::array<int32_t, 4> p{};
};

// The value bytes of a variable, zero-filled to 8 so that a short bit buffer
// is never read past its end.
using RtValueBytes = std::array<uint8_t, 8>;

// Applies the action to a value as the PLC holds it (byte order and BCD of
// a_Address, a_Swap the 16-bit halves of 32-bit words) and gives whether the
// value changed. The value is computed in 64 bits; a 16-bit word counts as
// unsigned when the action's limit lies above the signed range, else as
// signed. A result that the variable cannot hold (its width, sign or BCD
// digits) is not applied.
bool ApplyValueAction(RtValueBytes& a_Bytes, const RtValueAction& a_Action, const CRtAddress& a_Address, bool a_Swap);
