#include "formula/kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaro;

namespace {

struct TextCase {
    std::string formula;
    std::string expected;
};

TEST(kinds, free_variables_are_listed_once_per_free_occurrence_in_order) {
    const std::vector<TextCase> cases = {
        {"QxF(x)", ""},
        {"Qx(x=x)", ""},
        {"(x=x)", "xx"},
        {"(F(x)kG(y))", "xy"},
        {"Qx(F(x)kG(y))", "y"},
        {"(QxF(x)kG(x))", "x"},  // the second x is outside the scope
        {"n(x=y)", "xy"},
        {"F(f(x))", "x"},
        {"E(x,y,z)", "xyz"},
        {"(S=x)", "x"},  // parameters are never reported
        {"(1=2)", ""},
        {"A", ""},
        {"L", ""},
        {"", ""},
        {"QxQx(y=x)", "y"},  // x is bound twice, y stays free
        {"qyQx(F(y)s(x=z))", "z"},
        {"QaF(a)", ""},     // a is no variable letter
        {"f(F(x))", "xx"},  // a one-place letter reads its argument as both components
        {"f(f(F(x)))", "xxxx"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(freeVariables(formula, ""), expected) << formula;
}

TEST(kinds, free_variables_skip_the_given_bound_list) {
    EXPECT_EQ(freeVariables("(F(x)kG(y))", "y"), "x");
    EXPECT_EQ(freeVariables("(x=y)", std::string(30000, 'x')), "y");
}

TEST(kinds, doubled_free_variables_stop_at_the_length_of_the_formula) {
    const std::string f = "f(f(f(f(F(x)))))";  // the letters of F(x) would come 16 times
    EXPECT_EQ(freeVariables(f, ""), std::string(f.size(), 'x'));
}

// The binding of every index drawn as one character: "." no variable occurrence, "-" free,
// a digit the index of the quantifier that binds the letter there.
std::string bindingPicture(const std::string& formula) {
    std::string picture;
    for (int binder : bindingQuantifiers(formula))
        picture += binder == NoOccurrence     ? '.'
                   : binder == FreeOccurrence ? '-'
                                              : static_cast<char>('0' + binder);
    return picture;
}

TEST(kinds, each_variable_occurrence_is_bound_by_the_quantifier_the_closedness_test_sees) {
    const std::vector<TextCase> cases = {
        {"QxF(x)", "....0."},
        {"(QxF(x)kG(x))", ".....1....-.."},  // the second x is outside the scope
        {"QxQx(y=x)", ".....-.2."},          // the inner quantifier binds x again
        {"qyQx(F(y)s(x=z))", ".......0...2.-.."},
        {"E(x,y,z)", "..-.-.-."},
        {"qy1F(y)", ".....0."},  // a term before a one-place letter stays inside the scope
        {"Qxqy1F(x)", ".......0."},
        {"qx(x+1)F(x)", "...0.....0."},
        {"f(F(x))", "....-.."},  // the one argument of both components
        {"QaF(a)", "......"},    // a is no variable letter
        {"", ""},
    };
    for (const auto& [formula, picture] : cases)
        EXPECT_EQ(bindingPicture(formula), picture) << formula;
}

TEST(kinds, unbound_variable_letters_keep_every_occurrence) {
    EXPECT_EQ(unboundVariableLetters("E(x,y,x)", "y"), "xx");
    EXPECT_EQ(unboundVariableLetters("(S=7)", ""), "");
    EXPECT_EQ(unboundVariableLetters("(v=V)", "V"), "v");
}

TEST(kinds, parameters_and_sentence_letters) {
    EXPECT_TRUE(containsParameter("T(x,y,z)"));  // T is also a parameter letter
    EXPECT_FALSE(containsParameter("(x=y)"));
    EXPECT_TRUE(isPropositionalSchema("(AsB)"));
    EXPECT_TRUE(isPropositionalSchema("(AbnnA)"));
    EXPECT_TRUE(isPropositionalSchema(""));
    EXPECT_TRUE(isPropositionalSchema("(())"));
    EXPECT_FALSE(isPropositionalSchema("L"));
    EXPECT_FALSE(isPropositionalSchema("QxF(x)"));
    EXPECT_TRUE(hasNoSentenceLetter("L"));
    EXPECT_TRUE(hasNoSentenceLetter("QxF(x)"));
    EXPECT_TRUE(hasNoSentenceLetter("(())"));
    EXPECT_FALSE(hasNoSentenceLetter("(AsB)"));
}

TEST(kinds, sentence_letters_in_order_of_first_occurrence) {
    const std::vector<TextCase> cases = {
        {"((AsB)s((BsC)s(AsC)))", "ABC"},
        {"(BsA)", "BA"},
        {"(((AsB)k(CsD))s((AkC)s(BkD)))", "ABCD"},
        {"QxF(x)", ""},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(sentenceLettersOf(formula), expected) << formula;
}

}  // namespace
