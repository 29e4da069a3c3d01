/*
 * Checks counterexampleText and falsifyingAssignment in five ways. It pins the exact German
 * sentence for fixed invalid schemas and expects no counterexample for valid schemas, predicate
 * statements and ill-formed strings. It expects every propositional level formula to be valid. It
 * compares the evaluator with a separate recursive evaluator built on mainSignPosition and
 * componentOf, over random schemas, and it feeds in statements nested thousands deep.
 */
#include "assistant/counterexample.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "level_formulas.h"

namespace tessaro {
namespace {

// Each expected sentence names only the letters the schema contains, in alphabetical order, so
// "(DbnnC)" gives C before D. The row chosen is the first false one, with true taken before false.
// For example, "(BsA)" is falsified first at A false and B true.
TEST(counterexample, names_the_first_falsifying_row_of_the_truth_table) {
    struct Case {
        const char* schema;
        const char* text;
    };
    const Case cases[] = {
        {"A", "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A falsch ist."},
        {"nA", "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr ist."},
        {"(AsB)",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr und B falsch ist."},
        {"(BsA)",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A falsch und B wahr ist."},
        {"((AaB)s(CkD))",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr, B wahr, C wahr und D "
         "falsch ist."},
        {"((AsB)sA)",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A falsch und B wahr ist."},
        {"(DbnnC)",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn C wahr und D falsch ist."},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = counterexampleText(c.schema);
        ASSERT_TRUE(text.has_value()) << c.schema;
        EXPECT_EQ(*text, c.text) << c.schema;
    }
}

// Statements with quantifiers, such as "QxF(x)", get no counterexample, and neither do malformed
// strings such as "(AsB", "", "(A)" or "(AxB)".
TEST(counterexample, none_for_valid_schemas_predicate_statements_and_non_formulas) {
    for (const char* statement :
         {"(AsA)", "(AanA)", "(((AsB)sA)sA)", "n(AknA)", "QxF(x)", "(QxF(x)sqxF(x))", "(AsB",
          "(AsBs)", "", "nn", "(A)", "AB", "(AxB)"})
        EXPECT_FALSE(counterexampleText(statement).has_value()) << statement;
}

// Only propositional level formulas are checked here; the others are skipped.
TEST(counterexample, every_propositional_level_formula_is_valid) {
    for (const fixtures::LevelFormula& level : fixtures::levelFormulas()) {
        if (!isPropositionalSchema(level.formula)) continue;
        EXPECT_FALSE(falsifyingAssignment(level.formula).has_value()) << level.formula;
    }
}

// An independent evaluator on the analysis functions, to check the one-pass evaluator against.
bool valueByComponents(const FormulaText& f, const Assignment& assignment) {
    // A formula with no main sign is read as a single letter. A negation has only a right
    // component. Any binary sign other than k, a and s is treated as b, meaning equivalence (left
    // == right).
    const int p = mainSignPosition(f);
    if (p == NoMainSign) return assignment.of(f[0]);
    const bool right = valueByComponents(componentOf(f, p, Right), assignment);
    if (f[p] == 'n') return !right;
    const bool left = valueByComponents(componentOf(f, p, Left), assignment);
    switch (f[p]) {
        case 'k': return left && right;
        case 'a': return left || right;
        case 's': return !left || right;
        default: return left == right;
    }
}

// At depth 0, random() % 1 is always 0, so a letter is forced. Above depth 0, the choices are a
// letter (1 in 6), a negation (1 in 6) or a binary sign from "kasb" (4 in 6), over the letters A
// to D.
FormulaText randomSchema(std::mt19937& random, int depth) {
    const int choice = static_cast<int>(random() % (depth > 0 ? 6 : 1));
    if (choice == 0) return std::string(1, static_cast<char>('A' + random() % 4));
    if (choice == 1) return "n" + randomSchema(random, depth - 1);
    const char sign = "kasb"[random() % 4];
    return "(" + randomSchema(random, depth - 1) + sign + randomSchema(random, depth - 1) + ")";
}

TEST(counterexample, agrees_with_a_truth_table_on_random_schemas_of_up_to_four_letters) {
    // A fixed seed makes each run produce the same 3000 schemas.
    std::mt19937 random(20261216);
    int invalid = 0;
    for (int round = 0; round < 3000; ++round) {
        // The depth cycles through 1 to 5.
        const FormulaText schema = randomSchema(random, 1 + round % 5);
        ASSERT_TRUE(isWellFormedFormula(schema)) << schema;
        std::optional<Assignment> firstFalse;
        // Rows are counted with A as the highest bit, and bit 0 means true. Row 0 is all true, and
        // row 1 (0001) is A, B and C true with D false. That is the row the fixed case
        // "((AaB)s(CkD))" names.
        for (unsigned row = 0; row < 16 && !firstFalse; ++row) {
            Assignment assignment;
            assignment.letters = "ABCD";
            for (int i = 0; i < 4; ++i) assignment.value[i] = ((row >> (3 - i)) & 1u) == 0;
            // truthValue gives an optional result; here it must match the recursive evaluator in
            // every row, not only the falsifying one.
            ASSERT_EQ(truthValue(schema, assignment), valueByComponents(schema, assignment))
                << schema;
            if (!valueByComponents(schema, assignment)) firstFalse = assignment;
        }
        const std::optional<Assignment> found = falsifyingAssignment(schema);
        // Both evaluators must agree on whether the schema is valid. The rows are compared only
        // when it is not.
        ASSERT_EQ(found.has_value(), firstFalse.has_value()) << schema;
        if (!found) continue;
        ++invalid;
        EXPECT_FALSE(*truthValue(schema, *found)) << schema;
        for (char letter : found->letters)  // the same row, up to the letters the schema lacks
            EXPECT_EQ(found->of(letter), firstFalse->of(letter)) << schema;
    }
    // The comparison of falsifying rows counts only if many schemas are invalid; this makes sure
    // at least 100 were.
    EXPECT_GT(invalid, 100);
}

TEST(counterexample, deep_nesting_needs_no_deep_stack) {
    // 32765 negations is odd, so the formula is equivalent to nA, which is false when A is true.
    const FormulaText negations = std::string(32765, 'n') + "A";  // an odd number of negations
    EXPECT_EQ(counterexampleText(negations),
              "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr ist.");
    FormulaText nested = "A";
    // After 8000 wrappings the formula is A conjoined with B many times over. Its first false row
    // has A true and B false, and the sentence names only A and B.
    for (int i = 0; i < 8000; ++i) nested = "(" + nested + "kB)";
    EXPECT_EQ(counterexampleText(nested),
              "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A wahr und B falsch ist.");
}

}  // namespace
}  // namespace tessaro
