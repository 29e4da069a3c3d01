// How a sheet as the student left it is brought to an end: every open assumption is worked
// inside and closed as its place under the statement suggests (SE, NE, indirect proof, PB),
// or closed as it stands, and then the statement is proven.
#pragma once

#include "assistant/proof_search.h"
#include "assistant/work_sheet.h"

namespace tessaro::assistant {

// Enters the continuation on the work sheet; true when its last line completes the proof.
// With guessIntent false every open assumption is closed by SE as it stands.
bool continueProof(WorkSheet& sheet, ProofSearch& search, int depth, bool guessIntent);

// The same for a valid propositional statement, which is proven by cases along its truth
// table after every open assumption is closed as it stands (the parts KE, BE and SE put
// together tried by the search first, searchSteps each); fails only where the sheet is too
// short or the search is stopped.
bool continueByTruthTable(WorkSheet& sheet, ProofSearch& search, long searchSteps);

}  // namespace tessaro::assistant
