// A valid propositional statement always gets a proof or a reason that is not "bleibt offen";
// the cases along the truth table are a proof the checker admits line by line.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "assistant/counterexample.h"
#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "assistant/replay.h"
#include "assistant/truth_table_proof.h"
#include "assistant/work_sheet.h"
#include "text/windows1252_literal.h"

namespace tessaro::assistant {
namespace {

const std::string TooLong =
    "Die Aussage ist allgemeingültig (die Wahrheitstafel zeigt es), aber ihr Beweis passt nicht "
    "auf das Beweisblatt."_w1252;
const std::string TimedOut =
    "Die Aussage ist allgemeingültig (die Wahrheitstafel zeigt es); die Suche nach einem Beweis "
    "hat ihre Zeitgrenze erreicht."_w1252;

TEST(complete_search, the_cases_along_the_truth_table_prove_what_the_search_proves_too) {
    for (const char* statement : {"(AanA)", "(((AsB)sA)sA)", "((AbB)b(BbA))", "(n(AsB)sA)",
                                  "((AsB)a(BsA))", "(((AbB)bC)s(Ab(BbC)))", "n(AknA)"}) {
        const ProofSheet sheet = statementSheet(statement);
        const auto steps = findTruthTableProof(sheet);
        ASSERT_TRUE(steps.has_value()) << statement;
        EXPECT_TRUE(stepsCompleteProof(sheet, *steps)) << statement;
    }
    EXPECT_FALSE(findTruthTableProof(statementSheet("(AsB)")).has_value());
    EXPECT_FALSE(findTruthTableProof(statementSheet("(QxF(x)sqxF(x))")).has_value());
}

// On a sheet the student began, every open assumption is closed as it stands (the innermost
// first), and the statement is then proven by cases below it.
TEST(complete_search, the_cases_continue_a_begun_sheet_after_closing_its_assumptions) {
    WorkSheet work(statementSheet("((AbB)b(BbA))"), 3000);
    ASSERT_EQ(work.enter("Sei", "nC", "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent), 1);
    ASSERT_EQ(work.enter("Sei", "(AbB)", "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent), 2);
    const ProofSheet sheet = work.sheet();

    const auto steps = findTruthTableProof(sheet);
    ASSERT_TRUE(steps.has_value());
    ASSERT_GE(steps->size(), 3u);
    EXPECT_EQ((*steps)[0].line.formula, "((AbB)s(AbB))");
    EXPECT_EQ((*steps)[0].line.rule, "SE");
    EXPECT_EQ((*steps)[1].line.formula, "(nCs((AbB)s(AbB)))");
    EXPECT_EQ((*steps)[1].line.rule, "SE");
    EXPECT_EQ(steps->back().line.formula, "((AbB)b(BbA))");
    EXPECT_TRUE(stepsCompleteProof(sheet, *steps));
}

TEST(complete_search, an_instance_of_a_law_over_long_parts_is_read_as_the_law) {
    const auto a = abstractionOf("(((((DbC)sA)bB)b(nCbA))b(((DbC)sA)b(Bb(nCbA))))");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->law, "(((AbC)bB)b(Ab(CbB)))");
    EXPECT_EQ(a->parts, (std::vector<FormulaText>{"((DbC)sA)", "(nCbA)", "B"}));
    EXPECT_EQ(instantiated(a->law, a->parts), "(((((DbC)sA)bB)b(nCbA))b(((DbC)sA)b(Bb(nCbA))))");
    EXPECT_FALSE(abstractionOf("((AbB)b(BbA))").has_value());
}

// noProofText follows a failed search: a tautology with a proof that fits was cut off by the
// time bound, one without by the sheet.
TEST(complete_search, a_valid_statement_without_proof_is_never_left_open) {
    EXPECT_EQ(noProofText("(AsA)"), TimedOut);
    EXPECT_EQ(noProofText("((((AbB)bC)b(Ab(BbC)))k((AbB)b((AbC)b(BbC))))"), TooLong);
    EXPECT_NE(noProofText("(AsB)"), TimedOut);
}

TEST(complete_search, a_stopped_search_takes_no_cases) {
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(
        findContinuation(statementSheet("((AsA)b(As(As((AsA)bA))))"), SearchStop{&cancelled})
            .has_value());
}

// Random schemas over A to C, nested up to four levels; every valid one gets a complete proof
// or is said to be too long for the sheet.
FormulaText randomSchema(std::mt19937& random, int depth) {
    std::uniform_int_distribution<int> pick(0, 5);
    const int kind = depth == 0 ? 5 : pick(random);
    if (kind == 5) return std::string(1, "ABC"[random() % 3]);
    if (kind == 4) return "n" + randomSchema(random, depth - 1);
    return "(" + randomSchema(random, depth - 1) + "kasb"[kind] + randomSchema(random, depth - 1) +
           ")";
}

TEST(complete_search, every_random_tautology_is_proven_or_too_long_for_the_sheet) {
    std::mt19937 random(24);
    int valid = 0;
    for (int i = 0; i < 4000 && valid < 40; ++i) {
        FormulaText schema = randomSchema(random, 4);
        // Most random schemas are not valid; one side taken as its own antecedent is.
        if (falsifyingAssignment(schema)) schema = "(" + schema + "s" + schema + ")";
        if (falsifyingAssignment(schema) || schema.size() > 60) continue;
        ++valid;
        const ProofSheet sheet = statementSheet(schema);
        const auto steps = findProof(schema);
        if (steps)
            EXPECT_TRUE(stepsCompleteProof(sheet, *steps)) << schema;
        else
            EXPECT_EQ(noProofText(schema), TooLong) << schema;
    }
    EXPECT_EQ(valid, 40);
}

}  // namespace
}  // namespace tessaro::assistant
