#include "assistant/pruning.h"

namespace tessaro::assistant {

std::vector<ProofStep> stepsOf(const WorkSheet& w, bool onlyNeeded) {
    const int first = w.firstNewLine(), count = w.lineCount();
    std::vector<bool> needed(count, !onlyNeeded);
    if (count > first) needed[count - 1] = true;
    for (int i = count - 1; i >= first; --i) {
        if (!needed[i]) continue;
        for (int cited : w.sheet().lines[i].applicationLines)
            if (cited != NoLine && cited >= first && cited < i) needed[cited] = true;
        const int partner = w.note(i).partner;
        if (partner != NoLine && partner >= first && partner < i) needed[partner] = true;
    }
    std::vector<int> renumbered(count, NoLine);
    for (int i = 0; i < first; ++i) renumbered[i] = i;
    std::vector<ProofStep> steps;
    for (int i = first; i < count; ++i) {
        if (!needed[i]) continue;
        renumbered[i] = first + static_cast<int>(steps.size());
        ProofStep step{w.sheet().lines[i], ideaText(w.note(i).idea)};
        step.line.available = true;
        step.line.message.clear();
        for (int& cited : step.line.applicationLines)
            if (cited != NoLine) cited = renumbered[cited];
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace tessaro::assistant
