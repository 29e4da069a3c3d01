// A task of an exercise sheet in the calculus: the lines it starts with, when it is solved, and
// what "Anz" and "ZR1" may bring in inside it. The window and the grader both ask here, so a
// task counts the same wherever it is worked.
#pragma once

#include <span>
#include <vector>

#include "formula/notation.h"
#include "proof/strict_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// A proof task (no premises) proves its statement; a derivation task derives its conclusion
// from its premises.
struct ExerciseTask {
    int number = 0;                     // 1, 2, 3, ... as the sheet counts them
    int points = 0;                     // 0 to 100
    std::vector<FormulaText> premises;  // empty for a proof task
    FormulaText conclusion;             // the statement of a proof task
    bool isDerivation() const { return !premises.empty(); }
    bool operator==(const ExerciseTask&) const = default;
};

// The rows a task starts with, as entered: "Es-gilt S Beh" for a proof task, the premises as
// "Da P Anz" lines 0 to k-1 for a derivation task. Their application lines cite nothing.
std::vector<ProofLine> taskStartingLines(const ExerciseTask& task);

// The rows begin with the task's starting lines: the same performator, formula and rule in
// each (the rules "Beh" and "Anz" cite no line, so the cited slots do not count).
bool beginsWithStartingLines(std::span<const ProofLine> rows, const ExerciseTask& task);

// The work on the sheet solves the task (the sheet begins with the task's starting lines).
// A later line that is no "Da" line states the statement or conclusion while no "Sei" or
// "Wäre" line above it is available. Read off the sheet as it stands: closing a section makes
// every line inside it unavailable for good, so such a line is still available exactly when no
// assumption was open at its entry and none above it is open now.
bool isTaskSolved(const ProofSheet& sheet, const ExerciseTask& task);

// What "Anz" and "ZR1" may bring in inside a task, whatever strict checking says: "Anz" the
// task's premises and the statements of earlier proof tasks solved in the same work, "ZR1"
// those of these statements that are schemas, or an instance of one.
class TaskCollection {
  public:
    // earlierSolved[i]: task earlier[i] is solved in the work (missing entries count as not).
    TaskCollection(const ExerciseTask& task, std::span<const ExerciseTask> earlier,
                   const std::vector<bool>& earlierSolved);

    // The collections for the line check; they point into this object.
    StrictCollections strict() const { return {theorems_, schemas_, true}; }

  private:
    std::vector<FormulaText> theorems_;
    std::vector<FormulaText> schemas_;
};

}  // namespace tessaro
