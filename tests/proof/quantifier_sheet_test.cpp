// Whole quantifier proofs through the line check, line by line as the Enter button enters them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proof/checked_entry.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::Row;

namespace {

constexpr int N = NoLine;

class quantifier_sheet : public testing::Test {
  protected:
    ProofSheet sheet = fixtures::sheetOf({{"Es-gilt", "(qx(F(x)kG(x))sqxG(x))", "Beh"}});

    void enter(const Row& row) {
        const ProofLine& line = fixtures::enterChecked(sheet, row);
        ASSERT_TRUE(line.available) << row.formula << ": " << line.message;
    }
    const ProofLine& refused(const Row& row) {
        const int count = sheet.lineCount;
        const ProofLine& line = fixtures::enterChecked(sheet, row);
        EXPECT_FALSE(line.available);
        EXPECT_EQ(sheet.lineCount, count);
        return line;
    }
};

}  // namespace

TEST_F(quantifier_sheet, pb_example_leaves_only_the_particular_quantification_available) {
    enter({"Sei", "qx(F(x)kG(x))", "AR"});
    enter({"Sei", "(F(S)kG(S))", "AR"});
    enter({"Also", "G(S)", "KB", {2, N, N}});
    enter({"Also", "qxG(x)", "PE", {3, N, N}});
    enter({"Also", "qxG(x)", "PB", {1, 2, 4}});
    ASSERT_EQ(sheet.lineCount, 6);
    const bool expected[] = {false, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet.lines[i].available, expected[i]) << i;
}

TEST_F(quantifier_sheet, replacement_assumption_one_line_late_is_refused) {
    enter({"Sei", "qx(F(x)kG(x))", "AR"});
    enter({"Da", "QxH(x)", "Anz"});
    enter({"Sei", "(F(S)kG(S))", "AR"});
    enter({"Also", "G(S)", "KB", {3, N, N}});
    enter({"Also", "qxG(x)", "PE", {4, N, N}});
    EXPECT_EQ(refused({"Also", "qxG(x)", "PB", {1, 3, 5}}).message,
              "die Ersatzannahme muss unmittelbar nach der Partikularquantifikation in "
              "Anwendungszeile 1 stehen");
}

// Line 0 draws in a universal quantification, line 1 assumes it, line 2 puts a term in.
TEST_F(quantifier_sheet, ub_admits_a_term_only_where_no_quantifier_of_the_scope_binds_it) {
    const std::string notPermitted =
        "die gefolgerte Aussage ist kein zulässiges Substitutionsergebnis"_w1252;
    struct Case {
        const char* premise;
        const char* conclusion;
        std::string message;
    };
    const Case cases[] = {
        {"Qxqy1F(x)", "qy1F(y)", notPermitted},  // the term before F does not end the scope of qy
        {"Qxqy1F(x)", "qy1F(S)", ""},
        {"Qxqy(y+1)F(x)", "qy(y+1)F(y)", notPermitted},
        {"Qxqy(y+1)F(x)", "qy(y+1)F(f(y))", notPermitted},
        {"QxqySF(x)", "qySF(y)", notPermitted},
        {"Qxqy(xRy)", "qy(yRy)", notPermitted},
        {"Qxqy(xRy)", "qy(SRy)", ""},
        {"Qxqx1F(x)", "qx1F(S)", notPermitted},  // qx binds x again: there is nothing to put in
        {"Qxqx1F(x)", "qx1F(x)", ""},            // the conclusion is the scope itself
        {"Qx(qy1F(y)kG(x))", "(qy1F(y)kG(0))", ""},
    };
    for (const Case& c : cases) {
        sheet = fixtures::sheetOf({{"Da", c.premise, "Anz"}, {"Sei", c.premise, "AR"}});
        const ProofLine& line =
            fixtures::enterChecked(sheet, {"Also", c.conclusion, "UB", {1, N, N}});
        EXPECT_EQ(line.available, c.message.empty()) << c.conclusion;
        EXPECT_EQ(line.message, c.message) << c.conclusion;
        EXPECT_EQ(sheet.lineCount, c.message.empty() ? 3 : 2) << c.conclusion;
    }
}

// Read tF(u) as a relation between t and u. Over the integers, with "t = u", every number is
// some number plus one, yet none is itself plus one; with "u is even", some x is even, yet not
// every z. Both proofs were complete while UB read a quantifier's scope as ending before the
// term in front of F.
TEST_F(quantifier_sheet, proofs_of_statements_false_over_the_integers_are_refused_at_ub) {
    const std::vector<std::vector<Row>> proofs = {
        {{"Es-gilt", "(Qxqy(y+1)F(x)sqy(y+1)F(y))", "Beh"},
         {"Sei", "Qxqy(y+1)F(x)", "AR"},
         {"Also", "qy(y+1)F(y)", "UB", {1, N, N}},
         {"Also", "(Qxqy(y+1)F(x)sqy(y+1)F(y))", "SE", {1, 2, N}}},
        {{"Es-gilt", "(Qxqx(x+1)F(x)sQzqx(x+1)F(z))", "Beh"},
         {"Sei", "Qxqx(x+1)F(x)", "AR"},
         {"Also", "qx(x+1)F(S)", "UB", {1, N, N}},
         {"Also", "Qzqx(x+1)F(z)", "UE", {2, N, N}},
         {"Also", "(Qxqx(x+1)F(x)sQzqx(x+1)F(z))", "SE", {1, 3, N}}},
    };
    for (const std::vector<Row>& proof : proofs) {
        SCOPED_TRACE(proof[0].formula);
        sheet = fixtures::sheetOf({proof[0]});
        std::size_t row = 1;
        while (row < proof.size() && fixtures::enterChecked(sheet, proof[row]).available) ++row;
        EXPECT_EQ(row, 2u);
        EXPECT_EQ(sheet.lineCount, 2);
        EXPECT_EQ(sheet.lines[2].message,
                  "die gefolgerte Aussage ist kein zulässiges Substitutionsergebnis"_w1252);
    }
}
