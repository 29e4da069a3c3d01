// Lines the search entered that nothing needs: a line is needed when it is the last one, or
// a needed line cites it (NE also needs the partner that closes its contradiction).
#pragma once

#include <vector>

#include "assistant/prover.h"
#include "assistant/work_sheet.h"

namespace tessaro::assistant {

// The lines from the sheet's first new line on as steps: all of them, or only the needed ones
// with their citations renumbered.
std::vector<ProofStep> stepsOf(const WorkSheet& sheet, bool onlyNeeded);

}  // namespace tessaro::assistant
