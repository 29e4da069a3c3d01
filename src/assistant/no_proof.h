// What the assistant says about a statement it found no proof for.
#pragma once

#include <string>

#include "formula/notation.h"

namespace tessaro {

// The search for a proof and the search for a countermodel both stopped at their bounds: the
// statement may still be provable.
const std::string& searchGaveUpText();  // Windows-1252

// The row of the truth table or the countermodel that makes the statement false, or, when
// neither is found, that the search gave up (Windows-1252). The countermodel search runs here,
// so call it only once the proof search has failed.
std::string noProofText(const FormulaText& statement);

}  // namespace tessaro
