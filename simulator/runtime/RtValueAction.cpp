/*
 * Changes a raw PLC value by a key's action: the bytes go to host order and out of BCD, are worked
 * on as a 64-bit number, and go back through the same conversions in reverse. The way back also
 * runs when the action is refused, so the caller gets its bytes in PLC form either way.
 */
#include "RtValueAction.h"

#include "RtAddress.h"
#include "RtBytes.h"

#include <algorithm>

namespace {

struct ValueRange {
    int64_t low;
    int64_t high;
};

ValueRange RangeOf(const CRtAddress& a_Address, uint32_t a_Bytes, int32_t a_Limit)
{
    if (a_Address.IsBcd())
        return {0, a_Bytes == 4 ? 99999999 : 9999};
    if (a_Bytes == 4)
        return {INT32_MIN, INT32_MAX};
    // The limit decides the sign: with limit 40000 the word 0xC350 counts as 50000, with limit 100
    // as -15536. ReadValue follows this choice through the range's low end.
    if (a_Limit > INT16_MAX)
        return {0, UINT16_MAX};
    return {INT16_MIN, INT16_MAX};
}

int64_t ReadValue(const RtValueBytes& a_Bytes, uint32_t a_Width, const ValueRange& a_Range)
{
    if (a_Width == 4)
        return int32_t(RtU32At(a_Bytes.data()));
    const uint16_t word = RtU16At(a_Bytes.data());
    return a_Range.low < 0 ? int64_t(int16_t(word)) : int64_t(word);
}

void WriteValue(RtValueBytes& a_Bytes, uint32_t a_Width, int64_t a_Value)
{
    for (uint32_t i = 0; i < a_Width; ++i)
        a_Bytes[i] = uint8_t(uint64_t(a_Value) >> (8 * i));
}

} // namespace

bool ApplyValueAction(RtValueBytes& a_Bytes, const RtValueAction& a_Action, const CRtAddress& a_Address, bool a_Swap)
{
    const uint32_t n = std::min<uint32_t>(a_Address.ByteLength(), uint32_t(a_Bytes.size()));
    a_Address.ToHostOrder(a_Bytes.data(), n, a_Swap);
    a_Address.FromBcd(a_Bytes.data(), n);

    const uint32_t width = n >= 4 ? 4 : 2;
    const int64_t p1 = a_Action.p[0];
    const int64_t limit = a_Action.p[1];
    const ValueRange range = RangeOf(a_Address, width, a_Action.p[1]);
    const int64_t v = ReadValue(a_Bytes, width, range);
    int64_t result = v;
    bool applies = false;
    switch (a_Action.code) {
    case RtValueAction::kToggle:
        a_Bytes[0] ^= 1;
        result = ReadValue(a_Bytes, width, range);
        applies = true;
        break;
    case RtValueAction::kAdd:
    case RtValueAction::kRepeatAdd:
        result = v + p1;
        applies = result <= limit;
        break;
    case RtValueAction::kSubtract:
    case RtValueAction::kRepeatSubtract:
        result = v - p1;
        applies = result >= limit;
        break;
    case RtValueAction::kAddWrap:
    case RtValueAction::kRepeatAddWrap:
        // The limit itself can be reached: with limit 9 and step 1, 8 gives 9 and 9 gives 0.
        result = v + p1 > limit ? 0 : v + p1;
        applies = true;
        break;
    default:
        break;
    }
    // The 64-bit result cannot wrap before this test, so 32767 + 1 in a signed word is refused
    // instead of becoming negative.
    applies = applies && result >= range.low && result <= range.high;
    // A toggle has already changed its bit in a_Bytes, so only the arithmetic results are written
    // here.
    if (applies && a_Action.code != RtValueAction::kToggle)
        WriteValue(a_Bytes, width, result);

    a_Address.ToBcd(a_Bytes.data(), n);
    a_Address.ToHostOrder(a_Bytes.data(), n, a_Swap);
    return applies;
}
