// tessaro-check --blatt and tessaro-prove --blatt: a sheet, submissions as the window writes
// them, and forged ones.
#include "cli/sheet_grading.h"

#include <gtest/gtest.h>

#include <string>

#include "assistant/derivation_search.h"
#include "assistant/prover.h"
#include "assistant/replay.h"
#include "cli/program_run.h"
#include "cli/sheet_report.h"
#include "files/derivation_file.h"
#include "files/exercise_sheet.h"
#include "files/submission_file.h"
#include "text/codepage.h"

namespace {

using namespace tessaro;
using namespace tessaro::cli;
using fixtures::Outcome;

// Both paths lead into the build folder; the two fixtures below run these programs through
// ProgramTest.
const std::string Checker = TESSARO_BINARY_DIR "/src/cli/tessaro-check";
const std::string Prover = TESSARO_BINARY_DIR "/src/cli/tessaro-prove";

// Three tasks worth 2, 3 and 1 points, 6 in all. Task 2 lists premises before its conclusion, so
// it is graded as a derivation whose rows must begin with those premises; tasks 1 and 3 are
// statements. The Hinweis line after task 1 belongs to that task.
const std::string SheetText =
    "# Blatt 3\n"
    "\xC3\x9C"
    "bungsblatt: Blatt 3 \xE2\x80\x93 Quantoren\n"
    "Aufgabe 1 (2 Punkte): (QxF(x)sqxF(x))\n"
    "Hinweis: Beginne mit einer Annahme.\n"
    "Aufgabe 2 (3 Punkte): (AsB), nB \xE2\x8A\xA2 nA\n"
    "Aufgabe 3 (1 Punkt): ((A\xE2\x86\x92"
    "B)\xE2\x86\x92((B\xE2\x86\x92"
    "C)\xE2\x86\x92(A\xE2\x86\x92"
    "C)))\n";

// Parsed anew on each call, so a test can change its copy without affecting others.
ExerciseSheet sheet() { return parseExerciseSheet(SheetText).content; }

// Only the first lineCount rows are taken; the rest of the sheet's lines are not part of the
// proof.
DerivationRows rowsOf(const ProofSheet& sheet) {
    return DerivationRows(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
}

// The rows a student who solved the task hands in: the assistant's proof or derivation.
DerivationRows solution(const ExerciseTask& task) {
    // A statement task starts from the sheet holding its statement as row 0. The EXPECT fails the
    // test if no proof is found or its steps are refused, but the rows gathered so far are still
    // returned.
    if (!task.isDerivation()) {
        ProofSheet sheet = statementSheet(task.conclusion);
        const auto steps = findContinuation(sheet);
        EXPECT_TRUE(steps && assistant::enterSteps(sheet, *steps));
        return rowsOf(sheet);
    }
    // A derivation begins with one row per premise, then the steps the derivation search finds are
    // appended after them.
    DerivationRows rows = rowsOf(*premiseSheet(task.premises));
    const auto steps = findDerivation(task.premises, task.conclusion);
    EXPECT_TRUE(steps);
    for (const ProofStep& step : *steps) rows.push_back(step.line);
    return rows;
}

// The fingerprint is taken from the same sheet that grades the submission, so it always matches;
// each task gets the assistant's own solution.
Submission solved(const std::string& name, const std::string& number) {
    const ExerciseSheet s = sheet();
    Submission submission{s.title, sheetFingerprint(s), name, number, {}};
    for (const ExerciseTask& task : s.tasks) submission.tasks.push_back(solution(task));
    return submission;
}

// Only the three text columns are set; every other field of the row keeps its default.
ProofLine line(const char* performator, const char* formula, const char* rule) {
    ProofLine l;
    l.performator = performator;
    l.formula = formula;
    l.rule = rule;
    return l;
}

// ---- The grading core ----

TEST(sheet_grading, a_solved_sheet_earns_every_point) {
    // Every task solved gives 2 + 3 + 1 = 6 of 6 points.
    const SubmissionGrade grade = gradeSubmission(sheet(), solved("Eva", "1"));
    ASSERT_TRUE(grade.graded) << grade.problem;
    EXPECT_EQ(grade.points, 6);
    EXPECT_EQ(grade.maxPoints, 6);
    for (const TaskGrade& task : grade.tasks) EXPECT_EQ(task.verdict, TaskVerdict::Solved);
}

TEST(sheet_grading, forged_tasks_earn_nothing_and_say_why) {
    Submission forged = solved("Eva", "1");
    // Task 1: an easier statement proven instead.
    ProofSheet easier = statementSheet("(AsA)");
    // A complete proof of (AsA) replaces task 1, so its row 0 holds (AsA) instead of the task's
    // statement.
    assistant::enterSteps(easier, *findContinuation(easier));
    forged.tasks[0] = rowsOf(easier);
    // Task 2: a wrong line, "nA" claimed from the premises by a rule that does not give it.
    forged.tasks[1].resize(2);
    ProofLine wrong = line("Also", "nA", "KB");
    // The wrong row cites premise row 0; it lands at index 2 after the two premise rows, which is
    // why the reason below names Zeile 2.
    wrong.applicationLines = {0, NoLine, NoLine};
    forged.tasks[1].push_back(wrong);
    // Task 3: the statement drawn in.
    forged.tasks[2] = {line("Es-gilt", "((AsB)s((BsC)s(AsC)))", "Beh"),
                       line("Da", "((AsB)s((BsC)s(AsC)))", "Anz")};
    // All three tasks fail, each for its own reason, so the sum is 0.
    const SubmissionGrade grade = gradeSubmission(sheet(), forged);
    ASSERT_TRUE(grade.graded);
    EXPECT_EQ(grade.points, 0);
    ASSERT_EQ(grade.tasks.size(), 3u);
    EXPECT_EQ(grade.tasks[0].verdict, TaskVerdict::WrongStart);
    // A statement task is checked against its row 0, so the reason names Zeile 0.
    EXPECT_EQ(grade.tasks[0].reason, "Zeile 0 ist nicht die Behauptung der Aufgabe.");
    EXPECT_EQ(grade.tasks[1].verdict, TaskVerdict::Refused);
    // Only the first 27 characters are compared, up to "KB ", so the rest of the checker's message
    // can vary.
    EXPECT_EQ(grade.tasks[1].reason.substr(0, 27), "Zeile 2 wird abgelehnt: KB ");
    EXPECT_EQ(grade.tasks[2].verdict, TaskVerdict::Refused);
    EXPECT_EQ(grade.tasks[2].reason,
              "Zeile 1 wird abgelehnt: Übungsblatt: Die Formel ist weder eine Prämisse der "
              "Aufgabe noch die Aussage einer gelösten früheren Aufgabe. In einer Aufgabe dürfen "
              "mit 'Anz' nur solche Formeln angezogen werden.");
}

TEST(sheet_grading, premises_changed_or_missing_are_wrong_starting_lines) {
    Submission forged = solved("Eva", "1");
    // Row 1 is the second premise; replacing it with the conclusion makes the rows no longer begin
    // with the task's premises.
    forged.tasks[1][1].formula = "nA";  // the conclusion drawn in as a premise
    forged.tasks[2].clear();
    const SubmissionGrade grade = gradeSubmission(sheet(), forged);
    EXPECT_EQ(grade.tasks[1].verdict, TaskVerdict::WrongStart);
    EXPECT_EQ(grade.tasks[1].reason, "Die Zeilen beginnen nicht mit den Prämissen der Aufgabe.");
    // Only task 1 still counts: its 2 points.
    EXPECT_EQ(grade.tasks[2].verdict, TaskVerdict::Empty);
    EXPECT_EQ(grade.points, 2);
}

TEST(sheet_grading, a_statement_of_an_earlier_solved_task_may_be_used_later) {
    const ExerciseSheet schemas = parseExerciseSheet(
                                      "\xC3\x9C"
                                      "bungsblatt: S\nAufgabe 1 (1 Punkt): (AsA)\n"
                                      "Aufgabe 2 (1 Punkt): ((BkC)s(BkC))\n")
                                      .content;
    // A bare submission to the two-task sheet, with the sheet's own fingerprint so it is graded.
    Submission work{schemas.title, sheetFingerprint(schemas), "Eva", "1", {}};
    // Task 2 states its statement at once by ZR1, as an instance of the (AsA) solved in task 1, so
    // both tasks earn their point: 2.
    work.tasks = {solution(schemas.tasks[0]),
                  {line("Es-gilt", "((BkC)s(BkC))", "Beh"), line("Also", "((BkC)s(BkC))", "ZR1")}};
    EXPECT_EQ(gradeSubmission(schemas, work).points, 2);
    // Dropping the last row leaves task 1 incomplete; ZR1 in task 2 is then refused too, and the
    // sum falls to 0.
    work.tasks[0].pop_back();  // task 1 no longer solved: its schema may not be used
    const SubmissionGrade grade = gradeSubmission(schemas, work);
    EXPECT_EQ(grade.points, 0);
    EXPECT_EQ(grade.tasks[1].verdict, TaskVerdict::Refused);
}

// A cell that starts with =, +, - or @ gets an apostrophe in front; a cell holding a quote, a
// semicolon or a line break is wrapped in double quotes with inner quotes doubled. A space alone
// changes nothing, and an empty cell stays empty.
TEST(sheet_grading, csv_cells_are_quoted_and_never_a_formula) {
    EXPECT_EQ(csvCell("Eva Muster"), "Eva Muster");
    // This cell needs both: the apostrophe for the leading = and the quoting for its inner quotes.
    EXPECT_EQ(csvCell("=HYPERLINK(\"x\")"), "\"'=HYPERLINK(\"\"x\"\")\"");
    EXPECT_EQ(csvCell("+49"), "'+49");
    EXPECT_EQ(csvCell("-1"), "'-1");
    EXPECT_EQ(csvCell("@SUM(A1)"), "'@SUM(A1)");
    EXPECT_EQ(csvCell("M\xC3\xBCller; Eva"), "\"M\xC3\xBCller; Eva\"");
    EXPECT_EQ(csvCell("a\r\nb"), "\"a\r\nb\"");
    EXPECT_EQ(csvCell(""), "");
}

// ---- The programs ----

class tessaro_check_blatt : public fixtures::ProgramTest {
  protected:
    tessaro_check_blatt() : ProgramTest(Checker) {}
    // The base SetUp must run first, because it creates the folder that file() writes into.
    void SetUp() override {
        ProgramTest::SetUp();
        file("blatt3.txt", SheetText);
        file("gut.txt", submissionFileText(solved("Eva Muster", "123456")));
    }
};

TEST_F(tessaro_check_blatt, grades_a_folder_into_one_csv_row_each_without_stopping) {
    // The name starts with = and the number with -, so both CSV cells get the apostrophe. Changing
    // row 0 of task 1 costs its 2 points: 0 + 3 + 1 = 4.
    Submission formula = solved("=HYPERLINK(\"http://x\";\"klick\")", "-12");
    formula.tasks[0][0].formula = "(AsA)";  // changed starting line
    file("formel.txt", submissionFileText(formula));
    const ExerciseSheet other = parseExerciseSheet(
                                    "\xC3\x9C"
                                    "bungsblatt: Blatt 4\n"
                                    "Aufgabe 1 (1 Punkt): (AsA)\n")
                                    .content;
    // The fingerprint belongs to another sheet, so this submission is turned away before any task
    // is graded; its one empty task is never looked at.
    Submission elsewhere{other.title, sheetFingerprint(other), "Udo", "7", {{}}};
    file("anderes.txt", submissionFileText(elsewhere));
    const std::string good = submissionFileText(solved("Eva Muster", "123456"));
    // Half of a valid submission, so reading stops at some line; the check below matches only up
    // to "Zeile ".
    file("kurz.txt", good.substr(0, good.size() / 2));
    // A derivation file, which is not a submission at all.
    file("beweis.txt", "1\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n");

    const Outcome out = run({"--blatt", "blatt3.txt", "--csv", "gut.txt", "formel.txt",
                             "anderes.txt", "kurz.txt", "beweis.txt", "fehlt.txt"});
    // Every problem goes into the CSV row of its file, so stderr stays empty; fehlt.txt is never
    // written, yet it still gets a row.
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.err, "");
    const std::string expected =
        "Name;Matrikelnummer;Datei;Aufgabe 1;Aufgabe 2;Aufgabe 3;Summe\r\n"
        "Eva Muster;123456;gut.txt;2;3;1;6\r\n"
        "\"'=HYPERLINK(\"\"http://x\"\";\"\"klick\"\")\";'-12;formel.txt;0;3;1;4\r\n"
        "Udo;7;anderes.txt;;;;Die Abgabe gehört zu einem anderen Übungsblatt („Blatt 4“): Ihr "
        "Fingerabdruck ist nicht der dieses Blatts.\r\n";
    // The first four lines are compared exactly: the header has one column per task plus Summe,
    // and lines end in CR LF. A rejected file has empty task cells and its reason in the last
    // column. The remaining rows are searched for, since kurz.txt's reason depends on where the
    // cut fell.
    ASSERT_EQ(out.out.substr(0, expected.size()), expected);
    const std::string rest = out.out.substr(expected.size());
    EXPECT_NE(rest.find(";;kurz.txt;;;;Die Datei „kurz.txt“ kann nicht als Abgabe gelesen "
                        "werden: Zeile "),
              std::string::npos)
        << rest;
    EXPECT_NE(rest.find(";;beweis.txt;;;;Die Datei „beweis.txt“ kann nicht als Abgabe gelesen "
                        "werden: Sie ist keine Abgabe zu einem Übungsblatt von Tessaro.\r\n"),
              std::string::npos)
        << rest;
    EXPECT_NE(rest.find(";;fehlt.txt;;;;Die Datei „fehlt.txt“ kann nicht als Abgabe gelesen "
                        "werden: Sie lässt sich nicht öffnen.\r\n"),
              std::string::npos)
        << rest;
}

TEST_F(tessaro_check_blatt, report_and_json_name_verdict_and_reason_per_task) {
    // Without --csv or --json the report is plain text with one line per task and a sum; a single
    // point is written as "Punkt".
    const Outcome report = run({"--blatt", "blatt3.txt", "gut.txt"});
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.out,
              "gut.txt: Eva Muster (123456)\n"
              "  Aufgabe 1: gelöst, 2 von 2 Punkten. Gelöst: 2 Punkte.\n"
              "  Aufgabe 2: gelöst, 3 von 3 Punkten. Gelöst: 3 Punkte.\n"
              "  Aufgabe 3: gelöst, 1 von 1 Punkt. Gelöst: 1 Punkt.\n"
              "  Summe: 6 von 6 Punkten\n");
    // --json may come before --blatt. The same file named twice is graded twice and gives two
    // identical lines, one object per line.
    const Outcome json = run({"--json", "--blatt", "blatt3.txt", "gut.txt", "gut.txt"});
    EXPECT_EQ(json.status, 0);
    const std::string object =
        "{\"file\": \"gut.txt\", \"graded\": true, \"error\": null, \"name\": \"Eva Muster\", "
        "\"matrikelnummer\": \"123456\", \"tasks\": [{\"task\": 1, \"verdict\": \"solved\", "
        "\"points\": 2, \"maxPoints\": 2, \"reason\": \"Gelöst: 2 Punkte.\"}, {\"task\": 2, "
        "\"verdict\": \"solved\", \"points\": 3, \"maxPoints\": 3, \"reason\": \"Gelöst: 3 "
        "Punkte.\"}, {\"task\": 3, \"verdict\": \"solved\", \"points\": 1, \"maxPoints\": 1, "
        "\"reason\": \"Gelöst: 1 Punkt.\"}], \"points\": 6, \"maxPoints\": 6}\n";
    EXPECT_EQ(json.out, object + object);
}

TEST_F(tessaro_check_blatt, an_unreadable_sheet_exits_2_and_grades_nothing) {
    file("kaputt.txt",
         "\xC3\x9C"
         "bungsblatt: X\nAufgabe 2 (1 Punkt): (AsA)\n");
    const Outcome out = run({"--blatt", "kaputt.txt", "--csv", "gut.txt"});
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(out.err,
              "tessaro-check: Die Datei „kaputt.txt“ kann nicht als Übungsblatt geöffnet werden: "
              "Zeile 2: Hier steht Aufgabe 2, die nächste Aufgabe ist aber Aufgabe 1 (die "
              "Aufgaben werden 1, 2, 3, … gezählt).\n");
}

TEST_F(tessaro_check_blatt, wrong_calls_exit_2) {
    // Four wrong calls: --csv without --blatt, --latex together with --blatt, --csv and --json
    // together, and --blatt with no submission.
    for (auto arguments : {std::initializer_list<std::string>{"--csv", "gut.txt"},
                           {"--blatt", "blatt3.txt", "--latex", "gut.txt"},
                           {"--blatt", "blatt3.txt", "--csv", "--json", "gut.txt"},
                           {"--blatt", "blatt3.txt"}}) {
        const Outcome out = run(arguments);
        EXPECT_EQ(out.status, 2) << out.err;
        EXPECT_EQ(out.out, "");
    }
}

class tessaro_prove_blatt : public fixtures::ProgramTest {
  protected:
    tessaro_prove_blatt() : ProgramTest(Prover) {}
};

TEST_F(tessaro_prove_blatt, proves_every_task_or_names_why_not) {
    file("blatt3.txt", SheetText);
    // Each task is proved or derived and reported on one line with its row count; status 0 when
    // all of them succeed.
    const Outcome good = run({"--blatt", "blatt3.txt"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out,
              "Aufgabe 1 (2 Punkte): (QxF(x)sqxF(x)): bewiesen in 5 Zeilen\n"
              "Aufgabe 2 (3 Punkte): (AsB), nB |- nA: abgeleitet in 6 Zeilen\n"
              "Aufgabe 3 (1 Punkt): ((AsB)s((BsC)s(AsC))): bewiesen in 9 Zeilen\n");

    file("falsch.txt",
         "\xC3\x9C"
         "bungsblatt: Falsch\nAufgabe 1 (1 Punkt): (qxF(x)sQxF(x))\n"
         "Aufgabe 2 (1 Punkt): (AsB), B |- A\n");
    const Outcome bad = run({"--blatt", "falsch.txt"});
    // Status 1 when some task fails. Task 1's line gives a countermodel over the two things 1 and
    // 2.
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out.substr(0, bad.out.find('\n')),
              "Aufgabe 1 (1 Punkt): (qxF(x)sQxF(x)): Diese Aussage ist nicht beweisbar: In einem "
              "Bereich mit den Dingen 1 und 2 ist sie falsch, wenn F auf 1 zutrifft und auf 2 "
              "nicht.");
    // When no derivation is found, the report turns premises and conclusion into the single
    // statement ((AsB)s(BsA)) and says what holds for it.
    EXPECT_NE(bad.out.find("Aufgabe 2 (1 Punkt): (AsB), B |- A: Keine Ableitung gefunden; für "
                           "die Aussage ((AsB)s(BsA)) gilt: "),
              std::string::npos)
        << bad.out;
}

TEST_F(tessaro_prove_blatt, latex_writes_the_model_solution_as_one_document) {
    file("blatt3.txt", SheetText);
    const Outcome out = run({"--blatt", "blatt3.txt", "--latex"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.err, "");
    EXPECT_NE(out.out.find("\\section*{Blatt 3 \\textendash{} Quantoren}"), std::string::npos);
    for (const char* task :
         {"\\subsection*{Aufgabe 1 (2 Punkte)", "\\subsection*{Aufgabe 2 (3 Punkte)",
          "\\subsection*{Aufgabe 3 (1 Punkt)"})
        EXPECT_NE(out.out.find(task), std::string::npos) << task;
    // "\end{document}" is 14 characters, plus the newline makes 15, so this checks that the output
    // ends exactly with it.
    EXPECT_EQ(out.out.substr(out.out.size() - 15), "\\end{document}\n");
}

}  // namespace
