// Whether a formula comes from a proposition schema by putting formulas in for its sentence
// letters.
#pragma once

#include "formula/notation.h"

namespace tessaro {

// The formula is the schema with a formula put in for each of its sentence letters A, B, C and
// D, the same formula for every occurrence of a letter (different letters may get the same
// formula). The schema itself is an instance of itself. A schema that is not a well-formed
// proposition schema has no instances, and a formula that is not well formed is none.
bool isInstanceOfSchema(const FormulaText& formula, const FormulaText& schema);

}  // namespace tessaro
