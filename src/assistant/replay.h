// The final test of a continuation: its lines entered on a copy of the sheet through the
// line check, each admitted as it stands, the last one completing the proof.
#pragma once

#include <vector>

#include "assistant/prover.h"

namespace tessaro::assistant {

// Enters the steps on the sheet, each as the line entry command stores an admitted line; true
// when every step is admitted unchanged and the last completes the proof. A refused step
// stays out, and the steps after it are not entered.
bool enterSteps(ProofSheet& sheet, const std::vector<ProofStep>& steps);

bool stepsCompleteProof(const ProofSheet& sheet, const std::vector<ProofStep>& steps);  // on a copy

}  // namespace tessaro::assistant
