/*
 * Tests findDerivation by appending the steps it finds to the task's starting lines and replaying
 * the whole sheet under the task's strict rules; the replay must refuse nothing, and the sheet
 * must count as solved. It also checks that non-consequences and a malformed premise yield
 * nothing, and how derivationStatement nests the premises.
 */
#include "assistant/derivation_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "proof/exercise_task.h"
#include "proof/replay.h"

namespace tessaro {
namespace {

// The premises and the steps found, replayed on an empty sheet: every row admitted, the task
// solved as an exercise sheet counts it.
void expectDerived(const ExerciseTask& task) {
    SCOPED_TRACE(task.conclusion);
    const auto steps = findDerivation(task.premises, task.conclusion);
    ASSERT_TRUE(steps);
    std::vector<ProofLine> rows = taskStartingLines(task);
    for (const ProofStep& step : *steps) rows.push_back(step.line);
    const Replay replay = replayRows(rows, TaskCollection(task, {}, {}).strict());
    EXPECT_FALSE(replay.refusal);
    EXPECT_TRUE(isTaskSolved(replay.sheet, task));
}

TEST(derivation_search, derives_the_conclusion_from_the_premises_drawn_in) {
    expectDerived({1, 1, {"(AsB)", "nB"}, "nA"});
    expectDerived({1, 1, {"(AkB)"}, "(BkA)"});
    expectDerived({1, 1, {"QxF(x)"}, "F(S)"});
    expectDerived({1, 1, {"QxQyQzE(x,y,z)"}, "QzQyQxE(x,y,z)"});
}

TEST(derivation_search, a_premise_asked_for_is_repeated_below_the_premises) {
    expectDerived({1, 1, {"A", "B"}, "A"});
    expectDerived({1, 1, {"A", "B"}, "B"});
}

TEST(derivation_search, finds_nothing_where_the_conclusion_does_not_follow) {
    EXPECT_FALSE(findDerivation({"(AsB)", "B"}, "A"));
    EXPECT_FALSE(findDerivation({}, "(AsA)"));
    EXPECT_FALSE(findDerivation({"(As"}, "A"));
}

TEST(derivation_search, the_statement_nests_the_premises_in_order) {
    // Each premise becomes the antecedent of one implication, first premise outermost: P1 s (P2 s
    // C); with no premises the result is the conclusion alone.
    EXPECT_EQ(derivationStatement({"(AsB)", "nB"}, "nA"), "((AsB)s(nBsnA))");
    EXPECT_EQ(derivationStatement({}, "A"), "A");
}

}  // namespace
}  // namespace tessaro
