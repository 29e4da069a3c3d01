/*
 * Converts text between Windows-1252 bytes, UTF-16 and UTF-8, by way of code points. Bytes 0x80 to
 * 0x9F go through the shared table, and each other byte is the code point of the same value.
 * Unmappable characters, lone surrogates and malformed UTF-8 become "?" in Windows-1252 and U+FFFD
 * in UTF-8 or UTF-16.
 */
#include "text/codepage.h"

#include <array>

#include "text/windows1252_table.h"

namespace tessaro {
namespace {

char16_t byteToCharacter(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return Windows1252High[b - 0x80];
    return b;
}

// Searches the table backwards. A code point outside the identity ranges and absent from the table
// becomes '?', and so does U+FFFD.
char characterToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Windows1252High.size(); ++i)
        if (Windows1252High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// Encodes one code point in one to four bytes. For example, U+00E4 takes the second branch: C0|3
// and 80|24 give C3 A4.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes UTF-8 strictly: overlong forms, surrogates and values beyond U+10FFFF are
// malformed, and each malformed stretch (the longest start of a valid sequence, or a single
// byte) gives one U+FFFD, so what follows it is read as it stands.
template <typename Sink>
void decodeUtf8(std::string_view text, Sink sink) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            sink(lead);
            continue;
        }
        int following = 0;
        char32_t c = 0;
        // Narrowed only for the first continuation byte, then reset in the loop. E0 needs A0..BF
        // (no overlong form), ED 80..9F (no surrogates), F0 90..BF, and F4 80..8F (nothing past
        // U+10FFFF).
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the next byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            c = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            c = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // C0, C1, F5 to FF and a stray continuation byte each give one U+FFFD on their own.
            sink(U'\uFFFD');
            continue;
        }
        for (; following > 0; --following, ++i) {
            if (i == text.size()) break;
            const unsigned char next = static_cast<unsigned char>(text[i]);
            // A failing byte is not consumed, so it is read again as a lead: E2 82 41 gives
            // U+FFFD, then "A".
            if (next < low || next > high) break;
            c = (c << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        // following is zero only if every continuation byte arrived. A cut-off sequence gives one
        // U+FFFD, also at the end of the text.
        sink(following == 0 ? c : U'\uFFFD');
    }
}

}  // namespace

std::u16string windows1252ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char b : bytes) text += byteToCharacter(static_cast<unsigned char>(b));
    return text;
}

std::string utf16ToWindows1252(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        bool highSurrogate = c >= 0xD800 && c <= 0xDBFF;
        // A high surrogate followed by a low one is consumed as a pair, so the pair gives one "?"
        // instead of two.
        if (highSurrogate && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;  // one character outside the code page, one substitute
        bytes += characterToByte(c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
    }
    return bytes;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) appendUtf8(out, byteToCharacter(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    decodeUtf8(text, [&](char32_t c) { bytes += characterToByte(c); });
    return bytes;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // For example, D83D DE00: 0x3D << 10 is 0xF400, and adding 0x200 and 0x10000 gives
            // U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    decodeUtf8(text, [&](char32_t c) {
        // Above U+FFFF a code point splits into a surrogate pair, the inverse of utf16ToUtf8:
        // U+1F600 gives D83D DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    });
    return out;
}

}  // namespace tessaro
