#include "assistant/replay.h"

#include "proof/admission.h"
#include "proof/completion.h"

namespace tessaro::assistant {

bool completesProof(const ProofSheet& start, const std::vector<ProofStep>& steps) {
    if (steps.empty() || start.lineCount + static_cast<int>(steps.size()) > MaxLines) return false;
    ProofSheet sheet = start;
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
            line.applicationLines != step.applicationLines)
            return false;
        complete = isProofComplete(sheet);
        sheet.lineCount = n + 1;
    }
    return complete;
}

}  // namespace tessaro::assistant
