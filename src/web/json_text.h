// Texts for the page, as JSON: the page reads the window's state in one piece after every
// event.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// A JSON string literal, quotes included, of a UTF-16 text (UTF-8 in the result).
std::string jsonString(std::u16string_view text);
// The same for a text that is UTF-8 already (ASCII job texts, UTF-8 documents).
std::string jsonString(std::string_view utf8);

}  // namespace tessaro
