// German texts are written in the source as UTF-8 and stored as Windows-1252 bytes:
// "Wäre"_w1252 is the four bytes 57 E4 72 65. The conversion runs at compile time, and a
// character outside the code page does not compile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/windows1252_table.h"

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
        for (unsigned i = 0; i < Windows1252High.size(); ++i)
            if (Windows1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
        throw "character outside Windows-1252";
    }
};

template <Windows1252Literal L>
const std::string& operator""_w1252() {
    static const std::string text(L.bytes, L.length);
    return text;
}

}  // namespace tessaro
