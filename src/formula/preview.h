// The preview line under the formula field: what the field holds, as the sheet would store
// it, shown with the display glyphs.
#pragma once

#include <string_view>

#include "formula/notation.h"

namespace tessaro {

DisplayText formulaPreviewText(std::u16string_view fieldText);  // via Windows-1252, "?" for others

}  // namespace tessaro
