#include "formula/schema_instance.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/long_formulas.h"
#include "formula/substitution.h"

using namespace tessaro;

namespace {

TEST(is_instance_of_schema, puts_one_formula_in_for_every_occurrence_of_a_letter) {
    struct Case {
        const char* formula;
        const char* schema;
        bool instance;
    };
    const Case cases[] = {
        // the schema itself, and letters replaced by letters or by object language
        {"(AsA)", "(AsA)", true},
        {"(CsC)", "(AsA)", true},
        {"(F(1)sF(1))", "(AsA)", true},
        {"(QxF(x)sQxF(x))", "(AsA)", true},
        {"((F(1)kG(2))s(F(1)kG(2)))", "(AsA)", true},
        {"(As((AsB)sB))", "(As((AsB)sB))", true},
        {"(qx(x=x)s((qx(x=x)sF(1))sF(1)))", "(As((AsB)sB))", true},
        {"(AsA)", "(AsB)", true},  // two letters may get the same formula
        {"(BsA)", "(AsB)", true},  // letters swapped all at once
        {"n(F(1)knF(1))", "n(AknA)", true},
        {"(F(1)bnnF(1))", "(AbnnA)", true},
        {"(nF(1)bnF(1))", "(AbA)", true},
        {"((AsB)s(AsB))", "(AsA)", true},
        // a letter replaced inconsistently, or a sign that differs
        {"(F(1)sF(2))", "(AsA)", false},
        {"((AsB)s(AsC))", "(AsA)", false},
        {"(F(1)kF(1))", "(AsA)", false},
        {"n(F(1)knF(2))", "n(AknA)", false},
        {"(F(1)bnF(1))", "(AbnnA)", false},
        {"n(F(1)sF(1))", "(AsA)", false},
        {"(nnF(1)bF(1))", "(AbnnA)", false},
        // a letter stands for a whole formula: a split of the text is not enough
        {"((AsB)kA)", "(AsB)", false},
        {"((CsD)kC)", "(AsB)", false},
        // a letter needs a formula in its place, not nothing and not a term
        {"(s)", "(AsA)", false},
        {"(xsx)", "(AsA)", false},
        {"F(1)", "(AsA)", false},
        {"A", "(AsA)", false},
        // a bare letter schema has every formula as an instance
        {"QxF(x)", "A", true},
        {"(AsB)", "C", true},
        // no instances of what is no proposition schema, and an ill-formed formula is none
        {"(AsA)", "(AsA", false},
        {"(F(1)sF(1))", "(F(x)sF(x))", false},
        {"(AsA)", "", false},
        {"", "A", false},
        {"(AsA", "A", false},
        {"(A s A)", "(AsA)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isInstanceOfSchema(c.formula, c.schema), c.instance)
            << c.formula << " of " << c.schema;
}

// The instantiation dialogue puts the letters in one after another, so a letter given later is
// replaced inside the formula given for an earlier one as well; what it makes is an instance.
TEST(is_instance_of_schema, takes_what_the_letter_by_letter_dialogue_makes) {
    FormulaText formula = "((AsB)s((BsC)s(AsC)))";
    formula = substituteAll(formula, "A", "(BkF(1))");
    formula = substituteAll(formula, "B", "G(2)");
    formula = substituteAll(formula, "C", "nF(1)");
    EXPECT_TRUE(isInstanceOfSchema(formula, "((AsB)s((BsC)s(AsC)))")) << formula;
}

TEST(is_instance_of_schema, reads_the_deepest_schemas_a_field_holds) {
    for (const std::string& schema : {fixtures::nestedLeft(), fixtures::nestedRight()}) {
        FormulaText formula;
        for (char c : schema) formula += c == 'A' ? std::string("F(1)") : std::string(1, c);
        EXPECT_TRUE(isInstanceOfSchema(formula, schema)) << schema.substr(0, 20);
        formula.replace(formula.rfind("F(1)"), 4, "F(2)");
        EXPECT_FALSE(isInstanceOfSchema(formula, schema)) << schema.substr(0, 20);
    }
}

}  // namespace
