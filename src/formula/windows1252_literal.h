// German texts are written in the source as UTF-8 and stored as Windows-1252 bytes:
// "Wäre"_w1252 is the four bytes 57 E4 72 65. The conversion runs at compile time, and a
// character outside the code page does not compile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

template <std::size_t N>
struct Windows1252Literal {
    char bytes[N]{};
    std::size_t length = 0;

    consteval Windows1252Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N;) {
            unsigned char b = static_cast<unsigned char>(utf8[i]);
            char32_t c = 0;
            if (b < 0x80) {
                c = b;
                i += 1;
            } else if ((b >> 5) == 0x6 && i + 2 < N) {
                c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
                i += 2;
            } else if ((b >> 4) == 0xE && i + 3 < N) {
                c = ((b & 0x0F) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                    (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
                i += 3;
            } else {
                throw "not UTF-8";
            }
            bytes[length++] = static_cast<char>(toByte(c));
        }
    }

    static consteval unsigned char toByte(char32_t c) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
        constexpr char32_t high[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        for (unsigned i = 0; i < 32; ++i)
            if (high[i] == c) return static_cast<unsigned char>(0x80 + i);
        throw "character outside Windows-1252";
    }
};

template <Windows1252Literal L>
const std::string& operator""_w1252() {
    static const std::string text(L.bytes, L.length);
    return text;
}

}  // namespace tessaro
