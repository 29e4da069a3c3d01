#include "assistant/pruning.h"

#include "rules/rule_table.h"

namespace tessaro::assistant {
namespace {

struct Entry {
    ProofLine line;
    LineNote note;
};

// A copy (W) of a line the search derived is replaced by that line's own inference, made again
// where the copy stands: its premises are still available there, since the copied line is. The
// line costs the same, and the original often is then needed by nothing. A copy of a copy
// copies the first line.
void rederiveCopies(std::vector<Entry>& entries, int first) {
    for (int i = first; i < static_cast<int>(entries.size()); ++i) {
        ProofLine& copy = entries[i].line;
        if (copy.rule != "W") continue;
        int source = copy.applicationLines[0];
        while (source >= first && entries[source].line.rule == "W")
            source = entries[source].line.applicationLines[0];
        copy.applicationLines = {source, NoLine, NoLine};
        if (source < first) continue;
        const Entry& original = entries[source];
        if (original.line.performator != copy.performator || ruleClosesSection(original.line.rule))
            continue;
        copy.rule = original.line.rule;
        copy.applicationLines = original.line.applicationLines;
        entries[i].note = original.note;
    }
}

}  // namespace

std::vector<ProofStep> stepsOf(const WorkSheet& w, bool onlyNeeded) {
    const int first = w.firstNewLine(), count = w.lineCount();
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) entries.push_back({w.sheet().lines[i], w.note(i)});
    if (onlyNeeded) rederiveCopies(entries, first);

    std::vector<bool> needed(count, !onlyNeeded);
    if (count > first) needed[count - 1] = true;
    for (int i = count - 1; i >= first; --i) {
        if (!needed[i]) continue;
        for (int cited : entries[i].line.applicationLines)
            if (cited != NoLine && cited >= first && cited < i) needed[cited] = true;
        const int partner = entries[i].note.partner;
        if (partner != NoLine && partner >= first && partner < i) needed[partner] = true;
    }
    std::vector<int> renumbered(count, NoLine);
    for (int i = 0; i < first; ++i) renumbered[i] = i;
    std::vector<ProofStep> steps;
    int previous = first - 1;  // the last line kept
    for (int i = first; i < count; ++i) {
        if (!needed[i]) continue;
        // A copy of the line that now stands right above it repeats nothing: what cites the
        // copy cites that line. (The lines in between were a section nothing needed.)
        const ProofLine& line = entries[i].line;
        if (onlyNeeded && line.rule == "W" && line.applicationLines[0] == previous &&
            previous >= 0) {
            renumbered[i] = renumbered[previous];
            continue;
        }
        previous = i;
        renumbered[i] = first + static_cast<int>(steps.size());
        ProofStep step{line, ideaText(entries[i].note.idea)};
        step.line.available = true;
        step.line.message.clear();
        for (int& cited : step.line.applicationLines)
            if (cited != NoLine) cited = renumbered[cited];
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace tessaro::assistant
