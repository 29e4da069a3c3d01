#include "assistant/no_proof.h"

#include <optional>

#include "assistant/counterexample.h"
#include "assistant/countermodel.h"
#include "assistant/prover.h"
#include "formula/kinds.h"
#include "text/windows1252_literal.h"

namespace tessaro {

const std::string& searchGaveUpText() {
    return "Die Suche hat aufgegeben: Sie hat in ihren Grenzen weder einen Beweis noch ein "
           "Gegenbeispiel gefunden. Ob die Aussage beweisbar ist, bleibt offen."_w1252;
}

const std::string& validButTooLongText() {
    return "Die Aussage ist allgemeingültig (die Wahrheitstafel zeigt es), aber ihr Beweis passt "
           "nicht auf das Beweisblatt."_w1252;
}

const std::string& validButTimedOutText() {
    return "Die Aussage ist allgemeingültig (die Wahrheitstafel zeigt es); die Suche nach einem "
           "Beweis hat ihre Zeitgrenze erreicht."_w1252;
}

std::string noProofText(const FormulaText& statement) {
    return noProofText(statementSheet(statement));
}

// The proof by the truth table takes no time bound and ends within the sheet's lines: where it
// exists, only the time bound can have kept the search from it.
std::string noProofText(const ProofSheet& sheet) {
    const FormulaText& statement = sheet.lines[0].formula;
    if (isPropositionalSchema(statement) && !falsifyingAssignment(statement))
        return findTruthTableProof(sheet) ? validButTimedOutText() : validButTooLongText();
    if (std::optional<std::string> counterexample = counterexampleText(statement))
        return *std::move(counterexample);
    if (const std::optional<Countermodel> model = findCountermodel(statement))
        return countermodelText(*model);
    return searchGaveUpText();
}

}  // namespace tessaro
