// The rule blocks of the connectives that close no assumption. Each runs its tests in order
// and refuses the line with the message of the first that fails; a passing block writes nothing.
#pragma once

#include "rules/rule_context.h"

namespace tessaro {

void checkW(RuleContext& context);   // Wiederholung: A holds the same formula
void checkAE(RuleContext& context);  // Adjunktor-Einführung: A holds one of the Adjunkte
void checkAB(RuleContext& context);  // Adjunktor-Beseitigung: an Adjunktion and two Subjunktionen
void checkKE(RuleContext& context);  // Konjunktor-Einführung: A and B hold the Konjunkte
void checkKB(RuleContext& context);  // Konjunktor-Beseitigung: one Konjunkt of A
void checkSB(RuleContext& context);  // Subjunktor-Beseitigung: modus ponens from A and B
void checkBB(RuleContext& context);  // Bisubjunktor-Beseitigung: one side from the other
void checkBE(RuleContext& context);  // Bisubjunktor-Einführung: from two converse Subjunktionen
void checkNB(RuleContext& context);  // Negator-Beseitigung: double negation of A

}  // namespace tessaro
