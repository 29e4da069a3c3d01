#include "proof/completion.h"

#include "proof/proof_texts.h"
#include "sheet/availability.h"
#include "sheet/performators.h"

namespace tessaro {

bool holdsStatement(const ProofSheet& sheet) {
    return sheet.lineCount >= 1 && sheet.lines[0].performator == performators::EsGilt;
}

bool completesProof(const LineUnderCheck& check) {
    const int n = check.row();
    // Row 0 is the statement itself, so it can never complete the proof, and rows at or past
    // MaxLines lie off the sheet.
    if (n <= 0 || n >= MaxLines) return false;
    const ProofLine& statement = check.lineAt(0);
    if (check.line().formula != statement.formula) return false;
    if (lastAvailableAssumption(check) != 0) return false;
    return statement.performator == performators::EsGilt;  // a derivation is never complete
}

bool isProofComplete(const ProofSheet& sheet) {
    const int last = sheet.lineCount - 1;
    if (last <= 0 || last >= MaxLines) return false;
    const ProofLine& statement = sheet.lines[0];
    const ProofLine& line = sheet.lines[last];
    return line.available && line.formula == statement.formula &&
           lastAvailableAssumption(sheet) == 0 && holdsStatement(sheet);
}

const std::string& congratulation() { return proof_texts::Congratulation; }

}  // namespace tessaro
