/*
 * Checks the formula analysis against fixed cases. The cases cover where the main sign stands and
 * how ties and the index limit decide it. They also cover which component each slot gives around a
 * sign, which strings count as formulas and as terms, the right component of the right component,
 * and bracket balance.
 */
#include "formula/analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaro;

namespace {

struct PositionCase {
    std::string formula;
    int expected;
};

// In "(QxF(x)bnqxnF(x))" every sign before index 7 stands at depth 1 or deeper, and b at index 7
// is the first infix sign at depth 1. For "xF(x)" the expected answer is the F at index 1, not a
// position inside the brackets.
TEST(analysis, main_sign_is_the_lowest_sign_with_its_tie_break) {
    const std::vector<PositionCase> cases = {
        {"(AsB)", 2},         {"n(AknA)", 0},
        {"QxF(x)", 0},        {"(QxF(x)bnqxnF(x))", 7},
        {"((x+y)=z)", 6},     {"A", NoMainSign},
        {"", NoMainSign},     {"(AkBkC)", NoMainSign},  // two infix signs at the lowest depth
        {"(nAkBkC)", 5},                                // f[1] is n, so each later infix sign wins
        {"A)kB", NoMainSign},                           // the sign stands at negative depth
        {"xF(x)", 1},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(mainSignPosition(formula), expected) << formula;
}

TEST(analysis, a_main_sign_at_index_100_counts_as_none) {
    // With 99 n's the sign moves to index 101 and is accepted again, so in this pair only the
    // exact index 100 turns a formula into one without a main sign.
    const std::string conjunction = "(" + std::string(98, 'n') + "AkA)";  // k stands at index 100
    EXPECT_EQ(mainSignPosition(conjunction), NoMainSign);
    EXPECT_EQ(componentOf(conjunction, mainSignPosition(conjunction), Left), "");
    EXPECT_FALSE(isWellFormedFormula(conjunction));
    const std::string longer = "(" + std::string(99, 'n') + "AkA)";
    EXPECT_EQ(mainSignPosition(longer), 101);
    EXPECT_TRUE(isWellFormedFormula(longer));
}

struct ComponentCase {
    std::string formula;
    int position;
    int slot;
    std::string expected;
};

// For a one-place letter all three slots give the single argument, and for a three-place letter
// they give its three arguments in order. Any position outside the string, or NoMainSign, gives an
// empty string.
TEST(analysis, components_around_the_main_sign) {
    const std::vector<ComponentCase> cases = {
        {"(AsB)", 2, Left, "A"},
        {"(AsB)", 2, Right, "B"},
        {"(AsB)", 2, Middle, ""},
        {"n(AknA)", 0, Left, "L"},
        {"n(AknA)", 0, Right, "(AknA)"},
        {"QxF(x)", 0, Left, "L"},
        {"QxF(x)", 0, Right, "F(x)"},
        {"Qx(x=x)", 0, Right, "(x=x)"},
        {"QaF(a)", 0, Left, ""},  // a quantifier needs a variable
        {"QaF(a)", 0, Right, "aF(a)"},
        {"(x=y)", 2, Left, "x"},
        {"(x=y)", 2, Right, "y"},
        {"AsB", 1, Left, ""},  // no opening bracket
        {"F(x)", 0, Left, "x"},
        {"F(x)", 0, Middle, "x"},
        {"F(x)", 0, Right, "x"},
        {"F(f(x))", 0, Left, "f(x)"},
        {"F(f(x))", 0, Middle, "f(x)"},
        {"F(f(x))", 0, Right, "f(x)"},
        {"E(x,y,z)", 0, Left, "x"},
        {"E(x,y,z)", 0, Middle, "y"},
        {"E(x,y,z)", 0, Right, "z"},
        {"E(f(x),(x+y),e(x,y,z))", 0, Right, "e(x,y,z)"},
        {"e(x,y)", 0, Left, ""},
        {"e(x,y,z,w)", 0, Left, ""},
        {"e(x,y,z,w)", 0, Right, ""},
        {"E(x", 0, Right, "(x"},  // no closing bracket: cut like any prefix sign
        {"xF(x)", 1, Left, "x"},
        {"xnA", 1, Left, ""},
        {"(AsB)", NoMainSign, Left, ""},
        {"(AsB)", 4, Right, ""},
        {"(AsB)", 7, Right, ""},  // beyond the string
        {"(AsB)", -1, Left, ""},
    };
    for (const auto& [formula, position, slot, expected] : cases)
        EXPECT_EQ(componentOf(formula, position, slot), expected)
            << formula << " at " << position << ", slot " << slot;
}

struct TruthCase {
    std::string text;
    bool expected;
};

TEST(analysis, well_formed_formulas) {
    const std::vector<TruthCase> cases = {
        {"A", true},
        {"L", true},
        {"(AsB)", true},
        {"(AbnnA)", true},
        {"n(AknA)", true},
        {"Qx(x=x)", true},
        {"F(x)", true},
        {"((Qx(xRx)aQx(x>x))sQx((xRx)a(x>x)))", true},
        {"T(x,y,z)", true},
        {"(LsL)", true},
        {"QxQyQz(((x=y)k(y=z))s(x=z))", true},
        {"xF(x)", true},  // a term before a one-place predication passes as its Left component
        {"1F(2)", true},
        {"AsB", false},
        {"(A s B)", false},
        {"(AsB", false},
        {"x=y", false},
        {"QaF(a)", false},
        {"F(xy)", false},
        {"Qx", false},
        {"n", false},
        {"", false},
        {"E(x,y)", false},
        {"G(A)", false},
        {"(AkBkC)", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(isWellFormedFormula(text), expected) << text;
}

TEST(analysis, terms) {
    const std::vector<TruthCase> cases = {
        {"x", true},        {"7", true},         {"S", true},    {"f(x)", true},    {"(x+y)", true},
        {"e(x,y,z)", true}, {"((x+y)*z)", true}, {"x+y", false}, {"e(x,y)", false}, {"", false},
        {"A", false},       {"a", false},        {"f(x", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(isTerm(text), expected) << text;
}

// "n(x=y)" has Right "(x=y)", whose Right is "y". "(AsB)" gives an empty string because its Right
// "B" has no main sign of its own.
TEST(analysis, right_component_of_the_right_component) {
    EXPECT_EQ(rightOfRight("QxQy(x=y)"), "(x=y)");
    EXPECT_EQ(rightOfRight("n(x=y)"), "y");
    EXPECT_EQ(rightOfRight("(As(BsC))"), "C");
    EXPECT_EQ(rightOfRight("(AsB)"), "");
    EXPECT_EQ(rightOfRight(""), "");
}

// "())(" has as many closing as opening brackets, yet fails, because the depth drops below zero at
// index 2.
TEST(analysis, balanced_brackets) {
    const std::vector<TruthCase> cases = {
        {"", true}, {"(AsB)", true}, {")(", false}, {"((", false}, {"(()", false}, {"())(", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(bracketsBalanced(text), expected) << text;
}

}  // namespace
