// The ideas name the plan: the first step of a Bisubjunktion says where both directions lead,
// and every assumption names the rule that closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/prover.h"
#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

const std::string BothDirections =
    "Eine Bisubjunktion hat zwei Richtungen: Beweise erst die Subjunktion von links nach rechts "
    "(nimm die linke Seite an, SE), dann die von rechts nach links; BE verbindet beide zur "
    "Bisubjunktion."_w1252;

TEST(step_ideas, the_first_step_of_a_bisubjunction_names_both_directions_and_BE) {
    // The search's proof, and the proof by cases along the truth table.
    for (const auto& steps : {findProof("((AkB)b(BkA))"), findProof("(qxF(x)bqyF(y))"),
                              findTruthTableProof(statementSheet("((AbB)b(BbA))"))}) {
        ASSERT_TRUE(steps.has_value());
        ASSERT_FALSE(steps->empty());
        EXPECT_EQ(steps->front().line.performator, "Sei");
        EXPECT_EQ(steps->front().idea, BothDirections);
        EXPECT_EQ(steps->back().line.rule, "BE");
    }
}

// The line that closes the assumption in line `assumption` (1-based as on the sheet): the
// first later SE or NE citing it first, or PB citing it as the Ersatzannahme.
const ProofLine* closing(const std::vector<ProofStep>& steps, int assumption) {
    for (std::size_t i = assumption; i < steps.size(); ++i) {
        const ProofLine& line = steps[i].line;
        const bool closes = line.rule == "PB" ? line.applicationLines[1] == assumption
                            : line.rule == "SE" || line.rule == "NE"
                                ? line.applicationLines[0] == assumption
                                : false;
        if (closes) return &line;
    }
    return nullptr;
}

TEST(step_ideas, every_assumption_names_the_rule_that_closes_it) {
    for (const char* statement :
         {"((AbB)b((AbC)b(BbC)))", "(AanA)", "(((AsB)sA)sA)", "((AaB)b(BaA))",
          "((AsA)b(As(As((AsA)bA))))", "(F(0)sqxF(x))", "(qxF(x)bqyF(y))",
          "((nqxF(x)knqxG(x))sQx(F(x)bG(x)))", "QxQy((x=y)bqz((x=z)k(y=z)))"}) {
        const auto steps = findProof(statement);
        ASSERT_TRUE(steps.has_value()) << statement;
        for (std::size_t i = 0; i < steps->size(); ++i) {
            const ProofStep& step = (*steps)[i];
            if (step.line.rule != "AR") continue;
            const ProofLine* close = closing(*steps, static_cast<int>(i) + 1);
            ASSERT_NE(close, nullptr) << statement << " line " << i + 1;
            EXPECT_NE(step.idea.find(close->rule), std::string::npos)
                << statement << " line " << i + 1 << ": " << step.idea;
        }
    }
}

}  // namespace
}  // namespace tessaro
