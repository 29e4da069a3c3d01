// The rules that close the last open assumption, and the stage that turns a correct line
// into the discharging rule it could have been.
#pragma once

#include "rules/rule_context.h"

namespace tessaro {

void checkSE(RuleContext& context);  // Subjunktor-Einführung: section A to B, B the last line
void checkNE(RuleContext& context);  // Negator-Einführung: a contradiction in A to B closes A on

// After the blocks: a correct line (not SE, NE, PB, AR or Anz) that closes the section of the
// last open assumption becomes SE or NE, then PB is tried; the entered rule goes into a hint.
void promoteToDischargingRule(RuleContext& context);

}  // namespace tessaro
