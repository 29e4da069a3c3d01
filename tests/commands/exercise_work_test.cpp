// An exercise sheet worked in the window: its tasks, the work kept per task, the task rule,
// the submission, the work kept per sheet, and recovery.
#include "commands/exercise_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collecting.h"
#include "commands/command_texts.h"
#include "commands/exercise_commands.h"
#include "commands/model_driver.h"
#include "commands/recovery.h"
#include "commands/window_questions.h"
#include "files/derivation_file.h"
#include "files/submission_file.h"
#include "scripted_dialogs.h"
#include "sheet_builder.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::rowsOf;
using fixtures::select;
using fixtures::shown;
using fixtures::type;

// Every test reads this sheet: a title, three tasks with their points, and a hint line that
// follows task 1. Task 2 is a derivation with two premises before |-. Tasks 1 and 3 are single
// statements.
const std::string Sheet =
    "# Ein Blatt für die Tests\n"
    "Übungsblatt: Testblatt\n"
    "Aufgabe 1 (2 Punkte): (AsA)\n"
    "Hinweis: Beginne mit einer Annahme.\n"
    "Aufgabe 2 (1 Punkt): A, (AsB) |- B\n"
    "Aufgabe 3 (3 Punkte): (BsB)\n";

// Each test starts with the sheet already open. The scripted dialog answers the Open button with
// the written file, and SetUp asserts that state.exercise exists before the test body runs.
class ExerciseWorkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("blatt.txt", Sheet);
        // The dialogs must be attached before the click, because the button takes its path from
        // the file dialog.
        state.fileDialogs = &dialogs;
        dialogs.answer = folder / "blatt.txt";
        click(state, ids::OpenSheetButton);
        ASSERT_TRUE(state.exercise.has_value());
    }

    // The rows of the sheet as performator, formula and rule.
    std::vector<std::string> lines() const {
        // Only the first lineCount entries of the sheet are real lines; later entries are not
        // read.
        std::vector<std::string> rows;
        for (int i = 0; i < state.sheet.lineCount; ++i) {
            const ProofLine& line = state.sheet.lines[i];
            rows.push_back(line.performator + " " + line.formula + " " + line.rule);
        }
        return rows;
    }

    void solveFirstTask() {
        enter(state, "Sei", "A", "AR");
        enter(state, "Also", "(AsA)", "SE", {1, 1});
    }

    fixtures::TempFolder folder;
    fixtures::ScriptedDialogs dialogs;
    TessaroState state;
};

// Opening selects task 1, shows its hint and places its statement as the only starting line. The
// controls that belong to a sheet become visible, and game mode is disabled while the sheet is
// open.
TEST_F(ExerciseWorkTest, opening_shows_the_tasks_and_the_first_task_with_its_starting_line) {
    EXPECT_EQ(rowsOf(state, ids::TaskList),
              (std::vector<std::string>{"Aufgabe 1 (2 Punkte): (A→A) – offen",
                                        "Aufgabe 2 (1 Punkt): A, (A→B) ⊢ B – offen",
                                        "Aufgabe 3 (3 Punkte): (B→B) – offen"}));
    EXPECT_EQ(state.window.selectedRow(ids::TaskList), 0);
    EXPECT_EQ(shown(state, ids::SheetTitle), "Testblatt");
    EXPECT_EQ(shown(state, ids::TaskHint), "Beginne mit einer Annahme.");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh"}));
    for (int id : {ids::TaskList, ids::StudentName, ids::StudentNumber, ids::SaveSubmissionButton,
                   ids::CloseSheetButton, ids::StudentNameCaption, ids::StudentNumberCaption})
        EXPECT_TRUE(state.window.isVisible(id)) << id;
    EXPECT_FALSE(state.window.isEnabled(ids::GameMode));
}

// One line started in task 1 marks it "begonnen". Task 2 then shows its two premises as "Da … Anz"
// lines, which are its starting lines, with nothing of task 1's work.
TEST_F(ExerciseWorkTest, picking_a_task_keeps_the_work_of_the_task_left) {
    enter(state, "Sei", "A", "AR");
    EXPECT_EQ(rowsOf(state, ids::TaskList)[0], "Aufgabe 1 (2 Punkte): (A→A) – begonnen");

    select(state, ids::TaskList, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Da A Anz", "Da (AsB) Anz"}));
    EXPECT_FALSE(state.window.isVisible(ids::TaskHint));  // task 2 has none
    enter(state, "Also", "B", "SB", {1, 0});
    EXPECT_EQ(rowsOf(state, ids::TaskList)[1], "Aufgabe 2 (1 Punkt): A, (A→B) ⊢ B – gelöst");

    // Going back brings task 1's kept lines. Finishing it there marks it solved just as if it had
    // never been left.
    select(state, ids::TaskList, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh", "Sei A AR"}));
    EXPECT_FALSE(state.history.canUndo());  // undo stays inside the task shown
    enter(state, "Also", "(AsA)", "SE", {1, 1});
    EXPECT_EQ(rowsOf(state, ids::TaskList)[0], "Aufgabe 1 (2 Punkte): (A→A) – gelöst");
}

// Task 2 holds two premises plus one derived line, three lines in all. Deleting row 1, a premise,
// leaves the count at 3. Deleting row 2, the derived line, leaves only the premises. Reset also
// falls back to the premises rather than to an empty sheet, and the number list keeps their two
// rows.
TEST_F(ExerciseWorkTest, starting_lines_stay_through_deletion_and_reset) {
    select(state, ids::TaskList, 1);
    enter(state, "Also", "B", "SB", {1, 0});
    select(state, ids::FormulaList, 1);
    click(state, ids::DeleteLineButton);
    EXPECT_EQ(state.sheet.lineCount, 3);  // a premise is no line to delete

    select(state, ids::FormulaList, 2);
    click(state, ids::DeleteLineButton);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Da A Anz", "Da (AsB) Anz"}));

    enter(state, "Also", "B", "SB", {1, 0});
    click(state, ids::ResetButton);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Da A Anz", "Da (AsB) Anz"}));
    EXPECT_EQ(rowsOf(state, ids::NumberList).size(), 2u);
}

// Strict checking is off, yet an Anz line is still refused for task 3's own statement and for the
// statement of unsolved task 1. Once task 1 is solved, its statement may be drawn into task 3.
TEST_F(ExerciseWorkTest, only_earlier_solved_tasks_may_be_drawn_in_whatever_strict_checking_says) {
    ASSERT_FALSE(state.window.isChecked(ids::StrictCheck));
    select(state, ids::TaskList, 2);
    EXPECT_FALSE(enter(state, "Da", "(BsB)", "Anz"));  // its own statement
    EXPECT_FALSE(enter(state, "Da", "(AsA)", "Anz"));  // task 1, not solved yet

    select(state, ids::TaskList, 0);
    solveFirstTask();
    select(state, ids::TaskList, 2);
    EXPECT_TRUE(enter(state, "Da", "(AsA)", "Anz"));
}

// The three hint presses fill the fields for task 2's conclusion, so Enter solves the task. A
// fourth press only reports that the derivation is already complete.
TEST_F(ExerciseWorkTest, the_tipp_leads_a_derivation_task_from_its_premises_to_the_conclusion) {
    select(state, ids::TaskList, 1);
    ASSERT_TRUE(state.window.isEnabled(ids::HintButton));
    for (int press = 0; press < 3; ++press) fixtures::pressHint(state);  // idea, fields, ready
    click(state, ids::EnterButton);
    EXPECT_EQ(rowsOf(state, ids::TaskList)[1], "Aufgabe 2 (1 Punkt): A, (A→B) ⊢ B – gelöst");

    fixtures::pressHint(state);
    EXPECT_EQ(shown(state, ids::Comment),
              "Die Ableitung ist schon vollständig: Eine Zeile enthält die Konklusion.");
}

TEST_F(ExerciseWorkTest,
       a_derivation_file_loaded_inside_a_task_must_begin_with_its_starting_lines) {
    // A file that starts with a different statement is refused with one notice, and task 1's lines
    // stay as they were. A file that starts with task 1's starting line and goes on is loaded in
    // full.
    folder.write("frei.txt", derivationFileText(fixtures::sheetOf({{"Es-gilt", "(BsB)", "Beh"}})));
    dialogs.answer = folder / "frei.txt";
    click(state, ids::LoadDerivationButton);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh"}));
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_NE(utf16ToUtf8(state.notices[0])
                  .find("kann nicht als Ableitung geladen werden: Sie beginnt nicht mit den "
                        "Anfangszeilen von Aufgabe 1."),
              std::string::npos);

    folder.write(
        "passend.txt",
        derivationFileText(fixtures::sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}})));
    dialogs.answer = folder / "passend.txt";
    click(state, ids::LoadDerivationButton);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh", "Sei A AR"}));
}

// Saving is refused while name and number are empty: a message appears, focus moves to the name
// field and no file is written. Once both are filled, the file read back carries the sheet's
// fingerprint and one entry per task. Task 1 holds three rows, the starting line plus the two
// solving lines.
TEST_F(ExerciseWorkTest, the_submission_holds_every_task_and_asks_for_name_and_number_first) {
    solveFirstTask();
    dialogs.answer = folder / "abgabe.txt";
    click(state, ids::SaveSubmissionButton);
    EXPECT_EQ(shown(state, ids::Message),
              "Trage vor der Abgabe deinen Namen und deine Matrikelnummer ein.");
    EXPECT_EQ(state.window.focus(), ids::StudentName);
    EXPECT_FALSE(std::filesystem::exists(folder / "abgabe.txt"));

    type(state, ids::StudentName, "Jana Muster");
    type(state, ids::StudentNumber, "123456");
    click(state, ids::SaveSubmissionButton);
    EXPECT_EQ(shown(state, ids::Message), "Die Abgabe ist gespeichert.");

    const FileReading<Submission> saved = readSubmission(folder / "abgabe.txt");
    ASSERT_TRUE(saved.ok()) << saved.problem;
    EXPECT_EQ(saved.content.name, "Jana Muster");
    EXPECT_EQ(saved.content.number, "123456");
    EXPECT_EQ(saved.content.fingerprint, state.exercise->fingerprint);
    ASSERT_EQ(saved.content.tasks.size(), 3u);
    EXPECT_EQ(saved.content.tasks[0].size(), 3u);
    EXPECT_EQ(saved.content.tasks[1].size(), 0u);  // never opened
}

TEST_F(ExerciseWorkTest, closing_keeps_the_work_for_when_the_sheet_opens_again) {
    solveFirstTask();
    select(state, ids::TaskList, 1);
    type(state, ids::StudentName, "Jana Muster");
    EXPECT_FALSE(hasUnsavedWork(state));  // the shelf has it: closing the window asks nothing

    click(state, ids::CloseSheetButton);
    EXPECT_FALSE(state.exercise.has_value());
    EXPECT_EQ(state.sheet.lineCount, 0);
    EXPECT_FALSE(state.window.isVisible(ids::TaskList));
    EXPECT_TRUE(state.window.isVisible(ids::OpenSheetButton));
    EXPECT_TRUE(state.window.isEnabled(ids::GameMode));
    select(state, ids::FormulaList, 0);
    EXPECT_TRUE(enter(state, "Es-gilt", "(BsB)", "Beh"));  // free work again
    EXPECT_TRUE(hasUnsavedWork(state));

    click(state, ids::OpenSheetButton);
    EXPECT_EQ(rowsOf(state, ids::TaskList)[0], "Aufgabe 1 (2 Punkte): (A→A) – gelöst");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"Es-gilt (AsA) Beh", "Sei A AR", "Also (AsA) SE"}));
    EXPECT_EQ(shown(state, ids::StudentName), "Jana Muster");
}

// Rewriting blatt.txt with one more hint, which follows task 3, still opens as the sheet in work.
// Its lines and undo history stay, and only task 3 gains the new hint. A different sheet gets its
// own fresh work. Switching back and forth then brings each sheet's own lines again: two lines for
// the test sheet and three for the other.
TEST_F(ExerciseWorkTest,
       each_sheet_keeps_its_own_work_and_the_sheet_in_work_opened_again_keeps_its) {
    enter(state, "Sei", "A", "AR");
    folder.write("blatt.txt", Sheet + "Hinweis: Jetzt mit Hinweis.\n");  // the same tasks
    click(state, ids::OpenSheetButton);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh", "Sei A AR"}));
    EXPECT_TRUE(state.history.canUndo());  // nothing started anew
    select(state, ids::TaskList, 2);
    EXPECT_EQ(shown(state, ids::TaskHint), "Jetzt mit Hinweis.");

    folder.write("anderes.txt", "Übungsblatt: Anderes\nAufgabe 1 (1 Punkt): (AsA)\n");
    dialogs.answer = folder / "anderes.txt";
    click(state, ids::OpenSheetButton);
    EXPECT_EQ(shown(state, ids::SheetTitle), "Anderes");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"Es-gilt (AsA) Beh"}));  // same statement, new work
    solveFirstTask();

    dialogs.answer = folder / "blatt.txt";
    click(state, ids::OpenSheetButton);
    EXPECT_EQ(shown(state, ids::SheetTitle), "Testblatt");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh", "Sei A AR"}));
    dialogs.answer = folder / "anderes.txt";
    click(state, ids::OpenSheetButton);
    EXPECT_EQ(lines().size(), 3u);
}

// The shelf text has the right fingerprint, but tasks 1 and 3 both hold lines starting with (BsB).
// Only task 3's starting line matches, so task 1 starts afresh and task 3 is marked "begonnen". A
// kept text that breaks off after its first line is dropped entirely, and task 3 is open again.
TEST_F(ExerciseWorkTest, kept_work_that_does_not_fit_its_sheet_starts_afresh) {
    const std::string fingerprint = state.exercise->fingerprint;
    click(state, ids::CloseSheetButton);
    Submission forged{.title = "Testblatt",
                      .fingerprint = fingerprint,
                      .name = "",
                      .number = "",
                      .tasks = {{}, {}, {}}};
    const ProofSheet begun = fixtures::sheetOf({{"Es-gilt", "(BsB)", "Beh"}, {"Sei", "B", "AR"}});
    forged.tasks[0] = forged.tasks[2] =
        DerivationRows(begun.lines.begin(), begun.lines.begin() + begun.lineCount);
    state.sheetShelf->keep(fingerprint, submissionFileText(forged));
    click(state, ids::OpenSheetButton);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Es-gilt (AsA) Beh"}));  // not task 1's start
    EXPECT_EQ(rowsOf(state, ids::TaskList)[2], "Aufgabe 3 (3 Punkte): (B→B) – begonnen");

    click(state, ids::CloseSheetButton);
    state.sheetShelf->keep(fingerprint, "Tessaro-Abgabe 1\r\nabgeschnitten");
    click(state, ids::OpenSheetButton);
    EXPECT_EQ(rowsOf(state, ids::TaskList)[2], "Aufgabe 3 (3 Punkte): (B→B) – offen");
}

// In game mode, opening is refused with one notice. A file whose only task is numbered 2 opens
// nothing either and adds a second notice.
TEST_F(ExerciseWorkTest, a_sheet_does_not_open_in_game_mode_nor_from_a_broken_file) {
    click(state, ids::CloseSheetButton);
    fixtures::switchGameMode(state, true);
    click(state, ids::OpenSheetButton);
    EXPECT_FALSE(state.exercise.has_value());
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Im Spielmodus lässt sich kein Übungsblatt öffnen. Schalte zuerst den Spielmodus "
              "aus.");

    fixtures::switchGameMode(state, false);
    folder.write("kaputt.txt", "Übungsblatt: X\nAufgabe 2 (1 Punkt): A\n");
    dialogs.answer = folder / "kaputt.txt";
    click(state, ids::OpenSheetButton);
    EXPECT_FALSE(state.exercise.has_value());
    ASSERT_EQ(state.notices.size(), 2u);
    EXPECT_NE(utf16ToUtf8(state.notices[1]).find("kann nicht als Übungsblatt geöffnet werden"),
              std::string::npos);
}

// The recovery text is restored into a fresh state. It brings back task index 2 as the task shown,
// with its two lines, the same task list and both name fields kept exactly as typed. Writing it
// again gives identical text, and selecting task 1 shows its three lines.
TEST_F(ExerciseWorkTest, recovery_brings_back_every_task_the_task_shown_and_the_names) {
    solveFirstTask();
    select(state, ids::TaskList, 2);
    enter(state, "Da", "(AsA)", "Anz");  // task 1 is solved: allowed
    type(state, ids::StudentName, "Jana Muster");
    type(state, ids::StudentNumber, "=123");
    const std::string saved = recoveryText(state);

    TessaroState restored;
    EXPECT_TRUE(restoreRecoveryText(restored, saved).whole());
    ASSERT_TRUE(restored.exercise.has_value());
    EXPECT_EQ(restored.exercise->shown, 2);
    EXPECT_EQ(rowsOf(restored, ids::TaskList), rowsOf(state, ids::TaskList));
    EXPECT_EQ(restored.sheet.lineCount, 2);
    EXPECT_EQ(shown(restored, ids::StudentName), "Jana Muster");
    EXPECT_EQ(shown(restored, ids::StudentNumber), "=123");
    EXPECT_EQ(recoveryText(restored), saved);

    select(restored, ids::TaskList, 0);
    EXPECT_EQ(restored.sheet.lineCount, 3);
}

}  // namespace
}  // namespace tessaro
