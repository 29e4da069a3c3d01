#include "assistant/continuation_plan.h"

#include <vector>

#include "assistant/formula_parts.h"
#include "assistant/truth_table_proof.h"
#include "proof/completion.h"
#include "sheet/availability.h"
#include "sheet/performators.h"

namespace tessaro::assistant {
namespace {

enum class Intent { Subjunction, Negation, Indirect, Replacement, Unknown };

struct OpenAssumption {
    int line;
    Intent intent;
    FormulaText goal;  // what is to be reached inside its section
};

// The Ersatzannahme of PB: an instance of the available Partikularquantifikation right above it,
// over a parameter the goal and every earlier line are free of.
bool isReplacementFor(const WorkSheet& w, int line, const FormulaText& goal) {
    if (line < 2 || !w.isAvailable(line - 1) || mainSign(w.formula(line - 1)) != 'q') return false;
    for (const FormulaText& t : termsOf(w.formula(line))) {
        if (!isParameterLetter(t[0]) || goal.find(t) != FormulaText::npos) continue;
        if (instanceOf(w.formula(line - 1), t) != w.formula(line)) continue;
        bool fresh = true;
        for (int i = 0; i < line && fresh; ++i) fresh = w.formula(i).find(t) == FormulaText::npos;
        if (fresh) return true;
    }
    return false;
}

// With guessIntent false, known starts false, so every assumption gets Intent::Unknown and is
// later closed by SE as it stands.
std::vector<OpenAssumption> openAssumptions(const WorkSheet& w, bool guessIntent) {
    std::vector<OpenAssumption> open;
    FormulaText goal = w.formula(0);
    bool known = guessIntent;
    for (int i = 1; i < w.lineCount(); ++i) {
        if (!w.isAvailable(i) || !isAssumption(w.sheet().lines[i])) continue;
        const FormulaText& x = w.formula(i);
        OpenAssumption a{i, Intent::Unknown, {}};
        // Example: for a goal whose main sign is s and whose left part is A, an assumption A gets
        // Subjunction, and the goal for deeper assumptions becomes the right part.
        if (known && mainSign(goal) == 's' && leftPart(goal) == x) {
            a.intent = Intent::Subjunction, a.goal = rightPart(goal);
        } else if (known && goal == negated(x)) {
            a.intent = Intent::Negation;
        } else if (known && x == negated(goal)) {
            a.intent = Intent::Indirect;
        } else if (known && isReplacementFor(w, i, goal)) {
            a.intent = Intent::Replacement, a.goal = goal;
        } else {
            known = false;  // what lies under an assumption of unknown purpose is unknown too
        }
        // Negation, Indirect and Unknown leave a.goal empty, so a deeper assumption is matched
        // against an empty goal; Replacement passes its goal on unchanged.
        goal = a.goal;
        open.push_back(a);
    }
    return open;
}

// Returns false as soon as the search or an entry gives a negative line. Every branch but Negation
// enters its own closing line.
bool close(WorkSheet& w, ProofSearch& search, const OpenAssumption& a, int depth) {
    const std::string_view also = performators::Also;
    switch (a.intent) {
        case Intent::Subjunction: {
            const int last = search.asLastLine(search.prove(a.goal, depth));
            return last >= 0 && w.enter(also, joined(w.formula(a.line), 's', w.formula(last)), "SE",
                                        a.line, last, NoLine, Idea::SE) >= 0;
        }
        case Intent::Negation: return search.refuteAssumption(a.line, depth) >= 0;
        case Intent::Indirect: {
            const int doubled = search.refuteAssumption(a.line, depth);
            return doubled >= 0 && w.enter(also, rightPart(w.formula(a.line)), "NB", doubled,
                                           NoLine, NoLine, Idea::NB) >= 0;
        }
        case Intent::Replacement: {
            const int last = search.asLastLine(search.prove(a.goal, depth));
            return last >= 0 &&
                   w.enter(also, a.goal, "PB", a.line - 1, a.line, last, Idea::PB) >= 0;
        }
        case Intent::Unknown: {
            int last = w.lineCount() - 1;
            // An unavailable last line can't be cited, so asLastLine(a.line) gives the line the SE
            // cites instead.
            if (!w.isAvailable(last)) last = search.asLastLine(a.line);
            return last >= 0 && w.enter(also, joined(w.formula(a.line), 's', w.formula(last)), "SE",
                                        a.line, last, NoLine, Idea::CloseOpenAssumption) >= 0;
        }
    }
    return false;
}

}  // namespace

bool continueProof(WorkSheet& w, ProofSearch& search, const Plan& plan) {
    const std::vector<OpenAssumption> open = openAssumptions(w, plan.guessIntent);
    // Reverse order closes the innermost section first, so its closing line is in place before the
    // section around it is worked.
    for (auto a = open.rbegin(); a != open.rend(); ++a)
        if (!close(w, search, *a, plan.depth)) return false;
    const FormulaText& statement = w.formula(0);
    const int proven = plan.statement == StatementProof::TruthTable
                           ? proveByTruthTable(w, search, plan.searchSteps, statement)
                           : search.prove(statement, plan.depth);
    if (proven < 0) return false;
    // When the proven line is not already the last, the statement is repeated with W, so that the
    // sheet ends on it.
    if (proven != w.lineCount() - 1 &&
        w.enter(performators::Also, statement, "W", proven, NoLine, NoLine, Idea::RepeatGoal) < 0)
        return false;
    return isProofComplete(w.sheet());
}

}  // namespace tessaro::assistant
