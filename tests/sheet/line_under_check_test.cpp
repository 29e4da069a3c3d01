/*
 * Tests LineUnderCheck, a view over a const sheet with one candidate at a chosen row. Rows before
 * the candidate are the sheet's own objects. The candidate is held by the check, starts available
 * and has no message. Rows after it, and any index out of range, read as empty and unavailable.
 * Availability changes go only to the check, so the sheet is left exactly as it was.
 */
#include "sheet/line_under_check.h"

#include <gtest/gtest.h>

#include <array>

#include "sheet/availability.h"
#include "sheet_builder.h"

using namespace tessaro;
using fixtures::sheetOf;

namespace {

constexpr int N = NoLine;

// Rows 0 to 3 entered; a check of row 2 sees the candidate there, as when the lines after a
// deletion are checked again.
ProofSheet fourLines() {
    return sheetOf({{"Es-gilt", "(AsA)", "Beh"},
                    {"Sei", "A", "AR"},
                    {"Da", "B", "Anz"},
                    {"Also", "A", "W", {1, N, N}}});
}

// The candidate comes with a false availability and a message, so that the constructor test can
// show both being reset.
ProofLine candidate() {
    ProofLine line;
    line.performator = "Also";
    line.formula = "(AsA)";
    line.rule = "SE";
    line.applicationLines = {1, 1, N};
    line.available = false;  // as a refused line left its row
    line.message = "non sequitur";
    return line;
}

// Compares every text and every slot, but not availability, which the tests check separately.
bool holdsNothing(const ProofLine& line) {
    return line.performator.empty() && line.formula.empty() && line.rule.empty() &&
           line.message.empty() && line.applicationLines == std::array<int, 3>{N, N, N};
}

}  // namespace

TEST(line_under_check, the_candidate_starts_available_without_message_and_keeps_its_fields) {
    const ProofSheet sheet = fourLines();
    // The sheet has four entered lines, but the check sits at row 2, so its candidate takes the
    // place of the sheet's row 2.
    const LineUnderCheck check(sheet, candidate(), 2);
    EXPECT_EQ(check.row(), 2);
    EXPECT_TRUE(check.line().available);
    EXPECT_EQ(check.line().message, "");
    EXPECT_EQ(check.line().performator, "Also");
    EXPECT_EQ(check.line().formula, "(AsA)");
    EXPECT_EQ(check.line().rule, "SE");
    EXPECT_EQ(check.line().applicationLines, (std::array<int, 3>{1, 1, N}));
}

TEST(line_under_check, rows_before_are_the_sheets_and_rows_behind_hold_nothing) {
    const ProofSheet sheet = fourLines();
    const LineUnderCheck check(sheet, candidate(), 2);
    // The test compares addresses: rows before the candidate are the sheet's own lines, not copies
    // of them.
    EXPECT_EQ(&check.lineAt(0), &sheet.lines[0]);
    EXPECT_EQ(&check.lineAt(1), &sheet.lines[1]);
    EXPECT_EQ(&check.lineAt(2), &check.line());
    // Indexes past the candidate, MaxLines and beyond, NoLine and -1 all read an empty line
    // instead of failing.
    for (int i : {3, 4, MaxLines - 1, MaxLines, N, -1}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(holdsNothing(check.lineAt(i)));
        EXPECT_FALSE(check.isAvailable(i));
    }
    EXPECT_FALSE(check.isAvailable(0));  // the statement line is never available
    EXPECT_TRUE(check.isAvailable(1));
    EXPECT_TRUE(check.isAvailable(2));
}

TEST(line_under_check, closing_a_section_changes_the_check_and_leaves_the_sheet_as_it_was) {
    const ProofSheet sheet = fourLines();
    // A copy of the sheet, kept to compare against after the check has made its changes.
    const ProofSheet before = sheet;
    LineUnderCheck check(sheet, candidate(), 3);
    dischargeSection(check, 1, 2);
    // Row 3 is the candidate's own row, so this call makes the candidate unavailable.
    check.markUnavailable(3);
    check.markUnavailable(40);  // behind the candidate: nothing to close
    // A negative row is ignored as well.
    check.markUnavailable(-1);
    check.line().message = "non sequitur";

    EXPECT_FALSE(check.isAvailable(1));
    EXPECT_TRUE(check.isAvailable(2));  // a drawn-in premise stays
    // availability() gives the same flags as isAvailable, indexed by row.
    EXPECT_FALSE(check.availability()[1]);
    EXPECT_TRUE(check.availability()[2]);
    EXPECT_FALSE(check.line().available);
    EXPECT_EQ(sheet.lineCount, before.lineCount);
    for (int i = 0; i < MaxLines; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.lines[i].available, before.lines[i].available);
        EXPECT_EQ(sheet.lines[i].message, before.lines[i].message);
    }
}
