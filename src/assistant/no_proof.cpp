#include "assistant/no_proof.h"

#include <optional>

#include "assistant/counterexample.h"
#include "assistant/countermodel.h"
#include "formula/windows1252_literal.h"

namespace tessaro {

const std::string& searchGaveUpText() {
    return "Die Suche hat aufgegeben: Sie hat in ihren Grenzen weder einen Beweis noch ein "
           "Gegenbeispiel gefunden. Ob die Aussage beweisbar ist, bleibt offen."_w1252;
}

std::string noProofText(const FormulaText& statement) {
    if (std::optional<std::string> counterexample = counterexampleText(statement))
        return *std::move(counterexample);
    if (const std::optional<Countermodel> model = findCountermodel(statement))
        return countermodelText(*model);
    return searchGaveUpText();
}

}  // namespace tessaro
