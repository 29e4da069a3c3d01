/*
 * Reads an ExerciseWork for the commands: which task is shown, how many of the proof area's rows
 * are fixed, how far a task has come, which earlier statements a task may use, and the whole work
 * as a submission. Each function that takes the state needs a sheet to be open, except shownTask
 * and fixedRows, which also cover none.
 */
#include "commands/exercise_work.h"

#include <span>

#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

const ExerciseTask* shownTask(const TessaroState& state) {
    if (!state.exercise) return nullptr;
    // shown is expected to index a task of the sheet.
    return &state.exercise->sheet.tasks[state.exercise->shown];
}

int fixedRows(const TessaroState& state) {
    const ExerciseTask* task = shownTask(state);
    return task ? static_cast<int>(taskStartingLines(*task).size()) : 1;
}

TaskProgress progressOn(const ProofSheet& sheet, const ExerciseTask& task) {
    // Solved is checked first. Otherwise, with 3 starting lines, lineCount 4 gives Begun and
    // lineCount 3 gives Open.
    if (isTaskSolved(sheet, task)) return TaskProgress::Solved;
    const int starting = static_cast<int>(taskStartingLines(task).size());
    return sheet.lineCount > starting ? TaskProgress::Begun : TaskProgress::Open;
}

TaskCollection taskCollection(const ExerciseWork& work, int task) {
    // The first `task` tasks, with their solved flags in the same order; task 0 gets an empty
    // span.
    const std::span<const ExerciseTask> earlier(work.sheet.tasks.data(), task);
    std::vector<bool> solved;
    for (int i = 0; i < task; ++i) solved.push_back(work.progress[i] == TaskProgress::Solved);
    return TaskCollection(work.sheet.tasks[task], earlier, solved);
}

Submission submissionOf(const TessaroState& state) {
    const ExerciseWork& work = *state.exercise;
    Submission submission{.title = work.sheet.title,
                          .fingerprint = work.fingerprint,
                          .name = utf16ToWindows1252(state.window.text(ids::StudentName)),
                          .number = utf16ToWindows1252(state.window.text(ids::StudentNumber)),
                          .tasks = work.taskRows};
    const ProofSheet& sheet = state.sheet;
    // The shown task's entry, copied from taskRows, is replaced by the first lineCount lines on
    // the sheet, which hold the current work.
    submission.tasks[work.shown].assign(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
    return submission;
}

}  // namespace tessaro
