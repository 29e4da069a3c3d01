/*
 * Converts field text to Windows-1252 bytes, then shows those with display glyphs.
 */
#include "formula/preview.h"

#include "text/codepage.h"

namespace tessaro {

DisplayText formulaPreviewText(std::u16string_view fieldText, GlyphSet glyphs) {
    return toDisplayText(utf16ToWindows1252(fieldText), glyphs);
}

}  // namespace tessaro
