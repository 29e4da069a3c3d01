#include "sheet/availability.h"

#include <gtest/gtest.h>

#include "formula/windows1252_literal.h"
#include "sheet_builder.h"

using namespace tessaro;
using fixtures::sheetOf;

TEST(availability, last_available_assumption_is_the_latest_open_sei_or_waere) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(AsB)", "Beh"},
                                {"Sei", "A", "AR"},
                                {"Wäre"_w1252, "B", "AR"},
                                {"Da", "C", "Anz"}});
    EXPECT_EQ(lastAvailableAssumption(sheet), 2);
    sheet.lines[2].available = false;
    EXPECT_EQ(lastAvailableAssumption(sheet), 1);
    sheet.lines[1].available = false;
    EXPECT_EQ(lastAvailableAssumption(sheet), 0);
    fixtures::putUnderEntry(sheet, {"Sei", "D", "AR"});  // the line under entry counts too
    EXPECT_EQ(lastAvailableAssumption(sheet), 4);
}

TEST(availability, discharge_spares_drawn_in_premises) {
    ProofSheet sheet = sheetOf({{"Sei", "A", "AR"},
                                {"Da", "(AsB)", "Anz"},
                                {"Also", "B", "SB", {1, 0, NoLine}},
                                {"Also", "A", "W", {0, NoLine, NoLine}}});
    dischargeSection(sheet, 2, 1);
    EXPECT_TRUE(sheet.lines[0].available && sheet.lines[1].available && sheet.lines[2].available);
    dischargeSection(sheet, 0, 2);
    EXPECT_FALSE(sheet.lines[0].available);
    EXPECT_TRUE(sheet.lines[1].available);
    EXPECT_FALSE(sheet.lines[2].available);
    EXPECT_TRUE(sheet.lines[3].available);
}

TEST(availability, contradiction_partner_is_an_available_negation_either_way) {
    ProofSheet sheet =
        sheetOf({{"Sei", "A", "AR"}, {"Da", "nB", "Anz"}, {"Da", "B", "Anz"}, {"Da", "nA", "Anz"}});
    EXPECT_TRUE(hasContradictionPartner(sheet, 0, 3));   // A against nA
    EXPECT_TRUE(hasContradictionPartner(sheet, 1, 2));   // nB against B
    EXPECT_FALSE(hasContradictionPartner(sheet, 1, 3));  // no A in lines 1 to 3
    EXPECT_FALSE(hasContradictionPartner(sheet, 3, 3));  // the last line never matches itself
    EXPECT_FALSE(hasContradictionPartner(sheet, 3, 0));  // an empty section
    EXPECT_FALSE(hasContradictionPartner(sheet, 0, NoLine));
    sheet.lines[0].available = false;
    EXPECT_FALSE(hasContradictionPartner(sheet, 0, 3));
}
