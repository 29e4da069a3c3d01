// Formulas as long as the formula field holds, and longer: the analysis keeps its exact
// results and a call stack of fixed depth however deep the nesting or long the chain.
#include "long_formulas.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/analysis.h"
#include "formula/kinds.h"

using namespace tessaro;
using namespace tessaro::fixtures;

namespace {

// The formula has 30001 characters and its main sign is the first n. rightOfRight strips two n,
// leaving 29998 before the A.
TEST(long_formulas, thirty_thousand_negations) {
    const std::string f = std::string(30000, 'n') + "A";
    EXPECT_TRUE(isWellFormedFormula(f));
    EXPECT_EQ(mainSignPosition(f), 0);
    EXPECT_EQ(freeVariables(f, ""), "");
    EXPECT_EQ(rightOfRight(f), std::string(29998, 'n') + "A");
    EXPECT_FALSE(isTerm(f));
}

TEST(long_formulas, fifteen_thousand_brackets_nested_to_the_left_and_to_the_right) {
    const std::string left = std::string(15000, '(') + "A" + repeated("sA)", 15000);
    EXPECT_TRUE(isWellFormedFormula(left));
    // Each way has 60001 characters, nearly twice the field capacity. The left nesting's main sign
    // is the s of the final sA), three from the end. Its left component drops the first bracket
    // and that tail.
    EXPECT_EQ(mainSignPosition(left), static_cast<int>(left.size()) - 3);
    EXPECT_EQ(freeVariables(left, ""), "");
    EXPECT_EQ(componentOf(left, mainSignPosition(left), Left), left.substr(1, left.size() - 4));

    const std::string right = repeated("(As", 15000) + "A" + std::string(15000, ')');
    EXPECT_TRUE(isWellFormedFormula(right));
    // In the right nesting the first s, at index 2, is the main sign. Each right step peels off
    // one (As ... ) layer.
    EXPECT_EQ(mainSignPosition(right), 2);
    EXPECT_EQ(rightOfRight(right), repeated("(As", 14998) + "A" + std::string(14998, ')'));

    // Removing the first bracket, adding a closing one, or leaving only openings must each be
    // refused.
    EXPECT_FALSE(isWellFormedFormula(left.substr(1)));
    EXPECT_FALSE(isWellFormedFormula(right + ")"));
    EXPECT_FALSE(isWellFormedFormula(std::string(30000, '(')));
}

TEST(long_formulas, fifteen_thousand_nested_function_letters) {
    const std::string f = "F(" + repeated("f(", 15000) + "x" + std::string(15001, ')');
    EXPECT_TRUE(isWellFormedFormula(f));
    EXPECT_EQ(freeVariables(f, ""), "x");
    EXPECT_TRUE(isTerm(componentOf(f, 0, Left)));
    EXPECT_FALSE(isWellFormedFormula("F(" + repeated("f(", 15000) + "A" + std::string(15001, ')')));

    // Here 10000 additions of y are nested to the left. Under Qx only the y remain free, and each
    // occurrence is listed.
    const std::string sum = std::string(10000, '(') + "x" + repeated("+y)", 10000);
    const std::string identity = "(" + sum + "=x)";
    EXPECT_TRUE(isWellFormedFormula(identity));
    EXPECT_EQ(freeVariables("Qx" + identity, ""), std::string(10000, 'y'));
}

TEST(long_formulas, long_chain_of_quantifiers) {
    EXPECT_TRUE(isWellFormedFormula(repeated("Qx", 15000) + "F(x)"));
    EXPECT_EQ(freeVariables(repeated("Qx", 15000) + "F(x)", ""), "");
    EXPECT_EQ(freeVariables(repeated("qxQy", 7000) + "(F(x)kG(z))", ""), "z");
    // Qa breaks the chain, because a is not a variable letter and the quantifier has nothing to
    // bind.
    EXPECT_FALSE(isWellFormedFormula(repeated("Qx", 15000) + "Qa" + "F(x)"));
}

TEST(long_formulas, nested_three_place_letters) {
    const std::string f = nestedArguments();
    EXPECT_TRUE(isWellFormedFormula(f));
    const int depth = (FieldCapacity - 8) / 7;
    // depth = (32767 - 8) / 7 = 4679. The innermost letter gives x, y, z and each enclosing letter
    // adds another y, z, so there are 4680 pairs.
    EXPECT_EQ(freeVariables(f, ""), "x" + repeated("yz", depth + 1));
    EXPECT_EQ(componentOf(f, 0, Middle), "y");
}

TEST(long_formulas, doubling_term_stops_at_the_length_of_the_formula) {
    const std::string f = doublingTerm();
    EXPECT_FALSE(isWellFormedFormula(f));
    // depth = (32767 - 4) / 3 = 10921 f letters fill all 32767 characters. The predication inside
    // makes the formula ill formed. Its free-variable list doubles with each f and stops at the
    // formula's length.
    EXPECT_EQ(freeVariables(f, ""), std::string(f.size(), 'x'));
    // 2^100 empty lists, each of them found once
    EXPECT_EQ(freeVariables(repeated("f(", 100) + "F(1)" + std::string(100, ')'), ""), "");
}

}  // namespace
