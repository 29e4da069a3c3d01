// The search stays within its work on formulas that make it branch widely or that are long.
#include <gtest/gtest.h>

#include <string>

#include "assistant/formula_parts.h"
#include "assistant/prover.h"
#include "assistant/work_sheet.h"
#include "text/windows1252_literal.h"

namespace tessaro::assistant {
namespace {

// Ten universal quantifiers over ten terms: a walk through every instance would look at 10^10
// parts.
TEST(search_bounds, a_walk_through_a_wide_quantifier_chain_stops_at_its_work_limit) {
    const FormulaText chain = "QxQyQzQuQvQwQrQcQdQj(x=y)";
    const std::vector<FormulaText> terms = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    long visits = 0;
    EXPECT_FALSE(isReachablePart(chain, "(5=6)", terms, visits));
    EXPECT_GT(visits, 4000);
    EXPECT_LT(visits, 4200);

    std::vector<FormulaText> parts;
    visits = 0;
    collectParts(chain, terms, parts, visits);
    EXPECT_LT(visits, 4200);
    EXPECT_FALSE(parts.empty());
}

TEST(search_bounds, a_line_over_a_field_sized_formula_costs_hundreds_of_steps) {
    const FormulaText longStatement = std::string(32760, 'n') + "(AsA)";
    WorkSheet work(statementSheet(longStatement), 3000);
    const long before = work.steps();
    work.enter("Wäre"_w1252, "n" + longStatement, "AR", NoLine, NoLine, NoLine,
               Idea::AssumeOpposite);
    EXPECT_GE(work.steps() - before, 200);

    WorkSheet shortWork(statementSheet("(AsA)"), 3000);
    shortWork.enter("Sei", "A", "AR", NoLine, NoLine, NoLine, Idea::AssumeAntecedent);
    EXPECT_EQ(shortWork.steps(), 1);
}

TEST(search_bounds, statements_that_once_took_minutes_end_without_a_proof) {
    for (const FormulaText& statement :
         {FormulaText("((QxQyQzQuQvQwQrQcQdQjQlQm((x=y)k(z=u))k((1=2)k(3=4)))s(5=6))"),
          std::string(32760, 'n') + "(AsA)"})
        EXPECT_FALSE(findProof(statement).has_value());
}

}  // namespace
}  // namespace tessaro::assistant
