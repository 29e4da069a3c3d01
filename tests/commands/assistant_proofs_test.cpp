// The assistant's proofs, entered through the line entry command as a student enters them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/prover.h"
#include "commands/model_driver.h"
#include "level_formulas.h"
#include "sheet_builder.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

using fixtures::LevelFormula;

// The exact message shown once the sheet holds a complete proof; the tests compare it with the
// message field as text.
const std::string Congratulation =
    "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung aufgenommen "
    "werden";

// Types the steps after the lines on the sheet and presses "Enter" for each; true when every
// one is admitted as it stands.
bool enterSteps(TessaroState& state, const std::vector<ProofStep>& steps) {
    // The performator is converted from Windows-1252 to UTF-8, since the fields are typed as a
    // student types them, in UTF-8.
    for (const ProofStep& step : steps) {
        // Cited lines other than NoLine are packed into the application slots from the first on,
        // so a gap in the step leaves no empty slot.
        std::vector<int> cited;
        for (int line : step.line.applicationLines)
            if (line != NoLine) cited.push_back(line);
        // The line count before entering is also the number the new line gets.
        const int before = state.sheet.lineCount;
        fixtures::type(state, ids::Performator, windows1252ToUtf8(step.line.performator));
        fixtures::type(state, ids::Formula, step.line.formula);
        fixtures::type(state, ids::Rule, step.line.rule);
        for (std::size_t slot = 0; slot < cited.size(); ++slot)
            fixtures::type(state, ids::ApplicationLines[slot], std::to_string(cited[slot]));
        fixtures::click(state, ids::EnterButton);
        // A step counts as admitted only when exactly one line was added and it kept the step's
        // rule; otherwise the rest of the steps are not entered.
        if (state.sheet.lineCount != before + 1 || state.sheet.lines[before].rule != step.line.rule)
            return false;
    }
    return true;
}

// The lines a line rests on: those it cites, and for SE, NE and PB the whole section it closes
// (the partner of a contradiction stands in it).
std::vector<int> restsOn(const std::vector<ProofStep>& steps, int line) {
    const ProofStep& step = steps[line - 1];
    std::vector<int> lines;
    for (int cited : step.line.applicationLines)
        if (cited != NoLine) lines.push_back(cited);
    // The section of SE and NE starts at their first cited line and that of PB at its second;
    // every line from there up to this one counts as used.
    if (step.line.rule == "SE" || step.line.rule == "NE" || step.line.rule == "PB")
        for (int inner = step.line.applicationLines[step.line.rule == "PB" ? 1 : 0]; inner < line;
             ++inner)
            lines.push_back(inner);
    return lines;
}

// Lines 1 to the end of a proof from an empty sheet that no later line rests on.
std::vector<int> uselessLines(const std::vector<ProofStep>& steps) {
    const int last = static_cast<int>(steps.size());
    // One flag per line, index 0 unused; only citations of earlier lines from 1 on are counted.
    std::vector<bool> cited(last + 1, false);
    for (int line = 1; line <= last; ++line)
        for (int earlier : restsOn(steps, line))
            if (earlier >= 1 && earlier < line) cited[earlier] = true;
    std::vector<int> useless;
    // The last line is left out: it is the conclusion, which no later line cites.
    for (int line = 1; line < last; ++line)
        if (!cited[line]) useless.push_back(line);
    return useless;
}

class level_formula_proof : public ::testing::TestWithParam<LevelFormula> {};

TEST_P(level_formula_proof, is_admitted_line_by_line_ends_complete_and_has_no_useless_line) {
    const std::string& statement = GetParam().formula;
    // The assistant must find a proof for every level formula, or the test stops here.
    const auto steps = findProof(statement);
    ASSERT_TRUE(steps.has_value()) << statement;
    TessaroState state;
    ASSERT_TRUE(fixtures::enter(state, "Es-gilt", statement, "Beh"));
    ASSERT_TRUE(enterSteps(state, *steps)) << statement << " at line " << state.sheet.lineCount;
    EXPECT_EQ(fixtures::shown(state, ids::Message), Congratulation);
    EXPECT_EQ(uselessLines(*steps), std::vector<int>{}) << statement;
}

// Test names use the index in the whole fixture list, not within the level.
INSTANTIATE_TEST_SUITE_P(all_levels, level_formula_proof,
                         ::testing::ValuesIn(fixtures::levelFormulas()), [](const auto& info) {
                             return "level_" + std::to_string(info.param.level) + "_formula_" +
                                    std::to_string(info.index);
                         });

// A sheet as the student left it: the statement and the lines typed so far.
struct PartialProof {
    const char* name;
    std::vector<fixtures::Row> lines;  // line 0 first
    int citedStudentLine;              // a line of the student the continuation must use; 0: none
};

class continuation : public ::testing::TestWithParam<PartialProof> {};

TEST_P(continuation, goes_on_from_the_students_lines_to_a_complete_proof) {
    TessaroState state;
    for (const fixtures::Row& row : GetParam().lines) {
        std::vector<int> cited;
        for (int line : row.applicationLines)
            if (line != NoLine) cited.push_back(line);
        // Rows are typed as they stand, without converting the performator, since the cases
        // already hold UTF-8 text such as Imagine.
        fixtures::type(state, ids::Performator, row.performator);
        fixtures::type(state, ids::Formula, row.formula);
        fixtures::type(state, ids::Rule, row.rule);
        for (std::size_t slot = 0; slot < cited.size(); ++slot)
            fixtures::type(state, ids::ApplicationLines[slot], std::to_string(cited[slot]));
        const int before = state.sheet.lineCount;
        fixtures::click(state, ids::EnterButton);
        // Each student line must be admitted; otherwise the continuation would start from a sheet
        // different from the case.
        ASSERT_EQ(state.sheet.lineCount, before + 1) << row.formula;
    }
    // The continuation is searched from the sheet as the student left it, not from the bare
    // statement.
    const auto steps = findContinuation(state.sheet);
    ASSERT_TRUE(steps.has_value());
    ASSERT_TRUE(enterSteps(state, *steps));
    EXPECT_EQ(fixtures::shown(state, ids::Message), Congratulation);
    // A continuation that completes the proof without citing the named student line fails here, so
    // the search must build on that line.
    if (const int line = GetParam().citedStudentLine; line != 0) {
        bool cited = false;
        for (const ProofStep& step : *steps)
            for (int slot : step.line.applicationLines) cited = cited || slot == line;
        EXPECT_TRUE(cited) << "line " << line << " is not used";
    }
    // No continuation step may use the rules Anz or ZR1, and each step must carry an idea for its
    // explanation.
    for (const ProofStep& step : *steps) {
        EXPECT_NE(step.line.rule, "Anz");
        EXPECT_NE(step.line.rule, "ZR1");
        EXPECT_FALSE(step.idea.empty());
    }
}

const char* const Imagine = "Wäre";  // as typed, in UTF-8

INSTANTIATE_TEST_SUITE_P(
    partial_proofs, continuation,
    ::testing::Values(PartialProof{"assumptions_opened_for_SE",
                                   {{"Es-gilt", "((AsB)s((BsC)s(AsC)))", "Beh"},
                                    {"Sei", "(AsB)", "AR"},
                                    {"Sei", "(BsC)", "AR"},
                                    {"Sei", "A", "AR"}},
                                   3},
                      PartialProof{"a_derived_line_is_cited",
                                   {{"Es-gilt", "(((AsB)kA)sB)", "Beh"},
                                    {"Sei", "((AsB)kA)", "AR"},
                                    {"Also", "A", "KB", {1, NoLine, NoLine}}},
                                   2},
                      PartialProof{"an_indirect_proof_begun",
                                   {{"Es-gilt", "(AanA)", "Beh"}, {Imagine, "n(AanA)", "AR"}},
                                   1},
                      PartialProof{"an_assumption_of_no_use_is_closed_first",
                                   {{"Es-gilt", "(AsA)", "Beh"},
                                    {"Sei", "B", "AR"},
                                    {"Also", "B", "W", {1, NoLine, NoLine}}},
                                   0},
                      PartialProof{"an_Ersatzannahme_is_worked_inside",
                                   {{"Es-gilt", "(qxF(x)sqyF(y))", "Beh"},
                                    {"Sei", "qxF(x)", "AR"},
                                    {"Sei", "F(S)", "AR"}},
                                   2},
                      PartialProof{"a_closed_section_is_left_as_it_is",
                                   {{"Es-gilt", "(AsA)", "Beh"},
                                    {"Sei", "B", "AR"},
                                    {"Also", "(BsB)", "SE", {1, 1, NoLine}}},
                                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(continuation, of_a_complete_proof_is_empty) {
    TessaroState state;
    fixtures::enterProofOfSelfImplication(state);
    // A complete proof gives a present but empty continuation, unlike a sheet without a statement,
    // which gives none.
    const auto steps = findContinuation(state.sheet);
    ASSERT_TRUE(steps.has_value());
    EXPECT_TRUE(steps->empty());
}

TEST(continuation, is_nothing_for_a_statement_that_cannot_be_proven) {
    // These statements have a counterexample or countermodel, so findProof must give no steps at
    // all.
    for (const char* statement : {"(AsB)", "(qxF(x)sQxF(x))", "(Qx(F(x)aG(x))s(QxF(x)aQxG(x)))"})
        EXPECT_FALSE(findProof(statement).has_value()) << statement;
}

TEST(continuation, is_nothing_without_a_statement_in_line_0) {
    TessaroState state;
    ASSERT_TRUE(fixtures::enter(state, "Sei", "A", "AR"));
    EXPECT_FALSE(findContinuation(state.sheet).has_value());
}

}  // namespace
}  // namespace tessaro
