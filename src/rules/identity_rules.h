// The rule blocks of identity and the textual substitution test they rest on.
#pragma once

#include "rules/rule_context.h"

namespace tessaro {

void checkIE(RuleContext& context);  // Identitätseinführung: a term equals itself
void checkIB(RuleContext& context);  // Identitätsbeseitigung: substitution along (L=R)

// Whether conclusion arises from premise by replacing some occurrences of left by right.
bool substituteIdentity(const FormulaText& right, const FormulaText& left,
                        const FormulaText& premise, const FormulaText& conclusion, char sign);

}  // namespace tessaro
