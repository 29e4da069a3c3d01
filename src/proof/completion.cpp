#include "proof/completion.h"

#include "formula/kinds.h"
#include "formula/windows1252_literal.h"
#include "sheet/availability.h"

namespace tessaro {

bool isProofComplete(ProofSheet& sheet) {
    const int n = sheet.lineCount;
    if (n <= 0 || n >= MaxLines) return false;
    const ProofLine& statement = sheet.lines[0];
    ProofLine& line = sheet.lines[n];
    if (line.formula != statement.formula) return false;
    if (lastAvailableAssumption(sheet) != 0) return false;
    if (statement.performator != "Es-gilt") return false;  // a derivation is never complete
    line.message =
        "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung "
        "aufgenommen werden"_w1252;
    return true;
}

HeadingChange headingChangeFor(const ProofLine& line0) {
    if (isPropositionalSchema(line0.formula)) return HeadingChange::Schema;
    if (!containsParameter(line0.formula)) return HeadingChange::ObjectLanguage;
    return HeadingChange::Keep;
}

ProofKindTexts proofKindTexts(const ProofLine& line0) {
    const bool proof = line0.performator == "Es-gilt";
    if (isPropositionalSchema(line0.formula))
        return {proof ? "Beweisschema:" : "Ableitungsschema:", "Aussagenschema:"};
    return {proof ? "Beweis:" : "Ableitung:", "Aussage:"};
}

}  // namespace tessaro
