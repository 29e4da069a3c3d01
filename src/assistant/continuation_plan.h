// How a sheet as the student left it is brought to an end: every open assumption is worked
// inside and closed as its place under the statement suggests (SE, NE, indirect proof, PB),
// or closed as it stands, and then the statement is proven.
#pragma once

#include "assistant/proof_search.h"
#include "assistant/work_sheet.h"

namespace tessaro::assistant {

// How the statement itself is proven once every open assumption is closed.
enum class StatementProof {
    Search,      // the goal-directed search, within depth nested subgoals
    TruthTable,  // by cases along the truth table of a valid propositional statement; fails
                 // only where the sheet is too short or the search is stopped
};

struct Plan {
    int depth = 0;
    bool guessIntent = true;  // false: every open assumption is closed by SE as it stands
    StatementProof statement = StatementProof::Search;
    // For the proof by cases: the work bound of the search on each part KE, BE and SE put
    // together, which is tried first.
    long searchSteps = 0;
};

// Enters the continuation on the work sheet; true when its last line completes the proof.
bool continueProof(WorkSheet& sheet, ProofSearch& search, const Plan& plan);

}  // namespace tessaro::assistant
