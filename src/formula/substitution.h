// Replacing a part of a formula text wherever it stands.
#pragma once

#include <string_view>

#include "formula/notation.h"

namespace tessaro {

// Every occurrence of pattern in subject, left to right; inserted text is not searched again.
// An empty pattern occurs nowhere.
FormulaText substituteAll(const FormulaText& subject, std::string_view pattern,
                          const FormulaText& replacement);

}  // namespace tessaro
