// One step of applying a schema to concrete formulas: a sentence letter replaced throughout.
#pragma once

#include <optional>
#include <string_view>

#include "formula/notation.h"

namespace tessaro {

// The working formula with every occurrence of letter replaced by concrete, left to right,
// inserted text not searched again (substituteAll). Nothing when the instance would be longer
// than MaxFormulaBytes: letter by letter an instance can grow by a factor each time, and
// beyond that bound it could no longer be shown, saved and loaded again. An empty letter
// occurs nowhere and leaves the working formula as it is.
std::optional<FormulaText> instantiateLetter(const FormulaText& working, std::string_view letter,
                                             const FormulaText& concrete);

}  // namespace tessaro
