/*
 * Lets UTF-16 texts use the UTF-8 JSON escaping by converting them first.
 */
#include "web/json_text.h"

#include "text/codepage.h"

namespace tessaro {

std::string jsonString(std::u16string_view text) { return jsonString(utf16ToUtf8(text)); }

}  // namespace tessaro
