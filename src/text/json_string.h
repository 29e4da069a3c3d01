// Text as a JSON string literal, for the machine-readable output of the command line and the
// window state the browser page reads.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// Quoted and escaped: quote and backslash behind a backslash, control characters as \u00XX;
// every other byte as it is (the text is UTF-8).
std::string jsonString(std::string_view utf8);

}  // namespace tessaro
