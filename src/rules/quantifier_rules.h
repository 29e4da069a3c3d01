// The rule blocks of the two quantifiers and the PB step of the promotion stage.
#pragma once

#include <string>

#include "rules/rule_context.h"

namespace tessaro {

void checkUB(RuleContext& context);  // Universalquantor-Beseitigung: an instance of the scope
void checkUE(RuleContext& context);  // Universalquantor-Einführung: over a fresh parameter
void checkPE(RuleContext& context);  // Partikularquantor-Einführung: over a parameter
void checkPB(RuleContext& context);  // Partikularquantor-Beseitigung: closes the Ersatzannahme

// A correct line that repeats the last one under an Ersatzannahme right after an available
// particular quantification becomes PB; true when it was rewritten, otherwise nothing changed.
bool promoteToPB(RuleContext& context, const std::string& enteredRule);

}  // namespace tessaro
