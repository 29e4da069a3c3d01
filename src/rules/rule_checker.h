// The inference check of the line under check: the block of its rule, then the promotion
// of a correct line to the discharging rule it could have been.
#pragma once

#include "sheet/line_under_check.h"

namespace tessaro {

// A line after line 0, admitted so far: a refused inference leaves `available` false and the
// block's message; a correct line may close a section or be rewritten as SE, NE or PB.
void checkRule(LineUnderCheck& check);

}  // namespace tessaro
