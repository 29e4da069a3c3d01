// The assistant on the corpus of random statements (tests/fixtures/assistant_corpus.txt),
// judged by the independent finite-model evaluator: every proof is admitted line by line and
// its statement is true in every small interpretation tried, every counterexample and
// countermodel makes its statement false, and few statements are left open.
#include "assistant/corpus.h"

#include <gtest/gtest.h>

#include <string>

#include "assistant/counterexample.h"
#include "assistant/countermodel.h"
#include "assistant/finite_models.h"
#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "assistant/replay.h"
#include "formula/kinds.h"

namespace tessaro {
namespace {

using finite_models::falsifiableOver;
using finite_models::truthOf;
using finite_models::World;
using finite_models::worldOf;

// Interpretations tried per domain: every one where there are at most this many, else this
// many drawn at random. Three things only at random: the proven statements are many.
constexpr std::uint64_t WorldsPerDomain = 1024;
constexpr std::uint64_t WorldsOfThreeThings = 64;

bool trueInSmallDomains(const FormulaText& statement) {
    return !falsifiableOver(1, statement, WorldsPerDomain) &&
           !falsifiableOver(2, statement, WorldsPerDomain) &&
           !falsifiableOver(3, statement, WorldsOfThreeThings);
}

TEST(corpus, proofs_are_complete_and_true_and_every_reason_against_a_proof_holds) {
    const std::vector<fixtures::CorpusStatement> corpus = fixtures::assistantCorpus();
    ASSERT_GE(corpus.size(), 1000u);
    int gaveUp = 0;
    int proven = 0;
    for (const fixtures::CorpusStatement& entry : corpus) {
        const FormulaText& statement = entry.statement;
        SCOPED_TRACE(entry.kind + " " + statement);
        ASSERT_TRUE(isWellFormedFormula(statement));
        const ProofSheet sheet = statementSheet(statement);
        if (const auto steps = findProof(statement)) {
            ++proven;
            EXPECT_TRUE(assistant::stepsCompleteProof(sheet, *steps));
            EXPECT_TRUE(trueInSmallDomains(statement));
            continue;
        }
        const std::string reason = noProofText(statement);
        if (const auto row = falsifyingAssignment(statement)) {
            EXPECT_EQ(reason, *counterexampleText(statement));
            World world{1, {}, 0};
            for (char letter : std::string("ABCD"))
                world.facts[{letter, {}}] = row->of(letter) ? 1 : 0;
            EXPECT_FALSE(truthOf(statement, world, {}));
        } else if (reason == validButTooLongText() || reason == validButTimedOutText()) {
            EXPECT_TRUE(isPropositionalSchema(statement));
            EXPECT_FALSE(falsifiableOver(1, statement));  // all sixteen rows
        } else if (reason == searchGaveUpText()) {
            ++gaveUp;
            EXPECT_FALSE(fixtures::isPropositionalKind(entry.kind));
            EXPECT_FALSE(falsifiableOver(1, statement, WorldsPerDomain));
            EXPECT_FALSE(falsifiableOver(2, statement, WorldsPerDomain));
        } else {
            const std::optional<Countermodel> model = findCountermodel(statement);
            ASSERT_TRUE(model.has_value());
            EXPECT_EQ(reason, countermodelText(*model));
            for (unsigned seed : {0u, 1u, 7u})
                EXPECT_FALSE(truthOf(statement, worldOf(*model, seed), {}));
        }
    }
    // At most one statement in two hundred is left open; none of them propositional.
    EXPECT_LE(gaveUp * 200, static_cast<int>(corpus.size()));
    EXPECT_GT(proven, 300);
}

}  // namespace
}  // namespace tessaro
