#include "proof/statement_line.h"

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/windows1252_literal.h"
#include "proof/admission.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

bool statesSelfIdentity(const FormulaText& f) {
    const int p = mainSignPosition(f);
    if (p == NoMainSign || p < 0 || p >= static_cast<int>(f.size()) || f[p] != '=') return false;
    return componentOf(f, p, Right) == componentOf(f, p, Left);
}

}  // namespace

StatementOutcome treatStatementLine(ProofLine& line) {
    StatementOutcome outcome;
    const FormulaText& f = line.formula;
    if (!checkFirstLine(line)) return outcome;
    if (!isEnterableFormula(f)) {
        refuseLine(line, "Keine korrekte Formel");
        return outcome;
    }
    const FormulaText free = freeVariables(f);
    if (!free.empty()) {
        addFault(line, " Keine geschlossene Formel. Ungebundene Variablen: " + free);
        return outcome;
    }
    if (line.performator == performators::EsGilt) {
        if (!isPropositionalSchema(f) && containsParameter(f)) {
            refuseLine(line,
                       "in objektsprachlichen Behauptungen sind keine Parameter zulässig"_w1252);
        } else if (line.rule != "Beh") {
            refuseLine(line,
                       "Der Performator 'Es-gilt' erfordert zwingend die Behauptungsregel 'Beh'.");
        } else {
            refuseLine(line, "viel Spaß"_w1252);  // the statement is never cited
            outcome.statementAdmitted = true;
        }
    }
    outcome.kind = proofKindOf(line);
    if (!isPropositionalSchema(f) && !hasNoSentenceLetter(f)) {
        refuseLine(line,
                   "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht "
                   "vermischt werden"_w1252);
        outcome.statementAdmitted = false;
    }
    if (line.rule == "IE" && !statesSelfIdentity(f)) {
        refuseLine(line, "non sequitur");
        outcome.statementAdmitted = false;
    }
    return outcome;
}

}  // namespace tessaro
