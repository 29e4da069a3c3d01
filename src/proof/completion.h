// When a proof is finished.
#pragma once

#include <string>

#include "sheet/line_under_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// Line 0 states what is to be proven ("Es-gilt"): the sheet holds a proof, not a derivation.
bool holdsStatement(const ProofSheet& sheet);

// The line under check repeats the statement of a proof ("Es-gilt") with no assumption open.
bool completesProof(const LineUnderCheck& check);

// The last entered line of the sheet did so: the proof on the sheet is finished.
bool isProofComplete(const ProofSheet& sheet);

// The message of a line that finishes a proof.
const std::string& congratulation();

}  // namespace tessaro
