// "Tipp": the proof assistant's next line, put into the entry fields for the student to enter.
#pragma once

#include <string>
#include <vector>

#include "sheet/proof_sheet.h"

namespace tessaro {

struct TessaroState;

// The continuation behind the last hint, kept while the student follows it, so that hint after
// hint leads along one proof instead of a fresh search that may take another road each time.
struct HintPlan {
    std::vector<ProofLine> rows;     // the sheet's lines when it was made, then its steps
    std::vector<std::string> ideas;  // per row; empty for the lines that were already there
};

// Fills performator, formula, rule and application-line fields with the first line of a
// continuation of the proof, without entering it, and says the idea of the step in the comment
// line. For a propositional statement that is not valid it names a falsifying assignment instead.
void showHint(TessaroState& state);

// The button is enabled exactly while line 0 is an entered statement ("Es-gilt").
void refreshHintButton(TessaroState& state);

}  // namespace tessaro
