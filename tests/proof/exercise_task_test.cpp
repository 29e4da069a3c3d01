/*
 * Tests how an exercise sheet of tasks bears on the line check: which starting lines a task
 * demands, what Anz and ZR1 may bring in under the rule a TaskCollection gives, and when
 * isTaskSolved counts a task as done. Rows go through enter, which passes checkLine the optional
 * StrictCollections from collection.strict() and puts each admitted verdict on the sheet, stopping
 * at the first refusal. Three tasks are fixed: a proof of (AsA), a derivation of B from two
 * premises, and a later proof of (BsB) that may use the first two when they are marked solved.
 */
#include "proof/exercise_task.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "proof/line_check.h"
#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::lineOf;
using fixtures::Row;

constexpr int N = NoLine;  // an application line that cites nothing

namespace {

// Compared in full with the refused verdict's message, so the wording here must match the check
// exactly.
const std::string AnzNotInTask =
    "Übungsblatt: Die Formel ist weder eine Prämisse der Aufgabe noch die Aussage einer gelösten "
    "früheren Aufgabe. In einer Aufgabe dürfen mit 'Anz' nur solche Formeln angezogen "
    "werden."_w1252;
const std::string ZR1NotFromTask =
    "Übungsblatt: Die Formel ist weder das Aussagenschema einer gelösten früheren Aufgabe noch "
    "eine Einsetzung in eines. In einer Aufgabe dürfen mit 'ZR1' nur solche Formeln eingegeben "
    "werden."_w1252;

// An empty premise list makes a task a proof with its statement as starting line; premises make it
// a derivation whose starting lines draw them in with Anz, as the starting-lines test shows.
const ExerciseTask ProofTask{1, 2, {}, "(AsA)"};
const ExerciseTask DerivationTask{2, 3, {"A", "(AsB)"}, "B"};
const ExerciseTask LaterTask{3, 1, {}, "(BsB)"};
// The order matters: TaskCollection takes a prefix of this vector as the earlier tasks, and the
// solved flags follow the same order.
const std::vector<ExerciseTask> Sheet = {ProofTask, DerivationTask, LaterTask};

// The rows entered one after another under the task rule, as the window and the grader enter
// them; the sheet of the admitted rows and the message of the first refused one.
struct Entered {
    ProofSheet sheet;
    std::string refusal;
};

// With no rule the rows are checked freely. The loop breaks at the first refusal, so later rows
// are never checked and the sheet holds only the admitted prefix; an empty refusal therefore means
// every row went in.
Entered enter(std::initializer_list<Row> rows, const std::optional<StrictCollections>& rule) {
    Entered entered;
    entered.sheet.clearSheet();
    for (const Row& row : rows) {
        const int n = entered.sheet.lineCount;
        const LineVerdict verdict = checkLine(entered.sheet, lineOf(row), n, rule);
        if (!verdict.admitted) {
            entered.refusal = verdict.message;
            break;
        }
        putOnSheet(entered.sheet, n, verdict);
    }
    return entered;
}

std::optional<StrictCollections> ruleOf(const TaskCollection& collection) {
    return collection.strict();
}

// ---- Starting lines ----

TEST(exercise_task, starting_lines_are_the_statement_or_the_premises_drawn_in) {
    // A proof task starts with its statement alone; a derivation task starts with one Anz line per
    // premise, in premise order, each citing no line.
    const std::vector<ProofLine> proof = taskStartingLines(ProofTask);
    ASSERT_EQ(proof.size(), 1u);
    EXPECT_EQ(proof[0].performator + " " + proof[0].formula + " " + proof[0].rule,
              "Es-gilt (AsA) Beh");
    const std::vector<ProofLine> derivation = taskStartingLines(DerivationTask);
    ASSERT_EQ(derivation.size(), 2u);
    EXPECT_EQ(derivation[1].performator + " " + derivation[1].formula + " " + derivation[1].rule,
              "Da (AsB) Anz");
    EXPECT_EQ(derivation[0].applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
}

TEST(exercise_task, work_must_begin_with_exactly_the_starting_lines) {
    const auto begins = [](std::initializer_list<Row> rows) {
        std::vector<ProofLine> lines;
        for (const Row& row : rows) lines.push_back(lineOf(row));
        return beginsWithStartingLines(lines, DerivationTask);
    };
    // Only the exact starting lines in their order count; rows after them are free, as the SB line
    // shows.
    EXPECT_TRUE(
        begins({{"Da", "A", "Anz"}, {"Da", "(AsB)", "Anz"}, {"Also", "B", "SB", {1, 0, N}}}));
    EXPECT_FALSE(begins({{"Da", "A", "Anz"}}));                          // one missing
    EXPECT_FALSE(begins({{"Da", "(AsB)", "Anz"}, {"Da", "A", "Anz"}}));  // swapped
    EXPECT_FALSE(begins({{"Da", "A", "Anz"}, {"Da", "(AsA)", "Anz"}}));  // easier
    EXPECT_FALSE(begins({{"Sei", "A", "AR"}, {"Da", "(AsB)", "Anz"}}));  // assumed
}

// ---- What Anz and ZR1 may bring in ----

TEST(exercise_task, a_drawn_in_statement_is_refused_whatever_strict_checking_says) {
    // No earlier tasks and no solved flags: nothing from elsewhere may be brought in.
    const TaskCollection first(ProofTask, {}, {});
    // Without the task rule the line completes the proof: the loophole the rule closes.
    const Entered free = enter({{"Es-gilt", "(AsA)", "Beh"}, {"Da", "(AsA)", "Anz"}}, {});
    EXPECT_TRUE(free.refusal.empty());
    const Entered task =
        enter({{"Es-gilt", "(AsA)", "Beh"}, {"Da", "(AsA)", "Anz"}}, ruleOf(first));
    EXPECT_EQ(task.refusal, AnzNotInTask);
    EXPECT_FALSE(isTaskSolved(task.sheet, ProofTask));
}

TEST(exercise_task, a_derivation_draws_in_its_premises_and_nothing_else) {
    // Only the proof task counts as earlier here, and it is marked unsolved.
    const TaskCollection second(DerivationTask, std::span(Sheet).first(1), {false});
    EXPECT_TRUE(
        enter({{"Da", "A", "Anz"}, {"Da", "(AsB)", "Anz"}}, ruleOf(second)).refusal.empty());
    // The conclusion B may not be drawn in, only the two premises.
    EXPECT_EQ(
        enter({{"Da", "A", "Anz"}, {"Da", "(AsB)", "Anz"}, {"Da", "B", "Anz"}}, ruleOf(second))
            .refusal,
        AnzNotInTask);
    // Outside a task, strict checking leaves "Da ... Anz" free in a derivation.
    const std::vector<FormulaText> none;
    // Strict checking with empty collections still admits B by Anz in a derivation; only the task
    // rule refuses it.
    EXPECT_TRUE(enter({{"Da", "A", "Anz"}, {"Da", "B", "Anz"}}, StrictCollections{none, none})
                    .refusal.empty());
}

TEST(exercise_task, an_earlier_task_solved_in_the_same_work_may_be_used) {
    // Builds the rule for LaterTask with the first two tasks as earlier ones and one solved flag
    // for each.
    const auto later = [](std::vector<bool> solved, std::initializer_list<Row> rows) {
        const TaskCollection collection(LaterTask, std::span(Sheet).first(2), solved);
        return enter(rows, ruleOf(collection));
    };
    // With the proof of (AsA) solved, ZR1 may enter (BsB) as an instance of that schema and the
    // later task is solved; Anz may also draw in (AsA) itself.
    const Entered byInstance =
        later({true, false}, {{"Es-gilt", "(BsB)", "Beh"}, {"Also", "(BsB)", "ZR1"}});
    EXPECT_TRUE(byInstance.refusal.empty()) << byInstance.refusal;
    EXPECT_TRUE(isTaskSolved(byInstance.sheet, LaterTask));
    EXPECT_TRUE(later({true, false}, {{"Es-gilt", "(BsB)", "Beh"}, {"Da", "(AsA)", "Anz"}})
                    .refusal.empty());

    // Not solved, or a derivation's conclusion, which holds only under its premises.
    EXPECT_EQ(later({false, true}, {{"Es-gilt", "(BsB)", "Beh"}, {"Also", "(BsB)", "ZR1"}}).refusal,
              ZR1NotFromTask);
    EXPECT_EQ(later({false, true}, {{"Es-gilt", "(BsB)", "Beh"}, {"Da", "(AsA)", "Anz"}}).refusal,
              AnzNotInTask);
    EXPECT_EQ(later({true, true}, {{"Es-gilt", "(BsB)", "Beh"}, {"Da", "B", "Anz"}}).refusal,
              AnzNotInTask);
    // An empty solved list counts as nothing solved.
    EXPECT_EQ(later({}, {{"Es-gilt", "(BsB)", "Beh"}, {"Da", "(AsA)", "Anz"}}).refusal,
              AnzNotInTask);
}

// ---- When a task is solved ----

TEST(exercise_task, a_proof_task_is_solved_by_the_complete_proof_of_its_statement) {
    // No task rule here: a free complete proof of (AsA) solves the proof task but not a task with
    // another statement, and an open assumption leaves the task unsolved.
    const Entered proof = enter(
        {{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}, {"Also", "(AsA)", "SE", {1, 1, N}}}, {});
    EXPECT_TRUE(isTaskSolved(proof.sheet, ProofTask));
    EXPECT_FALSE(isTaskSolved(proof.sheet, ExerciseTask{1, 2, {}, "(BsB)"}));  // another statement
    const Entered open = enter({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}}, {});
    EXPECT_FALSE(isTaskSolved(open.sheet, ProofTask));
}

TEST(exercise_task, a_derivation_task_needs_its_conclusion_outside_every_assumption) {
    const Row premise1{"Da", "A", "Anz"};
    const Row premise2{"Da", "(AsB)", "Anz"};
    const TaskCollection rule(DerivationTask, {}, {});
    struct Case {
        const char* name;
        std::initializer_list<Row> rows;
        bool solved;
    };
    // Only a line stating B with no assumption open counts: one under an assumption does not, even
    // after SE closes that assumption, and an assumption opened after the B line does not undo it.
    const Case cases[] = {
        {"modus ponens", {premise1, premise2, {"Also", "B", "SB", {1, 0, N}}}, true},
        {"premises only", {premise1, premise2}, false},
        {"under an assumption",
         {premise1, premise2, {"Sei", "C", "AR"}, {"Also", "B", "SB", {1, 0, N}}},
         false},
        {"assumption closed around it",
         {premise1,
          premise2,
          {"Sei", "C", "AR"},
          {"Also", "B", "SB", {1, 0, N}},
          {"Also", "(CsB)", "SE", {2, 3, N}}},
         false},
        {"again after the section",
         {premise1,
          premise2,
          {"Sei", "C", "AR"},
          {"Also", "B", "SB", {1, 0, N}},
          {"Also", "(CsB)", "SE", {2, 3, N}},
          {"Also", "B", "SB", {1, 0, N}}},
         true},
        {"assumption opened after it",
         {premise1, premise2, {"Also", "B", "SB", {1, 0, N}}, {"Sei", "C", "AR"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entered entered = enter(c.rows, ruleOf(rule));
        // Every row must be admitted, so a false result comes from isTaskSolved and not from a
        // refusal.
        ASSERT_TRUE(entered.refusal.empty()) << entered.refusal;
        EXPECT_EQ(isTaskSolved(entered.sheet, DerivationTask), c.solved);
    }
}

TEST(exercise_task, a_premise_is_no_conclusion_until_a_later_line_states_it) {
    // The statement A is also the first premise, so drawing it in does not solve the task; only
    // the W line at row 2, which states it again, does.
    const ExerciseTask repeat{1, 1, {"A", "B"}, "A"};
    const TaskCollection rule(repeat, {}, {});
    EXPECT_FALSE(
        isTaskSolved(enter({{"Da", "A", "Anz"}, {"Da", "B", "Anz"}}, ruleOf(rule)).sheet, repeat));
    const Entered copied = enter(
        {{"Da", "A", "Anz"}, {"Da", "B", "Anz"}, {"Also", "A", "W", {0, N, N}}}, ruleOf(rule));
    ASSERT_TRUE(copied.refusal.empty()) << copied.refusal;
    EXPECT_TRUE(isTaskSolved(copied.sheet, repeat));
}

}  // namespace
