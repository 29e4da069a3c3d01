#include "assistant/replay.h"

#include "proof/admission.h"
#include "proof/completion.h"

namespace tessaro::assistant {

bool enterSteps(ProofSheet& sheet, const std::vector<ProofStep>& steps) {
    if (steps.empty() || sheet.lineCount + static_cast<int>(steps.size()) > MaxLines) return false;
    bool complete = false;
    for (const ProofStep& step : steps) {
        const int n = sheet.lineCount;
        ProofLine& line = sheet.lines[n];
        line.performator = step.performator;
        line.formula = step.formula;
        line.rule = step.rule;
        line.applicationLines = step.applicationLines;
        line.available = true;
        line.message.clear();
        checkLine(sheet);
        if (!line.available || line.rule != step.rule || line.performator != step.performator ||
            line.applicationLines != step.applicationLines) {
            sheet.clearLine(n);
            return false;
        }
        complete = !line.message.empty() && isProofComplete(sheet);
        sheet.lineCount = n + 1;
    }
    return complete;
}

bool completesProof(const ProofSheet& start, const std::vector<ProofStep>& steps) {
    ProofSheet sheet = start;
    return enterSteps(sheet, steps);
}

}  // namespace tessaro::assistant
