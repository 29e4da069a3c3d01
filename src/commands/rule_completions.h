// The rules the rule field offers while the student types: each rule's code with its German
// name ("KB – Konjunktorbeseitigung"), in the order of the rule table. Choosing one puts only
// the code into the field, and the typed text is matched against the code.
#pragma once

#include <vector>

#include "window/control_model.h"

namespace tessaro {

std::vector<Completion> ruleCompletions();

}  // namespace tessaro
