#pragma once

#include <cstdint>

// Fixed-width names of the class library's integer types. LONG is 32 bits, as
// the stored files hold it, whatever the width of the host's long.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using BOOL = std::int32_t;
