// A line prepared from a collection or the level list, waiting in the entry fields for "Enter".
#pragma once

#include <string_view>

#include "formula/notation.h"

namespace tessaro {

struct TessaroState;

// Performator, formula (and its preview) and rule into the fields; the application-line fields
// keep their contents. The focus goes to "Enter", so that one key press enters the line.
void prepareLine(TessaroState& state, std::u16string_view performator, const FormulaText& formula,
                 std::u16string_view rule);

}  // namespace tessaro
