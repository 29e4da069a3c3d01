/*
 * Each of the 84 level formulas must be well formed, closed, unchanged by the display round trip,
 * and a propositional schema exactly when its level is 5 or below.
 */
#include "level_formulas.h"

#include <gtest/gtest.h>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/notation.h"

using namespace tessaro;

TEST(level_formulas, are_well_formed_closed_and_survive_the_display_round_trip) {
    const auto formulas = fixtures::levelFormulas();
    ASSERT_EQ(formulas.size(), 84u);
    for (const auto& [level, f] : formulas) {
        EXPECT_TRUE(isWellFormedFormula(f)) << f;
        EXPECT_EQ(freeVariables(f, ""), "") << f;
        EXPECT_EQ(toInternalText(toDisplayText(f)), f) << f;
        EXPECT_EQ(isPropositionalSchema(f), level <= 5) << f;
    }
}
