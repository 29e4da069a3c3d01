// The assistant's proofs are no longer than they need to be: copies are not kept where the line
// itself can stand, and Konjunkte are taken apart once per section.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assistant/pruning.h"
#include "assistant/replay.h"
#include "assistant/work_sheet.h"
#include "level_formulas.h"

namespace tessaro::assistant {
namespace {

// Reduces the steps to their rule names to compare the shape of the proof.
std::vector<std::string> rulesOf(const std::vector<ProofStep>& steps) {
    std::vector<std::string> rules;
    for (const ProofStep& step : steps) rules.push_back(step.line.rule);
    return rules;
}

TEST(proof_length, a_copy_of_the_line_right_above_it_is_dropped) {
    WorkSheet work(statementSheet("(AsA)"), 3000);
    // enter returns the new line's number, so each assertion checks that the line landed where
    // later citations expect it.
    ASSERT_EQ(work.enter("Sei", "A", "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent), 1);
    ASSERT_EQ(work.enter("Also", "A", "W", 1, NoLine, NoLine, Idea::RepeatIntoSection), 2);
    ASSERT_EQ(work.enter("Also", "(AsA)", "SE", 1, 2, NoLine, Idea::SE), 3);

    const std::vector<ProofStep> steps = stepsOf(work, true);
    EXPECT_EQ(rulesOf(steps), (std::vector<std::string>{"AR", "SE"}));
    EXPECT_EQ(steps[1].line.applicationLines, (std::array<int, 3>{1, 1, NoLine}));
    EXPECT_TRUE(stepsCompleteProof(statementSheet("(AsA)"), steps));
}

TEST(proof_length, a_copy_into_a_section_becomes_the_inference_it_copies) {
    const FormulaText statement = "((AkB)s(BsA))";
    WorkSheet work(statementSheet(statement), 3000);
    ASSERT_EQ(work.enter("Sei", "(AkB)", "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent), 1);
    ASSERT_EQ(work.enter("Also", "A", "KB", 1, NoLine, NoLine, Idea::KB), 2);
    ASSERT_EQ(work.enter("Sei", "B", "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent), 3);
    ASSERT_EQ(work.enter("Also", "A", "W", 2, NoLine, NoLine, Idea::RepeatIntoSection), 4);
    ASSERT_EQ(work.enter("Also", "(BsA)", "SE", 3, 4, NoLine, Idea::SE), 5);
    ASSERT_EQ(work.enter("Also", statement, "SE", 1, 5, NoLine, Idea::SE), 6);

    const std::vector<ProofStep> steps = stepsOf(work, true);
    // The copy becomes KB inside the section, so KB moves after the second AR.
    EXPECT_EQ(rulesOf(steps), (std::vector<std::string>{"AR", "AR", "KB", "SE", "SE"}));
    EXPECT_EQ(steps[2].line.applicationLines, (std::array<int, 3>{1, NoLine, NoLine}));
    EXPECT_TRUE(stepsCompleteProof(statementSheet(statement), steps));
}

// A statement and the most steps its proof may take.
struct Bound {
    const char* statement;
    std::size_t lines;  // after line 0
};

class proof_length_at_most : public ::testing::TestWithParam<Bound> {};

TEST_P(proof_length_at_most, as_many_lines_as_a_short_proof_by_hand) {
    const auto steps = findProof(GetParam().statement);
    ASSERT_TRUE(steps.has_value());
    // This is only an upper bound, so shorter proofs pass.
    EXPECT_LE(steps->size(), GetParam().lines) << GetParam().statement;
}

INSTANTIATE_TEST_SUITE_P(
    cases, proof_length_at_most,
    ::testing::Values(Bound{"((AkB)sA)", 3},             // KB right under the assumption
                      Bound{"((AkB)s(AbB))", 9},         // KB inside each section, no copy
                      Bound{"((AknA)snD)", 6},           // the copies made where they are needed
                      Bound{"(AanA)", 8},                // the negated Adjunkt by NE
                      Bound{"(nQx(x>x)bqxn(x>x))", 21},  // the Ersatzannahme before the NE
                      Bound{"(((AbB)k(CbD))s((AbC)b(BbD)))", 31}));  // each Konjunkt once

TEST(proof_length, the_level_formulas_take_at_most_1052_lines_together) {
    std::size_t total = 0;
    for (const fixtures::LevelFormula& level : fixtures::levelFormulas()) {
        const auto steps = findProof(level.formula);
        ASSERT_TRUE(steps.has_value()) << level.formula;
        total += steps->size();
    }
    // The bound is a total over all level formulas, so a longer proof must be balanced by shorter
    // ones elsewhere.
    EXPECT_LE(total, 1052u);
}

}  // namespace
}  // namespace tessaro::assistant
