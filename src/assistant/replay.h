// The final test of a continuation: its lines entered on a copy of the sheet through the
// admission checks, each admitted as it stands, the last one completing the proof.
#pragma once

#include <vector>

#include "assistant/prover.h"

namespace tessaro::assistant {

bool completesProof(const ProofSheet& sheet, const std::vector<ProofStep>& steps);

}  // namespace tessaro::assistant
