/*
 * Checks the session file, which sessionFileText writes and parseSessionFile reads back as an
 * optional Session, empty on any damage. The text is a version line, a state line of six numbers,
 * one line per input field, then the derivation and the lists, each preceded by its byte count,
 * and last the exercise part, where "0" means no sheet. A first-version file has no exercise part
 * and reads as a session without a sheet. A parameterized suite applies one kind of damage per
 * case, and loops check that every prefix of a file is refused.
 */
#include "files/session_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tessaro {
namespace {

// Builds a row with its availability and all three cited lines in one call.
ProofLine row(std::string performator, std::string formula, std::string rule,
              std::array<int, 3> cited, bool available) {
    ProofLine line;
    line.performator = std::move(performator);
    line.formula = std::move(formula);
    line.rule = std::move(rule);
    line.applicationLines = cited;
    line.available = available;
    return line;
}

Session sample() {
    Session session;
    // These are written in this order as the state line "1 0 1 3 0 1", with the flags as 0 or 1
    // and the level as its number.
    session.state = {.proofUnsaved = true,
                     .collectionsUnsaved = false,
                     .gameMode = true,
                     .currentLevel = 3,
                     .schemaCollectShown = false,
                     .theoremCollectShown = true};
    // Fields hold raw typed text, so the unfinished formula "(Ck", an empty application-line entry
    // and the non-number "x" each survive on a line of their own.
    session.fields = {.performator = "W\xe4re",
                      .formula = "(Ck",
                      .rule = "KE",
                      .applicationLines = {"3", "", "x"},
                      .concreteFormula = ""};
    // Each row is written as its availability (0 or 1), then performator, formula and rule, then
    // three cited lines, with NoLine written as 100.
    session.rows = {row("Es-gilt", "(BsB)", "Beh", {NoLine, NoLine, NoLine}, false),
                    row("Sei", "B", "AR", {NoLine, NoLine, NoLine}, false),
                    row("Also", "(BsB)", "SE", {1, 1, NoLine}, true)};
    // The two formula lists and the level points, each written as a count followed by that many
    // lines.
    session.lists = {{"(AsA)"}, {"Qx(x=x)"}, {19, 4}};
    return session;
}

// Starts with the row count 3, then seven lines per row.
const std::string Derivation =
    "3\r\n0\r\nEs-gilt\r\n(BsB)\r\nBeh\r\n100\r\n100\r\n100\r\n"
    "0\r\nSei\r\nB\r\nAR\r\n100\r\n100\r\n100\r\n"
    "1\r\nAlso\r\n(BsB)\r\nSE\r\n1\r\n1\r\n100\r\n";
// Counts 1, 1 and 2 head the two lists and the two level points.
const std::string Lists = "1\r\n(AsA)\r\n1\r\nQx(x=x)\r\n2\r\n19\r\n4\r\n";
// A file of the first version, which knew no exercise sheet.
const std::string FirstVersionText =
    "Tessaro-Sitzung 1\r\n1 0 1 3 0 1\r\nW\xe4re\r\n(Ck\r\nKE\r\n3\r\n\r\nx\r\n\r\n" +
    std::to_string(Derivation.size()) + "\r\n" + Derivation + std::to_string(Lists.size()) +
    "\r\n" + Lists;
// Today's: the same, and no sheet.
const std::string SampleText = "Tessaro-Sitzung 2" + FirstVersionText.substr(17) + "0\r\n";

TEST(session_file, writes_the_version_the_state_line_the_fields_and_the_counted_files) {
    // SampleText swaps the 17 characters of "Tessaro-Sitzung 1" for version 2 and appends "0\r\n"
    // for no sheet.
    EXPECT_EQ(sessionFileText(sample()), SampleText);
}

TEST(session_file, reads_what_it_writes) {
    const std::optional<Session> read = parseSessionFile(SampleText);
    ASSERT_TRUE(read);
    const Session expected = sample();
    EXPECT_EQ(read->state, expected.state);
    EXPECT_EQ(read->fields, expected.fields);
    EXPECT_EQ(read->lists, expected.lists);
    ASSERT_EQ(read->rows.size(), expected.rows.size());
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
        EXPECT_EQ(read->rows[i].performator, expected.rows[i].performator);
        EXPECT_EQ(read->rows[i].formula, expected.rows[i].formula);
        EXPECT_EQ(read->rows[i].rule, expected.rows[i].rule);
        EXPECT_EQ(read->rows[i].applicationLines, expected.rows[i].applicationLines);
        EXPECT_EQ(read->rows[i].available, expected.rows[i].available);
    }
    // Writing the read session again must give the same bytes.
    EXPECT_EQ(sessionFileText(*read), SampleText);
}

TEST(session_file, reads_a_file_of_the_first_version_as_a_session_without_a_sheet) {
    const std::optional<Session> read = parseSessionFile(FirstVersionText);
    ASSERT_TRUE(read);
    // Rewriting a first-version session gives the current text, trailing "0" included.
    EXPECT_FALSE(read->exercise);
    EXPECT_EQ(sessionFileText(*read), SampleText);
}

Session withSheet() {
    Session session = sample();
    // The sheet has two tasks, so the work carries two derivations, the sample rows and an empty
    // one, and shownTask 1 names the first.
    FileReading<ExerciseSheet> sheet = parseExerciseSheet(
        "\xC3\x9C"
        "bungsblatt: Blatt 3\nAufgabe 1 (2 Punkte): (BsB)\nHinweis: Mit AR.\n"
        "Aufgabe 2 (1 Punkt): A, (AsB) |- B\n");
    EXPECT_TRUE(sheet.ok()) << sheet.problem;
    Submission work{.title = "Blatt 3",
                    .fingerprint = sheetFingerprint(sheet.content),
                    .name = "Jana",
                    .number = "=42",
                    .tasks = {session.rows, {}}};
    session.exercise = SessionExercise{sheet.content, work, 1};
    return session;
}

TEST(session_file, keeps_the_sheet_in_work_every_task_and_the_task_shown) {
    const std::string text = sessionFileText(withSheet());
    const std::optional<Session> read = parseSessionFile(text);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->exercise);
    EXPECT_EQ(read->exercise->sheet, withSheet().exercise->sheet);
    EXPECT_EQ(read->exercise->work.name, "Jana");
    EXPECT_EQ(read->exercise->work.number, "=42");
    EXPECT_EQ(read->exercise->work.tasks.size(), 2u);
    EXPECT_EQ(read->exercise->shownTask, 1);
    EXPECT_EQ(sessionFileText(*read), text);

    // Work that belongs to no task of the sheet shown, or to another sheet, reads as nothing.
    for (auto damage : {+[](Session& s) { s.exercise->shownTask = 3; },
                        +[](Session& s) { s.exercise->shownTask = 0; },
                        +[](Session& s) { s.exercise->work.fingerprint[0] ^= 1; },
                        +[](Session& s) { s.exercise->work.tasks.pop_back(); }}) {
        // Each damage starts from a fresh session, so no change carries over to the next case.
        Session damaged = withSheet();
        damage(damaged);
        // The writer still writes the damaged session, but the reader refuses it: tasks 3 and 0
        // lie outside the sheet's two, a flipped fingerprint bit names another sheet, and one
        // derivation fewer no longer matches the sheet.
        EXPECT_FALSE(parseSessionFile(sessionFileText(damaged)));
    }
    // Every proper prefix is refused, so the sheet part must also be complete.
    for (std::size_t size = 0; size < text.size(); ++size)
        ASSERT_FALSE(parseSessionFile(text.substr(0, size))) << size;
}

TEST(session_file, a_field_keeps_to_its_line_and_any_number_sets_a_flag) {
    Session session;
    session.lists.levelPoints = {0};  // a game at its start
    session.fields.formula = "(A\r\nB)\n";
    // This session's state line is "0 0 0 1 0 0", which the replace below depends on.
    const std::string text = sessionFileText(session);
    const std::optional<Session> read = parseSessionFile(text);
    ASSERT_TRUE(read);
    // Each CR and each LF becomes a space, so "(A\r\nB)\n" reads back as "(A  B) " and the field
    // cannot spill onto the next line.
    EXPECT_EQ(read->fields.formula, "(A  B) ");

    std::string flags = text;
    // 11 is the length of "0 0 0 1 0 0". Since both 7 and -1 read as true, any nonzero number sets
    // a flag; the level reads 2.
    flags.replace(flags.find("0 0 0 1 0 0"), 11, "7 0 -1 2 0 0");
    const std::optional<Session> set = parseSessionFile(flags);
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->state.proofUnsaved);
    EXPECT_TRUE(set->state.gameMode);
    EXPECT_EQ(set->state.currentLevel, 2);
}

// One named change to SampleText that the reader must refuse.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> change;
};

// Replaces only the first occurrence of `from`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Keeps SampleText up to the line before the derivation's count, then writes each given part after
// its correct byte count, so only the parts' contents are broken.
std::string withParts(const std::string& derivation, const std::string& lists) {
    return SampleText.substr(
               0, SampleText.find("\r\n" + std::to_string(Derivation.size()) + "\r\n") + 2) +
           std::to_string(derivation.size()) + "\r\n" + derivation + std::to_string(lists.size()) +
           "\r\n" + lists;
}

const Damage Damages[] = {
    {"another_version", [](std::string t) { return replaced(t, "Sitzung 2", "Sitzung 3"); }},
    {"no_version", [](std::string t) { return t.substr(t.find("\r\n") + 2); }},
    {"a_byte_more", [](std::string t) { return t + "\n"; }},
    {"a_line_more", [](std::string t) { return t + "0\r\n"; }},
    {"five_values_in_the_state_line",
     [](std::string t) { return replaced(t, "1 0 1 3 0 1", "1 0 1 3 0"); }},
    {"seven_values_in_the_state_line",
     [](std::string t) { return replaced(t, "1 0 1 3 0 1", "1 0 1 3 0 1 0"); }},
    {"a_letter_in_the_state_line",
     [](std::string t) { return replaced(t, "1 0 1 3 0 1", "1 0 1 x 0 1"); }},
    {"a_number_too_large_in_the_state_line",
     [](std::string t) { return replaced(t, "1 0 1 3 0 1", "1 0 1 99999999999 0 1"); }},
    {"a_count_beyond_the_end",
     [](std::string t) {
         const std::string count = std::to_string(Lists.size()) + "\r\n";
         // rfind picks the last occurrence, the count before the lists, and not an earlier line
         // with the same digits.
         return t.replace(t.rfind(count), count.size(), "999\r\n");
     }},
    {"a_count_short_of_the_part",
     [](std::string t) {
         // A count two bytes short leaves the derivation's last line end outside its part.
         return replaced(t, std::to_string(Derivation.size()) + "\r\n",
                         std::to_string(Derivation.size() - 2) + "\r\n");
     }},
    {"a_negative_count",
     [](std::string t) {
         return replaced(t, std::to_string(Derivation.size()) + "\r\n", "-1\r\n");
     }},
    {"a_count_that_is_no_number",
     [](std::string t) {
         return replaced(t, std::to_string(Derivation.size()) + "\r\n", "1x\r\n");
     }},
    {"a_broken_derivation", [](std::string) { return withParts("2\r\n", Lists); }},
    {"a_broken_list_file", [](std::string) { return withParts(Derivation, "1\r\n"); }},
    {"no_list_file",
     [](std::string t) { return t.substr(0, t.rfind(std::to_string(Lists.size()) + "\r\n")); }},
    {"lf_line_ends", [](std::string t) { return replaced(t, "Sitzung 2\r\n", "Sitzung 2\n"); }},
    {"a_sheet_that_does_not_read",
     [](std::string t) { return t.substr(0, t.size() - 3) + "3\r\nx\r\n"; }},
};

class damaged_session_file : public ::testing::TestWithParam<Damage> {};

TEST_P(damaged_session_file, reads_as_nothing) {
    const std::string damaged = GetParam().change(SampleText);
    // Guards that the change actually altered the text, so a refusal really comes from the damage.
    ASSERT_NE(damaged, SampleText);
    EXPECT_FALSE(parseSessionFile(damaged));
}

// gtest finds this overload and prints a parameter by its name in failure messages.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Each case's name becomes part of its test name, so the names use underscores only.
INSTANTIATE_TEST_SUITE_P(session_file, damaged_session_file, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// A power cut can leave a file short at any byte.
TEST(session_file, cut_short_anywhere_reads_as_nothing) {
    // Every proper prefix, from empty to one byte short, must be refused.
    for (std::size_t size = 0; size < SampleText.size(); ++size)
        ASSERT_FALSE(parseSessionFile(SampleText.substr(0, size))) << size;
}

}  // namespace
}  // namespace tessaro
