/*
 * Builds the rows a task starts with, compares a sheet against them, and judges from the sheet's
 * availability flags whether the task is solved. taskStartingLines is the one source of those
 * rows: beginsWithStartingLines and isTaskSolved both call it, so a proof task's "Es-gilt ... Beh"
 * row and a derivation's "Da ... Anz" premises are matched the same way. TaskCollection gathers
 * the collections that strict checking uses inside a task.
 */
#include "proof/exercise_task.h"

#include <algorithm>

#include "formula/kinds.h"
#include "sheet/availability.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

ProofLine startingLine(std::string_view performator, const FormulaText& formula,
                       std::string_view rule) {
    ProofLine line;
    line.performator = performator;
    line.formula = formula;
    line.rule = rule;
    return line;
}

}  // namespace

std::vector<ProofLine> taskStartingLines(const ExerciseTask& task) {
    if (!task.isDerivation()) return {startingLine(performators::EsGilt, task.conclusion, "Beh")};
    std::vector<ProofLine> lines;
    for (const FormulaText& premise : task.premises)
        lines.push_back(startingLine(performators::Da, premise, "Anz"));
    return lines;
}

bool beginsWithStartingLines(std::span<const ProofLine> rows, const ExerciseTask& task) {
    const std::vector<ProofLine> start = taskStartingLines(task);
    // A sheet shorter than the starting rows cannot begin with them, and std::equal would
    // otherwise read past the span.
    if (rows.size() < start.size()) return false;
    return std::equal(start.begin(), start.end(), rows.begin(),
                      [](const ProofLine& wanted, const ProofLine& row) {
                          return row.performator == wanted.performator &&
                                 row.formula == wanted.formula && row.rule == wanted.rule;
                      });
}

bool isTaskSolved(const ProofSheet& sheet, const ExerciseTask& task) {
    // The count is clamped, so a negative or oversized lineCount never builds a span beyond the
    // lines array.
    const int count = std::clamp(sheet.lineCount, 0, MaxLines);
    if (!beginsWithStartingLines(std::span(sheet.lines.data(), count), task)) return false;
    const int first = static_cast<int>(taskStartingLines(task).size());
    bool assumptionOpen = false;  // an available "Sei" or "Wäre" line above row i
    for (int i = 0; i < count; ++i) {
        const ProofLine& line = sheet.lines[i];
        // Starting rows are skipped by index, so a premise equal to the conclusion does not solve
        // a derivation by itself.
        if (i >= first && !assumptionOpen && line.available &&
            line.performator != performators::Da && line.formula == task.conclusion)
            return true;
        assumptionOpen = assumptionOpen || (line.available && isAssumption(line));
    }
    return false;
}

TaskCollection::TaskCollection(const ExerciseTask& task, std::span<const ExerciseTask> earlier,
                               const std::vector<bool>& earlierSolved)
    : theorems_(task.premises) {
    for (std::size_t i = 0; i < earlier.size() && i < earlierSolved.size(); ++i) {
        const ExerciseTask& done = earlier[i];
        if (!earlierSolved[i] || done.isDerivation()) continue;
        theorems_.push_back(done.conclusion);
        if (isPropositionalSchema(done.conclusion)) schemas_.push_back(done.conclusion);
    }
}

}  // namespace tessaro
