#include "web/json_text.h"

#include <cstdio>

#include "formula/codepage.h"

namespace tessaro {

std::string jsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\n': json += "\\n"; break;
            case '\r': json += "\\r"; break;
            case '\t': json += "\\t"; break;
            default:
                if (byte < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                    json += escape;
                } else {
                    json += c;
                }
        }
    }
    return json + "\"";
}

std::string jsonString(std::u16string_view text) { return jsonString(utf16ToUtf8(text)); }

}  // namespace tessaro
