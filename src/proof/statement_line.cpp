#include "proof/statement_line.h"

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "proof/admission.h"
#include "proof/proof_texts.h"
#include "rules/rule_texts.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

bool statesSelfIdentity(const FormulaText& f) {
    const int p = mainSignPosition(f);
    // With no main sign, an out-of-range position, or a main sign other than '=', the formula is
    // no self-identity.
    if (p == NoMainSign || p < 0 || p >= static_cast<int>(f.size()) || f[p] != '=') return false;
    return componentOf(f, p, Right) == componentOf(f, p, Left);
}

}  // namespace

StatementOutcome treatStatementLine(ProofLine& line) {
    StatementOutcome outcome;
    const FormulaText& f = line.formula;
    if (!checkFirstLine(line)) return outcome;
    if (!isEnterableFormula(f)) {
        refuseLine(line, proof_texts::NotAFormula);
        return outcome;
    }
    const FormulaText free = freeVariables(f);
    if (!free.empty()) {
        addFault(line, proof_texts::statementNotClosed(free));
        return outcome;
    }
    if (line.performator == performators::EsGilt) {
        if (!isPropositionalSchema(f) && containsParameter(f)) {
            refuseLine(line, proof_texts::NoParameterInStatement);
        } else if (line.rule != "Beh") {
            refuseLine(line, proof_texts::EsGiltNeedsBeh);
        } else {
            refuseLine(line, proof_texts::HaveFun);  // the statement is never cited
            outcome.statementAdmitted = true;
        }
    }
    outcome.kind = proofKindOf(line);
    if (!isPropositionalSchema(f) && !hasNoSentenceLetter(f)) {
        refuseLine(line, proof_texts::MixedSignsInStatement);
        outcome.statementAdmitted = false;
    }
    if (line.rule == "IE" && !statesSelfIdentity(f)) {
        refuseLine(line, rule_texts::NonSequitur);
        outcome.statementAdmitted = false;
    }
    return outcome;
}

}  // namespace tessaro
