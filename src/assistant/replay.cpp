#include "assistant/replay.h"

#include "proof/line_check.h"

namespace tessaro::assistant {

bool enterSteps(ProofSheet& sheet, const std::vector<ProofStep>& steps) {
    if (steps.empty() || sheet.lineCount + static_cast<int>(steps.size()) > MaxLines) return false;
    bool complete = false;
    for (const ProofStep& step : steps) {
        const int n = sheet.lineCount;
        const LineVerdict verdict = checkLine(sheet, step.line, n);
        const ProofLine& entered = verdict.line;
        if (!verdict.admitted || entered.rule != step.line.rule ||
            entered.performator != step.line.performator ||
            entered.applicationLines != step.line.applicationLines)
            return false;
        putOnSheet(sheet, n, verdict);
        complete = verdict.completes;
    }
    return complete;
}

bool stepsCompleteProof(const ProofSheet& start, const std::vector<ProofStep>& steps) {
    ProofSheet sheet = start;
    return enterSteps(sheet, steps);
}

}  // namespace tessaro::assistant
