// The preview line under the formula field: what the field holds, as the sheet would store
// it, shown with the display glyphs.
#pragma once

#include <string_view>

#include "formula/notation.h"

namespace tessaro {

// Via Windows-1252, "?" for the characters it lacks, then in the glyphs of the set.
DisplayText formulaPreviewText(std::u16string_view fieldText, GlyphSet glyphs = GlyphSet::Classic);

}  // namespace tessaro
