// Whole proofs through the line check: which lines SE, NE and PB close, and the correct lines
// the check rewrites as the discharging rule they could have been.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proof/checked_entry.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::enterChecked;
using fixtures::Row;
using fixtures::sheetOf;

namespace {

constexpr int N = NoLine;

// The available flag of each used line in row order, so a whole sheet's availability is compared
// at once.
std::vector<bool> availability(const ProofSheet& sheet) {
    std::vector<bool> flags;
    for (int i = 0; i < sheet.lineCount; ++i) flags.push_back(sheet.lines[i].available);
    return flags;
}

// Provable by assuming A, drawing in (AsB), getting B with SB and closing with SE, as the first
// test does.
const Row Claim{"Es-gilt", "(As((AsB)sB))", "Beh"};
// Starts with a space because the message is a prefix naming the application line followed by this
// ending.
const std::string NotLastAssumption = " steht nicht die als letzte verfügbare Annahme"_w1252;

}  // namespace

TEST(section_closing, se_example_leaves_drawn_in_premises_available) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "(AsB)", "Anz"});
    enterChecked(sheet, {"Also", "B", "SB", {2, 1, N}});
    const ProofLine& se = enterChecked(sheet, {"Also", "(AsB)", "SE", {1, 3, N}});
    EXPECT_EQ(se.message, "");
    EXPECT_EQ(sheet.lineCount, 5);
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, false, true}));
}

TEST(section_closing, se_needs_the_innermost_open_assumption) {
    ProofSheet sheet = sheetOf({Claim, {"Sei", "A", "AR"}, {"Sei", "B", "AR"}});
    const ProofLine& early = enterChecked(sheet, {"Also", "(BsA)", "SE", {2, 1, N}});
    EXPECT_EQ(early.message, "die Formel in Anwendungszeile 1 ist nicht die zuletzt gewonnene");

    enterChecked(sheet, {"Also", "A", "W", {1, N, N}});
    const ProofLine& outer = enterChecked(sheet, {"Also", "(AsA)", "SE", {1, 3, N}});
    EXPECT_EQ(outer.message, "in der Anwendungszeile 1" + NotLastAssumption);

    enterChecked(sheet, {"Also", "(BsA)", "SE", {2, 3, N}});
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, true, false, false, true}));
    enterChecked(sheet, {"Also", "A", "W", {1, N, N}});
    const ProofLine& closed = enterChecked(sheet, {"Also", "(AsA)", "SE", {1, 5, N}});
    EXPECT_TRUE(closed.available);
    EXPECT_EQ(closed.message, "");
}

TEST(section_closing, ne_example_closes_the_assumption_but_not_the_premise) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "nA", "Anz"});
    const ProofLine& ne = enterChecked(sheet, {"Also", "nA", "NE", {1, 2, N}});
    EXPECT_EQ(ne.message, "");
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, true}));
}

// A section that ends before the line above the NE line still closes the assumption for
// every line after it: otherwise line 4, drawn from the assumption, would prove A.
TEST(section_closing, ne_closes_all_lines_after_the_assumption_not_only_its_section) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "A", "Beh"}});
    enterChecked(sheet, {"Sei", "(AknA)", "AR"});
    enterChecked(sheet, {"Also", "A", "KB", {1, N, N}});
    enterChecked(sheet, {"Also", "nA", "KB", {1, N, N}});
    enterChecked(sheet, {"Also", "A", "KB", {1, N, N}});
    const ProofLine& ne = enterChecked(sheet, {"Also", "n(AknA)", "NE", {1, 3, N}});
    EXPECT_EQ(ne.message, "");
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, false, false, false, true}));

    const ProofLine& repeated = enterChecked(sheet, {"Also", "A", "W", {4, N, N}});
    EXPECT_EQ(repeated.message, " Die Anwendungszeile 4 ist nicht verfügbar"_w1252);
}

// Each correct W line below closes the section of the last open assumption: it goes on the sheet
// rewritten, with the hint, and the section closed. A second check, as after a deletion, admits
// the rewritten line as it stands and closes the same section.
TEST(section_closing, a_correct_line_that_closes_the_last_assumption_is_rewritten) {
    // rule and fields are what the entered line should become, the discharging rule and its
    // application lines; availability is the sheet's after the line goes in.
    struct Case {
        const char* name;
        Row claim;
        std::vector<Row> lines;
        Row entered;
        const char* rule;
        std::array<int, 3> fields;
        std::vector<bool> availability;
    };
    const Row pbClaim{"Es-gilt", "(qx(F(x)kG(x))sqxG(x))", "Beh"};
    // The rewritten NE cites the assumption twice and the negation last, as {1, 1, 2} or {1, 1,
    // 3}; SE cites the assumption and the last line, and PB cites the quantification, the
    // replacement assumption and the conclusion.
    const Case cases[] = {
        {"se",
         Claim,
         {{"Sei", "A", "AR"}, {"Da", "(AsB)", "Anz"}, {"Also", "B", "SB", {2, 1, N}}},
         {"Also", "(AsB)", "W", {2, N, N}},
         "SE",
         {1, 3, N},
         {false, false, true, false, true}},
        {"ne",
         Claim,
         {{"Sei", "A", "AR"}, {"Da", "nA", "Anz"}},
         {"Also", "nA", "W", {2, N, N}},
         "NE",
         {1, 1, 2},
         {false, false, true, true}},
        {"ne_with_a_premise_between",
         Claim,
         {{"Sei", "A", "AR"}, {"Da", "B", "Anz"}, {"Da", "nA", "Anz"}},
         {"Also", "nA", "W", {3, N, N}},
         "NE",
         {1, 1, 3},
         {false, false, true, true, true}},
        {"pb",
         pbClaim,
         {{"Sei", "qx(F(x)kG(x))", "AR"},
          {"Sei", "(F(S)kG(S))", "AR"},
          {"Also", "G(S)", "KB", {2, N, N}},
          {"Also", "qxG(x)", "PE", {3, N, N}}},
         {"Also", "qxG(x)", "W", {4, N, N}},
         "PB",
         {1, 2, 4},
         {false, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProofSheet sheet = sheetOf({c.claim});
        for (const Row& row : c.lines) ASSERT_TRUE(enterChecked(sheet, row).available);
        // The row the rewritten line takes, kept to find it again after the re-check.
        const int row = sheet.lineCount;
        // The hint names the rule the line was rewritten to.
        const std::string hint =
            "W ist möglich. Es wurde jedoch "_w1252 + c.rule + " ausgeführt"_w1252;
        const ProofLine& promoted = enterChecked(sheet, c.entered);
        EXPECT_TRUE(promoted.available);
        EXPECT_EQ(promoted.message, hint);
        EXPECT_EQ(promoted.rule, c.rule);
        EXPECT_EQ(promoted.performator, "Also");
        EXPECT_EQ(promoted.applicationLines, c.fields);
        EXPECT_EQ(availability(sheet), c.availability);

        fixtures::recheckLines(sheet);
        const ProofLine& again = sheet.lines[row];
        EXPECT_TRUE(again.available);
        EXPECT_EQ(again.message, "");  // it is that rule now: nothing left to hint at
        EXPECT_EQ(again.rule, c.rule);
        EXPECT_EQ(again.applicationLines, c.fields);
        EXPECT_EQ(availability(sheet), c.availability);
    }
}

TEST(section_closing, drawn_in_and_refused_lines_are_not_promoted) {
    const Row drawnIn{"Da", "(AsB)", "Anz"};
    const Row refused{"Also", "(AsB)", "W", {1, N, N}};
    for (const Row& row : {drawnIn, refused}) {
        SCOPED_TRACE(row.rule);
        ProofSheet sheet = sheetOf({Claim});
        enterChecked(sheet, {"Sei", "A", "AR"});
        enterChecked(sheet, {"Da", "(AsB)", "Anz"});
        enterChecked(sheet, {"Also", "B", "SB", {2, 1, N}});
        const ProofLine& line = enterChecked(sheet, row);
        EXPECT_EQ(line.rule, row.rule);
        EXPECT_EQ(line.applicationLines, row.applicationLines);
        EXPECT_TRUE(sheet.lines[1].available && sheet.lines[3].available);
    }
}

TEST(section_closing, nothing_is_promoted_onto_a_statement_line) {
    // No assumption is open, so the last available assumption is line 0, the statement.
    ProofSheet sheet = sheetOf({{"Es-gilt", "A", "Beh"}});
    // The rows reach (AsB) from drawn-in lines with no assumption open, so the W line closes no
    // section and stays W with no hint; every line but the statement stays available.
    enterChecked(sheet, {"Da", "(AsB)", "Anz"});
    enterChecked(sheet, {"Da", "A", "Anz"});
    enterChecked(sheet, {"Also", "B", "SB", {1, 2, N}});
    const ProofLine& line = enterChecked(sheet, {"Also", "(AsB)", "W", {1, N, N}});
    EXPECT_EQ(line.rule, "W");
    EXPECT_EQ(line.message, "");
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, true, true, true, true}));
}
