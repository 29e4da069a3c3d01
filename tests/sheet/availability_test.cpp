/*
 * Tests the availability helpers: lastAvailableAssumption on a sheet and on a check,
 * dischargeSection, and contradictionPartner. Sheets come from sheetOf, where row 0 is unavailable
 * when it is an "Es-gilt" statement and every other row is available. Checks come from underCheck,
 * which puts the candidate at row lineCount. The tests show that a check sees more than its sheet:
 * its own candidate counts, and the sections it closes change only the check's flags and never the
 * sheet's.
 */
#include "sheet/availability.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::sheetOf;
using fixtures::underCheck;

TEST(availability, last_available_assumption_is_the_latest_open_sei_or_waere) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(AsB)", "Beh"},
                                {"Sei", "A", "AR"},
                                {"Wäre"_w1252, "B", "AR"},
                                {"Da", "C", "Anz"}});
    // Row 2, the "Wäre", is the latest open assumption. Closing it falls back to the "Sei" in row
    // 1, and with neither open the answer is 0.
    EXPECT_EQ(lastAvailableAssumption(sheet), 2);
    sheet.lines[2].available = false;
    EXPECT_EQ(lastAvailableAssumption(sheet), 1);
    sheet.lines[1].available = false;
    EXPECT_EQ(lastAvailableAssumption(sheet), 0);
}

// The line under check is an assumption of its own check; on the sheet it is nothing until it
// has been entered, whatever its row holds.
TEST(availability, the_candidate_counts_for_its_check_but_not_for_the_sheet) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(AsB)", "Beh"}, {"Da", "C", "Anz"}});
    const LineUnderCheck check = underCheck(sheet, {"Sei", "D", "AR"});
    // For its check, the candidate "Sei D" at row 2 is the latest assumption. The sheet has no
    // open assumption and answers 0.
    EXPECT_EQ(lastAvailableAssumption(check), 2);
    EXPECT_EQ(lastAvailableAssumption(sheet), 0);

    // Writing the row into slot lineCount leaves the sheet's answer unchanged. Only raising
    // lineCount turns row 2 into an entered line.
    fixtures::putUnderEntry(sheet, {"Sei", "D", "AR"});
    EXPECT_EQ(lastAvailableAssumption(sheet), 0);
    ++sheet.lineCount;
    EXPECT_EQ(lastAvailableAssumption(sheet), 2);
}

TEST(availability, a_section_closed_by_the_check_ends_its_assumptions_for_the_check) {
    const ProofSheet sheet =
        sheetOf({{"Es-gilt", "(AsB)", "Beh"}, {"Sei", "A", "AR"}, {"Sei", "B", "AR"}});
    LineUnderCheck check = underCheck(sheet, {"Also", "B", "W", {2, NoLine, NoLine}});
    // Closing section 2..2 hides the "Sei B" from the check, so the check answers row 1. The sheet
    // still answers row 2.
    dischargeSection(check, 2, 2);
    EXPECT_EQ(lastAvailableAssumption(check), 1);
    EXPECT_EQ(lastAvailableAssumption(sheet), 2);
}

TEST(availability, discharge_spares_drawn_in_premises) {
    const ProofSheet sheet = sheetOf({{"Sei", "A", "AR"},
                                      {"Da", "(AsB)", "Anz"},
                                      {"Also", "B", "SB", {1, 0, NoLine}},
                                      {"Also", "A", "W", {0, NoLine, NoLine}}});
    LineUnderCheck check = underCheck(sheet, {"Also", "(AsB)", "SE", {0, 2, NoLine}});
    // Here first is greater than last, so the section is empty and closes nothing.
    dischargeSection(check, 2, 1);
    EXPECT_TRUE(check.isAvailable(0) && check.isAvailable(1) && check.isAvailable(2));
    // Closing 0..2 closes the assumption at row 0 and the derived line at row 2. It spares the
    // "Da" premise at row 1, and row 3 and the candidate at row 4 lie outside the section.
    dischargeSection(check, 0, 2);
    EXPECT_FALSE(check.isAvailable(0));
    EXPECT_TRUE(check.isAvailable(1));
    EXPECT_FALSE(check.isAvailable(2));
    EXPECT_TRUE(check.isAvailable(3));
    EXPECT_TRUE(check.isAvailable(4));
}

// A bound typed beyond the sheet closes rows up to the candidate and nothing behind it.
TEST(availability, a_section_past_the_candidate_ends_with_the_candidate) {
    const ProofSheet sheet = sheetOf({{"Sei", "A", "AR"}, {"Da", "B", "Anz"}});
    LineUnderCheck check = underCheck(sheet, {"Also", "A", "W", {0, NoLine, NoLine}});
    // Row 1 is a premise and stays open, and row 0 lies before the section. The candidate at row 2
    // is the only row that loses its availability.
    dischargeSection(check, 1, NoLine);
    EXPECT_TRUE(check.isAvailable(0));
    EXPECT_TRUE(check.isAvailable(1));
    EXPECT_FALSE(check.line().available);
}

TEST(availability, contradiction_partner_is_the_first_available_negation_either_way) {
    const ProofSheet sheet = sheetOf({{"Sei", "A", "AR"},
                                      {"Da", "nB", "Anz"},
                                      {"Da", "B", "Anz"},
                                      {"Da", "nA", "Anz"},
                                      {"Da", "B", "Anz"}});
    const fixtures::Row candidate{"Also", "nB", "W", {1, NoLine, NoLine}};  // row 5
    struct Case {
        const char* name;
        int first, last;
        int closedRow;  // made unavailable by the check first, or NoLine
        int partner;
    };
    // The partner is searched in rows first to last-1 and must negate row last, or be negated by
    // it. With last 3 ("nA"), row 0 ("A") qualifies. With last 5, the candidate "nB" is negated by
    // the "B" rows 2 and 4, and the first one found wins. Once row 2 is closed, row 4 is chosen.
    // Closing row 0 leaves section 0..3 without a partner.
    const Case cases[] = {
        {"A_against_nA", 0, 3, NoLine, 0},
        {"nB_against_B", 1, 2, NoLine, 1},
        {"no_A_in_the_section", 1, 3, NoLine, NoLine},
        {"the_first_of_two_for_the_candidate", 0, 5, NoLine, 2},
        {"the_second_once_the_first_is_closed", 0, 5, 2, 4},
        {"the_last_row_itself_never_qualifies", 3, 3, NoLine, NoLine},
        {"an_empty_section", 3, 0, NoLine, NoLine},
        {"no_last_row", 0, NoLine, NoLine, NoLine},
        {"an_unavailable_partner", 0, 3, 0, NoLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineUnderCheck check = underCheck(sheet, candidate);
        // markUnavailable stands in for a row that the same check closed earlier.
        if (c.closedRow != NoLine) check.markUnavailable(c.closedRow);
        EXPECT_EQ(contradictionPartner(check, c.first, c.last), c.partner);
    }
}
