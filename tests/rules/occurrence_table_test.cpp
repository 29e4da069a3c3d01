/*
 * Tests the occurrence table: built from a quantification, its slots record the positions in the
 * scope where the bound variable stands free, up to ten, with a flag for overflow. The helpers
 * read it: termAt takes the term at a recorded place, isInstanceOf and termStaysFree compare a
 * candidate or a term against the scope, and the absence checks look for a term's signs in
 * formulas or sheet lines.
 */
#include "rules/occurrence_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using tessaro::fixtures::Row;
using tessaro::fixtures::sheetOf;

namespace {

// Keeps the used slots in order, so an expectation lists only real places.
std::vector<int> recorded(const OccurrenceTable& table) {
    std::vector<int> places;
    for (int slot : table.slots)
        if (slot != EmptySlot) places.push_back(slot);
    return places;
}

// Qx followed by a chain of n conjuncts F(x): n free occurrences of x.
FormulaText conjunctionOfFx(int n) {
    FormulaText scope = "F(x)";
    for (int i = 1; i < n; ++i) scope = "(F(x)k" + scope + ")";
    return scope;
}

}  // namespace

// Places are 0-based positions in the scope after the two-sign quantifier: in (F(x)sG(x)) the x
// stand at 3 and 8. A lowercase q binds as well, an inner quantifier over x hides its own x, and a
// formula not starting with a quantifier records nothing.
TEST(occurrence_table, records_the_free_places_of_the_bound_variable_in_the_scope) {
    struct Case {
        FormulaText quantification;
        std::vector<int> places;
    };
    const Case cases[] = {
        {"QxF(x)", {2}},
        {"Qx(F(x)sG(x))", {3, 8}},
        {"Qx(x=x)", {1, 3}},
        {"qxQyE(x,y,x)", {4, 8}},
        {"QxF(S)", {}},
        {"Qx(QxF(x)kG(x))", {10}},  // the inner quantifier binds x again
        {"Qx(qx(F(x)kG(x))sH(x))", {17}},
        {"Qxqx1F(x)", {}},  // the inner scope runs on past a term before a one-place letter
        {"Qxqx(x+1)F(x)", {}},
        {"QxqySF(x)", {5}},
        {"Qx(qy1F(y)kG(x))", {11}},
        {"nQxF(x)", {}},  // no quantification: nothing bound
        {"", {}},
    };
    for (const Case& c : cases) {
        const OccurrenceTable table = buildOccurrenceTable(c.quantification);
        EXPECT_EQ(recorded(table), c.places) << c.quantification;
        EXPECT_FALSE(table.overflowed) << c.quantification;
    }
}

// Ten free x fill the table exactly; the eleventh sets overflowed and is dropped. termAt still
// reads S at a recorded place, yet isInstanceOf refuses the all-S instance.
TEST(occurrence_table, more_than_ten_occurrences_fill_the_table_and_pass_no_instance_test) {
    const FormulaText ten = conjunctionOfFx(10), eleven = conjunctionOfFx(11);
    EXPECT_FALSE(buildOccurrenceTable("Qx" + ten).overflowed);

    const OccurrenceTable table = buildOccurrenceTable("Qx" + eleven);
    EXPECT_TRUE(table.overflowed);
    EXPECT_EQ(recorded(table).size(), 10u);
    FormulaText instance = eleven;
    for (char& ch : instance)
        if (ch == 'x') ch = 'S';
    EXPECT_EQ(termAt(table, instance), "S");
    EXPECT_FALSE(isInstanceOf(table, instance, "S", eleven));
}

// The table records place 2 of F(x), so termAt reads one whole term from index 2: a variable,
// digit, function term or bracketed sum, stopping at the end of a cut-off formula. A table with no
// places yields the empty term.
TEST(occurrence_table, term_at_takes_one_whole_term_and_never_reads_past_the_end) {
    const OccurrenceTable atTwo = buildOccurrenceTable("QxF(x)");
    struct Case {
        FormulaText f;
        FormulaText term;
    };
    const Case cases[] = {
        {"F(S)", "S"},
        {"F(0)", "0"},
        {"F(f(S))", "f(S)"},
        {"F(e(S,T,U))", "e(S,T,U)"},
        {"F((S+T))", "(S+T)"},
        {"F(f(S", "f(S"},  // runs into the end
        {"F(", ""},        // too short
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(termAt(atTwo, c.f), c.term) << c.f;
    EXPECT_EQ(termAt(buildOccurrenceTable("QxF(S)"), "F(S)"), "");
}

// The candidate must equal the scope with one term at every place, so H for G fails as well as a
// second term. The longer f(S) still passes, so later places move by the term's extra length.
TEST(occurrence_table, instance_means_the_variable_comes_back_at_every_recorded_place) {
    const FormulaText scope = "(F(x)sG(x))";
    const OccurrenceTable table = buildOccurrenceTable("Qx" + scope);
    struct Case {
        FormulaText candidate;
        FormulaText term;
        bool instance;
    };
    const Case cases[] = {
        {"(F(S)sG(S))", "S", true},
        {"(F(f(S))sG(f(S)))", "f(S)", true},
        {"(F(S)sG(T))", "S", false},
        {"(F(S)sH(S))", "S", false},
        {"(F(S)", "S", false},  // too short for the second place
        {"", "S", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isInstanceOf(table, c.candidate, c.term, scope), c.instance) << c.candidate;

    // With no places and an empty term, only the scope itself is an instance.
    const OccurrenceTable none = buildOccurrenceTable("QxF(S)");
    EXPECT_TRUE(isInstanceOf(none, "F(S)", "", "F(S)"));
    EXPECT_FALSE(isInstanceOf(none, "F(T)", "", "F(S)"));
}

// A term stays free when none of its variables lands under a quantifier of the scope at a recorded
// place: S and z stay free, while y and (z+y) are caught by qy.
TEST(occurrence_table, a_variable_put_in_under_a_quantifier_of_the_scope_is_captured) {
    struct Case {
        FormulaText scope;  // of a quantification over x
        FormulaText term;
        bool staysFree;
    };
    const Case cases[] = {
        {"qy(xRy)", "y", false},
        {"qy(xRy)", "f(y)", false},
        {"qy(xRy)", "S", true},
        {"qy(xRy)", "z", true},
        // The term before a one-place letter lies in the scope of qy.
        {"qy1F(x)", "y", false},
        {"qy(y+1)F(x)", "y", false},
        {"qy(y+1)F(x)", "(z+y)", false},
        {"qySF(x)", "y", false},
        {"qy1F(x)", "z", true},
        // Outside the scope of qy.
        {"(qyF(y)kG(x))", "y", true},
        {"(qy1F(y)kG(x))", "y", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(termStaysFree(buildOccurrenceTable("Qx" + c.scope), c.term, c.scope), c.staysFree)
            << c.scope << " " << c.term;
    const OccurrenceTable table = buildOccurrenceTable("Qxqy(xRy)");
    EXPECT_TRUE(
        termStaysFree(table, "y", "q"));  // a scope too short for the place is not read past
}

// S is absent from F(T), and f(S) from F(g(T)), because neither f nor S appears there.
TEST(occurrence_table, absence_looks_at_the_signs_of_the_term) {
    struct Case {
        FormulaText f;
        FormulaText term;
        bool absent;
    };
    const Case cases[] = {
        {"F(T)", "S", true},
        {"F(S)", "S", false},
        {"T(0,0,0)", "T", false},  // the predicate letter T is the parameter's character
        {"F(S)", "", false},       // the empty term occurs everywhere
        {"F(g(T))", "f(S)", true},
        {"QxnG(f(x))", "f(S)", false},  // a formula about f speaks about f(S)
    };
    for (const Case& c : cases)
        EXPECT_EQ(termAbsent(c.f, c.term), c.absent) << c.f << " " << c.term;
}

// Only available assumptions (Sei, Wäre) before the line under check count: the Da premise, the
// candidate itself, a line the check marked unavailable and a line already unavailable on the
// sheet are all ignored.
TEST(occurrence_table, only_available_assumptions_before_the_line_under_check_count) {
    ProofSheet sheet = sheetOf({
        {"Da", "F(S)", "Anz"},
        {"Sei", "G(T)", "AR"},
        {"Wäre"_w1252, "H(U)", "AR"},
    });
    const Row candidate{"Sei", "F(V)", "AR"};
    {
        LineUnderCheck check = fixtures::underCheck(sheet, candidate);
        EXPECT_TRUE(termAbsentFromAvailableAssumptions(check, "S"));  // a premise
        EXPECT_FALSE(termAbsentFromAvailableAssumptions(check, "T"));
        EXPECT_FALSE(termAbsentFromAvailableAssumptions(check, "U"));
        EXPECT_TRUE(termAbsentFromAvailableAssumptions(check, "V"));  // the line itself
        check.markUnavailable(2);                                     // a section the check closed
        EXPECT_TRUE(termAbsentFromAvailableAssumptions(check, "U"));
    }
    sheet.lines[1].available = false;
    EXPECT_TRUE(termAbsentFromAvailableAssumptions(fixtures::underCheck(sheet, candidate), "T"));
}

// Both ends are inclusive, a reversed range is empty, bounds outside the sheet still search the
// lines inside, and the line under check, row 3, belongs to a range that reaches it.
TEST(occurrence_table, absence_from_lines_covers_both_ends_of_the_range_up_to_the_line) {
    const ProofSheet sheet = sheetOf({
        {"Da", "F(S)", "Anz"},
        {"Da", "G(T)", "Anz"},
        {"Da", "H(U)", "Anz"},
    });
    const LineUnderCheck check =
        fixtures::underCheck(sheet, {"Also", "F(V)", "W", {0, NoLine, NoLine}});
    struct Case {
        int first, last;
        FormulaText term;
        bool absent;
    };
    const Case cases[] = {
        {0, 1, "S", false},    {0, 1, "T", false},
        {0, 1, "U", true},     {1, 0, "S", true},  // an empty range
        {-5, 200, "U", false},                     // bounds outside the sheet
        {0, 3, "V", false},                        // the line under check is a row of the range
        {0, 2, "V", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(termAbsentFromLines(check, c.first, c.last, c.term), c.absent)
            << c.first << ".." << c.last << " " << c.term;
}
