// The rules the rule field offers while the student types: each rule's code with its German
// name ("KB – Konjunktorbeseitigung"), in the order of the rule table. A front end matches the
// typed text against the code, the text before the first blank, and puts only the code into
// the field when a rule is chosen.
#pragma once

#include <string>
#include <vector>

namespace tessaro {

std::vector<std::u16string> ruleCompletions();

}  // namespace tessaro
