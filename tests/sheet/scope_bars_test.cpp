/*
 * Tests scopeBars, which builds one ScopeBar per assumption section from a sheet and a predicate
 * that names the closing rules. Each expected bar reads {opening row, last row, depth, open}. A
 * "Sei" or "Wäre" opens a section at its own row. A closing rule ends the innermost open section
 * on the row before it, and an open section runs to the last entered line. "Da" premises open
 * nothing.
 */
#include "sheet/scope_bars.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "sheet_builder.h"

using namespace tessaro;
using fixtures::sheetOf;

namespace {

// SE, NE and PB, as the rule table has them.
bool closingRule(std::string_view rule) { return rule == "SE" || rule == "NE" || rule == "PB"; }

// A named sheet and the bars it should give, listed by opening row.
struct Case {
    const char* name;
    ProofSheet sheet;
    std::vector<ScopeBar> bars;
};

// The performator "Wäre" is spelled in Windows-1252 bytes, the form in which the sheet holds its
// text.
const std::string Waere = "W\xE4re";

TEST(scope_bars, one_bar_per_assumption_section) {
    // Trace of closed_by_PB: row 1 opens at depth 0 and row 2 opens at depth 1. PB at row 5 ends
    // the inner section at row 4, and the outer one stays open through row 5. A section that
    // closes before the next one opens frees its depth, so sequential sections both stand at depth
    // 0. A closing rule with nothing open is skipped.
    const Case cases[] = {
        {"no_assumption",
         sheetOf({{"Es-gilt", "(AkB)", "Beh"},
                  {"Da", "A", "Anz"},
                  {"Da", "B", "Anz"},
                  {"Also", "(AkB)", "KE"}}),
         {}},
        {"empty_sheet", sheetOf({}), {}},
        {"open_runs_to_the_last_line",
         sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}, {"Also", "A", "W"}}),
         {{1, 2, 0, true}}},
        {"closed_by_SE_ends_before_the_closing_line",
         sheetOf({{"Es-gilt", "(AsB)", "Beh"},
                  {"Sei", "A", "AR"},
                  {"Da", "(AsB)", "Anz"},
                  {"Also", "B", "SB"},
                  {"Also", "(AsB)", "SE"}}),
         {{1, 3, 0, false}}},
        {"closed_by_NE",
         sheetOf({{"Es-gilt", "nA", "Beh"},
                  {"Sei", "A", "AR"},
                  {"Da", "nA", "Anz"},
                  {"Also", "nA", "NE"}}),
         {{1, 2, 0, false}}},
        {"closed_by_PB",
         sheetOf({{"Es-gilt", "qxG(x)", "Beh"},
                  {"Sei", "qx(F(x)kG(x))", "AR"},
                  {"Sei", "(F(S)kG(S))", "AR"},
                  {"Also", "G(S)", "KB"},
                  {"Also", "qxG(x)", "PE"},
                  {"Also", "qxG(x)", "PB"}}),
         {{1, 5, 0, true}, {2, 4, 1, false}}},
        {"nested_inner_closed_outer_open",
         sheetOf({{"Es-gilt", "(As(BsA))", "Beh"},
                  {"Sei", "A", "AR"},
                  {"Sei", "B", "AR"},
                  {"Also", "A", "W"},
                  {"Also", "(BsA)", "SE"}}),
         {{1, 4, 0, true}, {2, 3, 1, false}}},
        {"nested_both_closed",
         sheetOf({{"Es-gilt", "(As(BsA))", "Beh"},
                  {"Sei", "A", "AR"},
                  {"Sei", "B", "AR"},
                  {"Also", "A", "W"},
                  {"Also", "(BsA)", "SE"},
                  {"Also", "(As(BsA))", "SE"}}),
         {{1, 4, 0, false}, {2, 3, 1, false}}},
        {"sequential_sections_share_a_depth",
         sheetOf({{"Es-gilt", "((AsA)k(BsB))", "Beh"},
                  {"Sei", "A", "AR"},
                  {"Also", "(AsA)", "SE"},
                  {Waere, "B", "AR"},
                  {"Also", "(BsB)", "SE"},
                  {"Also", "((AsA)k(BsB))", "KE"}}),
         {{1, 1, 0, false}, {3, 3, 0, false}}},
        {"a_derivation_opening_with_an_assumption",
         sheetOf({{"Sei", "A", "AR"}, {"Sei", "B", "AR"}}),
         {{0, 1, 0, true}, {1, 1, 1, true}}},
        {"a_closing_rule_with_nothing_open_closes_nothing",
         sheetOf({{"Da", "A", "Anz"}, {"Also", "(AsA)", "SE"}, {"Sei", "B", "AR"}}),
         {{2, 2, 0, true}}},
        {"premises_open_no_section_and_stay_inside",
         sheetOf({{"Es-gilt", "(AsB)", "Beh"},
                  {"Da", "(AsB)", "Anz"},
                  {"Sei", "A", "AR"},
                  {"Da", "B", "Anz"}}),
         {{2, 3, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole vector is compared, including the order of the bars.
        EXPECT_EQ(scopeBars(c.sheet, closingRule), c.bars);
    }
}

// Rows beyond lineCount are no lines of the proof, whatever they still hold.
TEST(scope_bars, rows_after_the_entered_lines_count_for_nothing) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Sei", "A", "AR"}});
    // Rows 2 and 3 lie past lineCount 2, so the "Sei" and the "SE" in them must not count.
    sheet.lines[2].performator = "Sei";
    sheet.lines[2].rule = "AR";
    sheet.lines[3].rule = "SE";
    EXPECT_EQ(scopeBars(sheet, closingRule), (std::vector<ScopeBar>{{1, 1, 0, true}}));
    sheet.lineCount = MaxLines + 5;  // a count out of range reads no row beyond the sheet
    // Now rows 2 and 3 count as well, and the "Sei" in row 2 opens a second bar.
    EXPECT_EQ(scopeBars(sheet, closingRule).size(), 2u);
}

}  // namespace
