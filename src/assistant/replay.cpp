#include "assistant/replay.h"

#include "proof/replay.h"

namespace tessaro::assistant {

bool enterSteps(ProofSheet& sheet, const std::vector<ProofStep>& steps) {
    if (steps.empty() || sheet.lineCount + static_cast<int>(steps.size()) > MaxLines) return false;
    std::vector<ProofLine> rows;
    rows.reserve(steps.size());
    for (const ProofStep& step : steps) rows.push_back(step.line);
    // A step the check would rewrite is not the step the plan meant.
    const ReplayOutcome outcome = replayOnto(sheet, rows, std::nullopt, Rewritten::Refused);
    return !outcome.refusal && outcome.completes;
}

bool stepsCompleteProof(const ProofSheet& start, const std::vector<ProofStep>& steps) {
    ProofSheet sheet = start;
    return enterSteps(sheet, steps);
}

}  // namespace tessaro::assistant
