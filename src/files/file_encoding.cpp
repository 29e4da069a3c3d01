#include "files/file_encoding.h"

#include <algorithm>

#include "files/file_texts.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The file line of a byte, counted as the readers count lines: LF, and CR not followed by LF,
// end a line.
int lineOf(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n')) ++line;
    return line;
}

// The character whose UTF-8 sequence starts at `at` in valid UTF-8.
char32_t characterAt(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::u16string units = utf8ToUtf16(text.substr(at, length));
    if (units.size() == 1) return units[0];
    return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) + (units[1] - 0xDC00);
}

}  // namespace

bool isUtf8FileText(std::string_view bytes) {
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
    // Decoding turns every malformed stretch into U+FFFD, so only valid UTF-8 comes back as
    // the same bytes.
    return beyondAscii && utf16ToUtf8(utf8ToUtf16(bytes)) == bytes;
}

FileReading<std::string> windows1252FileText(std::string_view bytes) {
    if (!isUtf8FileText(bytes)) return {std::string(bytes), {}};
    std::string_view text = bytes;
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    FileReading<std::string> reading{utf8ToWindows1252(text), {}};
    // Every character of the code page comes back as it was; the first one it lacks stood
    // where the two texts part.
    const std::string back = windows1252ToUtf8(reading.content);
    if (back == text) return reading;
    const std::size_t at =
        std::mismatch(back.begin(), back.end(), text.begin(), text.end()).first - back.begin();
    return {{}, file_texts::notInWindows1252(lineOf(text, at), characterAt(text, at))};
}

}  // namespace tessaro
