/*
 * Carries an exercise sheet through the window: opening it from a file, moving the proof area
 * between its tasks, saving the submission, closing it, and restoring it from a recovery file. The
 * whole work lives in state.exercise, but the shown task's rows stand on state.sheet while every
 * other task's rows wait in taskRows. Switching tasks therefore first copies the sheet back
 * (keepShownTask) and only then puts the picked task on it (showTask). A sheet shelf, keyed by the
 * sheet's fingerprint, keeps the work whenever a sheet is left, and reopening the same sheet takes
 * that work back if it still fits. After each change of task or sheet, startWork restarts the undo
 * history.
 */
#include "commands/exercise_commands.h"

#include <utility>

#include "commands/command_texts.h"
#include "commands/derivation_commands.h"
#include "commands/display_glyphs.h"
#include "commands/event_table.h"
#include "commands/exercise_work.h"
#include "commands/file_questions.h"
#include "commands/reset.h"
#include "commands/tessaro_state.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "proof/replay.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The controls that belong to an open sheet; "Übungsblatt öffnen" is always there.
constexpr int SheetControls[] = {
    ids::TaskList,      ids::SheetTitle,           ids::StudentName,
    ids::StudentNumber, ids::SaveSubmissionButton, ids::CloseSheetButton,
    ids::TaskHint,      ids::StudentNameCaption,   ids::StudentNumberCaption};

// The word shown after a task in the list; the return after the switch is reached only by a value
// that is none of the three enumerators.
const std::string& progressText(TaskProgress progress) {
    switch (progress) {
        case TaskProgress::Open: return command_texts::TaskOpen;
        case TaskProgress::Begun: return command_texts::TaskBegun;
        case TaskProgress::Solved: return command_texts::TaskSolved;
    }
    return command_texts::TaskOpen;
}

// "Aufgabe 2 (3 Punkte): A→B, ¬B ⊢ ¬A – begonnen", in the glyphs the window shows.
std::u16string taskRow(const ControlModel& window, const ExerciseTask& task,
                       TaskProgress progress) {
    // Premises are joined by ", " and the last is followed by " ⊢ ", so A→B and ¬B give "A→B, ¬B ⊢
    // ". With no premises the loop adds nothing and the conclusion follows ": " directly.
    std::u16string row = windows1252ToUtf16("Aufgabe " + std::to_string(task.number) + " (" +
                                            command_texts::taskPoints(task.points) + "): ");
    for (std::size_t i = 0; i < task.premises.size(); ++i)
        row += shownFormula(window, task.premises[i]) +
               (i + 1 < task.premises.size() ? u", " : u" ⊢ ");
    return row + shownFormula(window, task.conclusion) + u" – " +
           windows1252ToUtf16(progressText(progress));
}

void showTaskList(TessaroState& state) {
    ControlModel& window = state.window;
    const ExerciseWork& work = *state.exercise;
    std::vector<std::u16string> rows;
    for (std::size_t i = 0; i < work.sheet.tasks.size(); ++i)
        rows.push_back(taskRow(window, work.sheet.tasks[i], work.progress[i]));
    // The list is cleared and refilled only when some row differs. The selection is put on the
    // shown task either way.
    if (rows != window.rows(ids::TaskList)) {
        window.clearList(ids::TaskList);
        for (const std::u16string& row : rows) window.appendRow(ids::TaskList, row);
    }
    window.selectRow(ids::TaskList, work.shown);
}

void showTaskHint(TessaroState& state) {
    // hints was resized to the task count when the sheet was opened or restored, so every task
    // index has an entry. An empty hint hides the field.
    const std::string& hint = state.exercise->sheet.hints[state.exercise->shown];
    state.window.setText(ids::TaskHint, windows1252ToUtf16(hint));
    state.window.show(ids::TaskHint, !hint.empty());
}

// The task's rows go on the sheet, checked against its own collection.
void showTask(TessaroState& state, int task) {
    ExerciseWork& work = *state.exercise;
    // shown and collection are set before the rows go on the sheet. The collection depends on
    // which earlier tasks count as solved.
    work.shown = task;
    work.collection = taskCollection(work, task);
    const ExerciseTask& shown = work.sheet.tasks[task];
    DerivationRows& rows = work.taskRows[task];
    // A task never worked on has no rows and starts from its starting lines.
    if (rows.empty()) rows = taskStartingLines(shown);
    showRows(state, rows);
    showTaskHint(state);
    state.window.setFocus(ids::Performator);
    showTaskList(state);
}

// The shown task's rows, as they stand, are kept with it.
void keepShownTask(TessaroState& state) {
    ExerciseWork& work = *state.exercise;
    const ProofSheet& sheet = state.sheet;
    // Only the first lineCount lines of the sheet are the work. The task's progress is read again
    // from those lines.
    work.taskRows[work.shown].assign(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
    work.progress[work.shown] = progressOn(sheet, work.sheet.tasks[work.shown]);
}

void showSheetControls(ControlModel& window, bool open) {
    for (int id : SheetControls) window.show(id, open);
    window.enable(ids::GameMode, !open);  // the game's formulas would replace a task's lines
}

// Undo goes back within one task: a step from before the sheet or another task would put
// lines on the wrong task.
void startWork(TessaroState& state) {
    state.proofUnsaved = false;
    state.history.restart(state);
}

// The work as the shelf keeps it, written again only when it changed.
void shelveWork(TessaroState& state) {
    ExerciseWork& work = *state.exercise;
    // A snapshot of what the shelf depends on; a switch of task, a new sheet revision or an edited
    // name differs from the last snapshot and writes again.
    const ExerciseWork::Shelved now{state.sheetRevision, work.shown,
                                    state.window.text(ids::StudentName),
                                    state.window.text(ids::StudentNumber)};
    if (now == work.shelved) return;
    // What is kept is the full submission text, so the shown task's rows come from the sheet, not
    // from taskRows.
    state.sheetShelf->keep(work.fingerprint, submissionFileText(submissionOf(state)));
    work.shelved = now;
}

// The sheet's work as the shelf kept it, if it kept any that fits the sheet; a task's rows
// that do not begin with its starting lines start afresh.
std::optional<Submission> keptWork(TessaroState& state, const ExerciseSheet& sheet,
                                   const std::string& fingerprint) {
    const std::optional<std::string> kept = state.sheetShelf->kept(fingerprint);
    if (!kept) return std::nullopt;
    FileReading<Submission> reading = parseSubmission(*kept);
    Submission& work = reading.content;
    // Kept work is dropped whole when it does not parse, belongs to another fingerprint or has
    // another number of tasks.
    if (!reading.ok() || work.fingerprint != fingerprint || work.tasks.size() != sheet.tasks.size())
        return std::nullopt;
    for (std::size_t task = 0; task < sheet.tasks.size(); ++task)
        if (!beginsWithStartingLines(work.tasks[task], sheet.tasks[task])) work.tasks[task].clear();
    return std::move(work);
}

// Every task's progress, read off its rows as the window would check them, in task order:
// a task's collection depends on the earlier tasks solved.
void followAllTasks(ExerciseWork& work) {
    // The order matters: taskCollection for task i reads progress[0..i-1], which earlier rounds of
    // this loop have just set.
    for (std::size_t task = 0; task < work.sheet.tasks.size(); ++task) {
        const ExerciseTask& shown = work.sheet.tasks[task];
        if (work.taskRows[task].empty()) {
            work.progress[task] = TaskProgress::Open;
            continue;
        }
        const TaskCollection collection = taskCollection(work, static_cast<int>(task));
        // The rows are replayed under the collection's strict checking. Rows that do not begin
        // with the starting lines still count as Open.
        const Replay replay = replayRows(work.taskRows[task], collection.strict());
        work.progress[task] = beginsWithStartingLines(work.taskRows[task], shown)
                                  ? progressOn(replay.sheet, shown)
                                  : TaskProgress::Open;
    }
}

}  // namespace

void openExerciseSheet(TessaroState& state) {
    // No path, as when the question is cancelled, opens nothing.
    const auto path = state.fileDialogs->askOpenPath(openQuestion(state, FileKind::ExerciseSheet));
    if (path) openExerciseSheetFile(state, *path);
}

bool openExerciseSheetFile(TessaroState& state, const std::filesystem::path& path) {
    if (state.window.isChecked(ids::GameMode)) {
        state.notices.push_back(windows1252ToUtf16(command_texts::SheetInGameMode));
        return false;
    }
    FileReading<ExerciseSheet> reading = readExerciseSheet(path);
    if (!reading.ok()) {
        state.notices.push_back(file_texts::sheetOpenNotice(path, reading.problem));
        return false;
    }
    ExerciseSheet& sheet = reading.content;
    // Every task gets a hint entry, empty where the sheet gives none, so showTaskHint can index by
    // task.
    sheet.hints.resize(sheet.tasks.size());
    std::string fingerprint = sheetFingerprint(sheet);
    if (state.exercise && state.exercise->fingerprint == fingerprint) {
        // The sheet in work, opened again (a reload of the page's link): its work stays, and
        // a hint the teacher has corrected since shows.
        state.exercise->sheet.hints = std::move(sheet.hints);
        showTaskHint(state);
        return true;
    }
    // Another sheet is in work: its work goes to the shelf before state.exercise is replaced.
    if (state.exercise) shelveWork(state);

    ExerciseWork work;
    const std::size_t tasks = sheet.tasks.size();
    const std::optional<Submission> kept = keptWork(state, sheet, fingerprint);
    work.taskRows = kept ? kept->tasks : std::vector<DerivationRows>(tasks);
    work.progress.assign(tasks, TaskProgress::Open);
    work.sheet = std::move(sheet);
    work.fingerprint = std::move(fingerprint);
    // Progress is worked out before the work moves into state, from the kept rows or from none.
    followAllTasks(work);
    state.exercise = std::move(work);

    ControlModel& window = state.window;
    showSheetControls(window, true);
    window.setText(ids::SheetTitle, windows1252ToUtf16(state.exercise->sheet.title));
    // Name and number come only from non-empty kept values; otherwise the fields keep what they
    // already hold.
    if (kept && !kept->name.empty())
        window.setText(ids::StudentName, windows1252ToUtf16(kept->name));
    if (kept && !kept->number.empty())
        window.setText(ids::StudentNumber, windows1252ToUtf16(kept->number));
    // The first task goes on the sheet before the history restarts, so undo begins from that task.
    showTask(state, 0);
    startWork(state);
    return true;
}

namespace {

// Answers the open question with one path; every other question goes to the window's dialogs.
class GivenSheet : public FileDialogs {
  public:
    GivenSheet(std::filesystem::path path, FileDialogs& window)
        : path_(std::move(path)), window_(window) {}
    std::optional<std::filesystem::path> askSavePath(const FileQuestion& question) override {
        return window_.askSavePath(question);
    }
    // The question itself is ignored; the one path is the answer to every open question.
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion&) override { return path_; }

  private:
    std::filesystem::path path_;
    FileDialogs& window_;
};

}  // namespace

void openExerciseSheetAt(TessaroState& state, const std::filesystem::path& path) {
    GivenSheet given(path, *state.fileDialogs);
    // The given path stands in for the window's dialogs only during the click, then the dialogs
    // are put back. Going through dispatch makes the open settle and record like a real click.
    FileDialogs* const window = std::exchange(state.fileDialogs, &given);
    dispatch(state, ids::OpenSheetButton, Event::Click);
    state.fileDialogs = window;
}

void pickExerciseTask(TessaroState& state) {
    if (!state.exercise) return;
    const int picked = state.window.selectedRow(ids::TaskList);
    const int tasks = static_cast<int>(state.exercise->sheet.tasks.size());
    // A picked row of -1, one past the last task, or the shown task changes nothing. The list's
    // selection returns to the shown task.
    if (picked < 0 || picked >= tasks || picked == state.exercise->shown) {
        state.window.selectRow(ids::TaskList, state.exercise->shown);
        return;
    }
    // The task left is kept before the picked one replaces the sheet's lines; the other order
    // would lose its rows.
    keepShownTask(state);
    showTask(state, picked);
    startWork(state);
}

void saveSubmission(TessaroState& state) {
    if (!state.exercise) return;
    ControlModel& window = state.window;
    // Both fields must hold text: the first empty one gets the focus and a message, and no dialog
    // opens.
    for (int field : {ids::StudentName, ids::StudentNumber}) {
        if (!window.text(field).empty()) continue;
        window.setText(ids::Message, windows1252ToUtf16(command_texts::NameAndNumberMissing));
        window.setFocus(field);
        return;
    }
    FileQuestion question = fileQuestion(state, FileKind::Submission);
    question.proposedName = windows1252ToUtf16(command_texts::ProposedSubmissionName);
    const auto path = state.fileDialogs->askSavePath(question);
    if (!path) return;
    // An empty problem text means the file was written; any other text becomes a notice.
    const std::string problem = replaceFileContents(*path, submissionFileText(submissionOf(state)));
    if (!problem.empty()) {
        state.notices.push_back(file_texts::submissionSaveNotice(*path, problem));
        return;
    }
    // The folder is remembered only once the write has succeeded.
    rememberFile(state, FileKind::Submission, *path);
    window.setText(ids::Message, windows1252ToUtf16(command_texts::SubmissionSaved));
}

void closeExerciseSheet(TessaroState& state) {
    if (!state.exercise) return;
    shelveWork(state);  // for when the sheet is opened again
    state.exercise.reset();
    ControlModel& window = state.window;
    window.clearList(ids::TaskList);
    for (int id : {ids::SheetTitle, ids::TaskHint}) window.setText(id, u"");
    showSheetControls(window, false);
    // The sheet's work is gone, so the proof area is reset and undo restarts from the empty proof.
    resetProof(state);
    startWork(state);
}

void followExerciseWork(TessaroState& state) {
    // The open button is hidden in game mode, and the whole open command also refuses there.
    if (!state.exercise) {
        // The game's formulas would replace a task's lines: no sheet opens in game mode.
        state.window.show(ids::OpenSheetButton, !state.window.isChecked(ids::GameMode));
        return;
    }
    ExerciseWork& work = *state.exercise;
    // The shown task's progress follows the live sheet. The shelf is then written only if its
    // snapshot changed.
    work.progress[work.shown] = progressOn(state.sheet, work.sheet.tasks[work.shown]);
    showTaskList(state);
    shelveWork(state);
}

SessionExercise exerciseOfSession(const TessaroState& state) {
    const ExerciseWork& work = *state.exercise;
    // The shown task is stored counting from one; restoreExerciseWork subtracts one again.
    return {work.sheet, submissionOf(state), work.shown + 1};
}

void restoreExerciseWork(TessaroState& state, const SessionExercise& saved) {
    ExerciseWork work;
    work.sheet = saved.sheet;
    work.fingerprint = sheetFingerprint(work.sheet);  // names the shelf's entry: never the file's
    const std::size_t tasks = work.sheet.tasks.size();
    work.sheet.hints.resize(tasks);
    // Saved rows are taken as they are; followAllTasks then counts rows that do not begin with the
    // starting lines as Open.
    work.taskRows = saved.work.tasks;
    work.progress.assign(tasks, TaskProgress::Open);
    followAllTasks(work);
    work.shown = saved.shownTask - 1;
    work.collection = taskCollection(work, work.shown);
    state.exercise = std::move(work);

    ControlModel& window = state.window;
    showSheetControls(window, true);
    window.setText(ids::SheetTitle, windows1252ToUtf16(saved.sheet.title));
    window.setText(ids::StudentName, windows1252ToUtf16(saved.work.name));
    window.setText(ids::StudentNumber, windows1252ToUtf16(saved.work.number));
    // The proof area's lines are not set here, and no task is put on the sheet.
    showTaskHint(state);
    showTaskList(state);
}

}  // namespace tessaro
