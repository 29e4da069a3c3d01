// "Tipp": the proof assistant's next line, shown in stages for the student to enter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assistant/hint_job.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

struct TessaroState;

// How much of the next line the presses of "Tipp" have shown since the sheet last changed.
enum class HintStage {
    None,    // no press yet
    Idea,    // the idea of the step and its rule, in the comment line
    Fields,  // the line in the entry fields, the idea in the comment line
    Ready,   // the line in the entry fields and the word that "Enter" takes it
};

// The continuation behind the last hint, kept while the student follows it, so that hint after
// hint leads along one proof instead of a fresh search that may take another road each time.
struct HintPlan {
    std::vector<ProofLine> rows;     // the sheet's lines when it was made, then its steps
    std::vector<std::string> ideas;  // per row; empty for the lines that were already there
    int firstStep = 0;               // the row of its first step: the sheet's lines then
    std::string verdict;             // instead of steps: why there is no next line (Windows-1252)

    HintStage stage = HintStage::None;
    std::uint64_t revisionSeen = 0;  // the sheet's revision as the last command left it

    int searchId = 0;      // the search running for the next plan; 0: none
    int lastSearchId = 0;  // so that an answer to an earlier search is never taken
    std::optional<std::pair<int, HintAnswer>> heldAnswer;  // came while a command ran: its
                                                           // search id and the answer
};

// One press of "Tipp". Without a plan for the sheet it starts the search away from the window
// (commands/hint_search.h), whose answer then counts as this press; a press while it runs stops
// it. The first shows the idea of the next step and the rule's name in the
// comment line, the second puts the line into performator, formula, rule and application-line
// fields, the third says that "Enter" enters it; none enters it. Any change of the sheet starts
// again at the idea. Where no next line exists the comment line says why: the proof is
// complete, a row of the truth table or a countermodel makes the statement false, or the search
// gave up.
void showHint(TessaroState& state);

// The button is enabled exactly while line 0 is an entered statement ("Es-gilt"); while a search
// runs it offers to stop it.
void refreshHintButton(TessaroState& state);

// After every command: a sheet that differs from the one the last command left (a line
// entered, deleted, loaded, undone, the proof reset) sends the hints back to the first stage
// and stops a running search, whose answer would be for the old sheet.
void restartHintsOnSheetChange(TessaroState& state);

}  // namespace tessaro
