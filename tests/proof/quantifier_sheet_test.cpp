// Whole quantifier proofs through the line check, line by line as the Enter button enters them.
#include <gtest/gtest.h>

#include "proof/checked_entry.h"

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
