// Bytes 0x80 to 0x9F of Windows-1252, the only part of the code page that differs from
// Latin-1. The five unassigned bytes keep their own code point, as Windows maps them, so every
// byte survives a round trip. Read at compile time by the literals and at run time by the
// conversions.
#pragma once

#include <array>

namespace tessaro {

inline constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace tessaro
