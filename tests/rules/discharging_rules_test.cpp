#include "rules/discharging_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/windows1252_literal.h"
#include "proof/checked_entry.h"

using namespace tessaro;
using fixtures::enterChecked;
using fixtures::Row;
using fixtures::sheetOf;

namespace {

constexpr int N = NoLine;

struct Case {
    std::string conclusion;
    std::array<int, 3> fields;
    std::string message;  // empty: accepted
};

// Runs the block on the conclusion as the line after `lines`.
void expectVerdicts(void (*block)(RuleContext&), std::initializer_list<Row> lines,
                    const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conclusion + " from " + std::to_string(c.fields[0]) + " " +
                     std::to_string(c.fields[1]) + " " + std::to_string(c.fields[2]));
        ProofSheet sheet = sheetOf(lines);
        fixtures::putUnderEntry(sheet, {"Also", c.conclusion, "", c.fields});
        RuleContext context = makeRuleContext(sheet);
        block(context);
        EXPECT_EQ(sheet.lines[sheet.lineCount].message, c.message);
        EXPECT_EQ(sheet.lines[sheet.lineCount].available, c.message.empty());
    }
}

std::vector<bool> availability(const ProofSheet& sheet) {
    std::vector<bool> flags;
    for (int i = 0; i < sheet.lineCount; ++i) flags.push_back(sheet.lines[i].available);
    return flags;
}

const Row Claim{"Es-gilt", "(As((AsB)sB))", "Beh"};
const std::string NotLastAssumption = " steht nicht die als letzte verfügbare Annahme"_w1252;

}  // namespace

TEST(discharging_rules, se_closes_the_section_that_ends_with_the_consequent) {
    expectVerdicts(
        checkSE,
        {Claim, {"Sei", "A", "AR"}, {"Da", "(AsB)", "Anz"}, {"Also", "B", "SB", {2, 1, N}}},
        {
            {"(AsB)", {1, 3, N}, ""},
            {"(AkB)", {1, 3, N}, "die gefolgerte Aussage ist keine Subjunktion"},
            {"(BsB)",
             {1, 3, N},
             "das Antezedens der gefolgerten Aussage entspricht nicht der Formel in "
             "Anwendungszeile 1"},
            {"(AsB)",
             {1, 2, N},
             "das Sukzedens der gefolgerten Aussage entspricht nicht der Formel in "
             "Anwendungszeile 2"},
            {"(As(AsB))",
             {1, 2, N},
             "die Formel in Anwendungszeile 2 ist nicht die zuletzt gewonnene"},
            {"((AsB)sB)", {2, 3, N}, "in der Anwendungszeile 2" + NotLastAssumption},
        });
}

TEST(discharging_rules, ne_closes_a_section_that_holds_a_contradiction) {
    const std::string noPartner =
        "in dem ausgewählten Prämissenabschnitt steht kein passendes Widerspruchsglied zu der "
        "Formel in Zeile "_w1252;
    const std::string notNegated =
        "mit NE kann nur die Negation der als letzter verfügbaren Annahme gefolgert werden"_w1252;
    expectVerdicts(checkNE,
                   {Claim,
                    {"Sei", "A", "AR"},
                    {"Da", "nA", "Anz"},
                    {"Da", "B", "Anz"},
                    {"Sei", "C", "AR"},
                    {"Da", "nC", "Anz"}},
                   {
                       {"nC", {4, 5, N}, ""},
                       {"nB", {4, 5, N}, notNegated},
                       {"nC", {N, 5, N}, notNegated},
                       {"nC", {4, 4, N}, noPartner + "4"},
                       {"nC", {4, 3, N}, noPartner + "3"},
                       {"nC", {4, N, N}, noPartner + "100"},
                       {"nA", {1, 2, N}, "in Anwendungszeile 1" + NotLastAssumption},
                       // A third field ends the section: the partner stands in the second.
                       {"nC", {4, 4, 5}, ""},
                       {"nC", {4, 5, 4}, noPartner + "4"},
                   });
}

TEST(discharging_rules, se_example_leaves_drawn_in_premises_available) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "(AsB)", "Anz"});
    enterChecked(sheet, {"Also", "B", "SB", {2, 1, N}});
    const ProofLine& se = enterChecked(sheet, {"Also", "(AsB)", "SE", {1, 3, N}});
    EXPECT_EQ(se.message, "");
    EXPECT_EQ(sheet.lineCount, 5);
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, false, true}));
}

TEST(discharging_rules, se_needs_the_innermost_open_assumption) {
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

TEST(discharging_rules, ne_example_closes_the_assumption_but_not_the_premise) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "nA", "Anz"});
    const ProofLine& ne = enterChecked(sheet, {"Also", "nA", "NE", {1, 2, N}});
    EXPECT_EQ(ne.message, "");
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, true}));
}

// A section that ends before the line above the NE line still closes the assumption for
// every line after it: otherwise line 4, drawn from the assumption, would prove A.
TEST(discharging_rules, ne_closes_all_lines_after_the_assumption_not_only_its_section) {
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

TEST(discharging_rules, a_correct_line_that_closes_the_last_assumption_becomes_se) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "(AsB)", "Anz"});
    enterChecked(sheet, {"Also", "B", "SB", {2, 1, N}});
    const ProofLine& promoted = enterChecked(sheet, {"Also", "(AsB)", "W", {2, N, N}});
    EXPECT_TRUE(promoted.available);
    EXPECT_EQ(promoted.message, "W ist möglich. Es wurde jedoch SE ausgeführt"_w1252);
    EXPECT_EQ(promoted.rule, "SE");
    EXPECT_EQ(promoted.performator, "Also");
    EXPECT_EQ(promoted.applicationLines, (std::array<int, 3>{1, 3, N}));
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, false, true}));

    fixtures::recheckLines(sheet);
    EXPECT_EQ(sheet.lines[4].rule, "SE");
    EXPECT_EQ(sheet.lines[4].message, "W ist möglich. Es wurde jedoch SE ausgeführt"_w1252);
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, false, true}));
}

TEST(discharging_rules, a_correct_line_that_contradicts_the_last_assumption_becomes_ne) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "nA", "Anz"});
    const ProofLine& promoted = enterChecked(sheet, {"Also", "nA", "W", {2, N, N}});
    EXPECT_TRUE(promoted.available);
    EXPECT_EQ(promoted.message, "W ist möglich. Es wurde jedoch NE ausgeführt"_w1252);
    EXPECT_EQ(promoted.rule, "NE");
    EXPECT_EQ(promoted.applicationLines, (std::array<int, 3>{1, 1, 2}));
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, true}));
}

TEST(discharging_rules, a_promoted_ne_line_passes_a_second_check_unchanged) {
    ProofSheet sheet = sheetOf({Claim});
    enterChecked(sheet, {"Sei", "A", "AR"});
    enterChecked(sheet, {"Da", "B", "Anz"});
    enterChecked(sheet, {"Da", "nA", "Anz"});
    enterChecked(sheet, {"Also", "nA", "W", {3, N, N}});
    const ProofLine before = sheet.lines[4];
    ASSERT_EQ(before.applicationLines, (std::array<int, 3>{1, 1, 3}));

    fixtures::recheckLines(sheet);
    const ProofLine& after = sheet.lines[4];
    EXPECT_TRUE(after.available);
    EXPECT_EQ(after.message, before.message);
    EXPECT_EQ(after.rule, "NE");
    EXPECT_EQ(after.applicationLines, before.applicationLines);
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, false, true, true, true}));
}

TEST(discharging_rules, drawn_in_and_refused_lines_are_not_promoted) {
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

TEST(discharging_rules, nothing_is_promoted_onto_a_statement_line) {
    // No assumption is open, so the last available assumption is line 0, the statement.
    ProofSheet sheet = sheetOf({{"Es-gilt", "A", "Beh"}});
    enterChecked(sheet, {"Da", "(AsB)", "Anz"});
    enterChecked(sheet, {"Da", "A", "Anz"});
    enterChecked(sheet, {"Also", "B", "SB", {1, 2, N}});
    const ProofLine& line = enterChecked(sheet, {"Also", "(AsB)", "W", {1, N, N}});
    EXPECT_EQ(line.rule, "W");
    EXPECT_EQ(line.message, "");
    EXPECT_EQ(availability(sheet), (std::vector<bool>{false, true, true, true, true}));
}
