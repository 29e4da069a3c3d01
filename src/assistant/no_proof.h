// What the assistant says about a statement it found no proof for.
#pragma once

#include <string>

#include "formula/notation.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// The search for a proof and the search for a countermodel both stopped at their bounds: the
// statement may still be provable.
const std::string& searchGaveUpText();  // Windows-1252

// The row of the truth table or the countermodel that makes the statement false, or, when
// neither is found, that the search gave up (Windows-1252). The countermodel search runs here,
// so call it only once the proof search has failed.
// A valid propositional statement is never left open: its proof did not fit the sheet, or the
// search reached its time bound.
std::string noProofText(const FormulaText& statement);
// The same for the sheet the search began from (line 0 the statement): whether the proof by
// the truth table fits is judged on it.
std::string noProofText(const ProofSheet& sheet);

const std::string& validButTooLongText();   // Windows-1252
const std::string& validButTimedOutText();  // Windows-1252

}  // namespace tessaro
