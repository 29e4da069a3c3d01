// The inference check of the line under entry: the block of its rule, then the promotion
// of a correct line to the discharging rule it could have been.
#pragma once

#include "sheet/proof_sheet.h"

namespace tessaro {

// Row lineCount (1 to 98), admitted so far: a refused inference leaves `available` false and
// the block's message; a correct line may close a section or be rewritten as SE, NE or PB.
void checkRule(ProofSheet& sheet);

}  // namespace tessaro
