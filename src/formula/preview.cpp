#include "formula/preview.h"

#include "formula/codepage.h"

namespace tessaro {

DisplayText formulaPreviewText(std::u16string_view fieldText) {
    return toDisplayText(utf16ToWindows1252(fieldText));
}

}  // namespace tessaro
