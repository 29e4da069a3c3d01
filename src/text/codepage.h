// The one place where text changes its encoding: Windows-1252 inside,
// UTF-16 in the widgets, UTF-8 on the terminal. Unmappable characters become "?".
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

std::u16string windows1252ToUtf16(std::string_view bytes);
std::string utf16ToWindows1252(std::u16string_view text);
std::string windows1252ToUtf8(std::string_view bytes);
std::string utf8ToWindows1252(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
std::u16string utf8ToUtf16(std::string_view text);

}  // namespace tessaro
