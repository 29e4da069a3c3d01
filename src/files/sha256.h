// SHA-256 (FIPS 180-4), for the fingerprint of an exercise sheet: a submission names the sheet
// it was worked on by this digest of the sheet's content.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// The digest of the bytes as 64 lowercase hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace tessaro
