// Texts for the page, as JSON: the page reads the window's state in one piece after every
// event.
#pragma once

#include <string>
#include <string_view>

#include "text/json_string.h"

namespace tessaro {

// A JSON string literal, quotes included, of a UTF-16 text (UTF-8 in the result).
std::string jsonString(std::u16string_view text);

}  // namespace tessaro
