/*
 * Tests checkRule on candidates placed by fixtures::underCheck at row lineCount, below a sheet's
 * entered lines. Each candidate is checked, and then its message, its availability and the check's
 * own row flags are compared. The first test reaches every rule code from a single two-line sheet.
 * The second test gives correct lines whose entered rule could also have been SE, NE or PB. It
 * expects the check to rewrite the line into that rule and to close the section only in the
 * check's availability.
 */
#include "rules/rule_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using fixtures::Row;
using fixtures::sheetOf;

namespace {
// N is short for NoLine, the value sheetOf gives every unused application-line field.
constexpr int N = NoLine;
}

// Each code reaches its own block: a line that fails the block's first test shows its message.
TEST(rule_checker, each_rule_code_runs_its_own_block) {
    struct Case {
        const char* rule;
        std::string message;
    };
    // Every case uses the same sheet and candidate, so only the rule code differs. Row 0 holds the
    // statement "(AsA)" and row 1 holds the premise "A". The candidate "Also B" sits at row 2 and
    // cites row 1 alone.
    const std::vector<Case> cases = {
        {"W", "in Anwendungszeile 1steht nicht die gefolgerte Formel."},
        {"AE", "mit AE muss eine Adjunktion gefolgert werden"},
        {"AB", "die Anwendungszeilen müssen eine Adjunktion und 2 Subjunktionen enthalten"_w1252},
        {"KE", "mit KE muss eine Konjunktion gefolgert werden"},
        {"KB", "KB ist nur auf eine Konjunktion anwendbar"},
        {"SB", "SB ist nur auf eine Subjunktion anwendbar"},
        {"BB", "BB ist nur auf eine Bisubjunktion anwendbar"},
        {"BE", "keine Bisubjunktion gefolgert"},
        {"NB", "NB ist nur auf eine doppelte Negation anwendbar"},
        {"UB", "UB ist nur auf universalquantifizierte Formeln anwendbar"},
        {"UE", "die gefolgerte Aussage ist keine Universalquantifikation"},
        {"PE", "mit PE können nur Partikularquantifikationen gefolgert werden"_w1252},
        {"IE", "non sequitur"},
        {"IB",
         "weder in Anwendungszeile 1 noch in Anwendungszeile 100 steht eine "
         "Identitätsaussage"_w1252},
        {"SE", "die gefolgerte Aussage ist keine Subjunktion"},
        {"NE",
         "mit NE kann nur die Negation der als letzter verfügbaren Annahme gefolgert werden"_w1252},
        {"PB", "in Anwendungszeile 1 steht keine Partikularquantifikation"},
        {"AR", ""},
        {"Anz", ""},
        {"ZR1", ""},
        {"Beh", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // sheetOf leaves row 0 unavailable because it is an "Es-gilt" statement, so row 1 is the
        // only available line the candidate can cite.
        const ProofSheet sheet = sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Da", "A", "Anz"}});
        LineUnderCheck check = fixtures::underCheck(sheet, {"Also", "B", c.rule, {1, N, N}});
        checkRule(check);
        EXPECT_EQ(check.line().message, c.message);
        // For every listed code, a line stays available exactly when its message is empty.
        EXPECT_EQ(check.line().available, c.message.empty());
    }
}

// The hint names the rule as entered; the section closes in the check's own availability.
TEST(rule_checker, a_correct_line_is_rewritten_as_the_discharging_rule_it_could_have_been) {
    struct Case {
        const char* name;
        ProofSheet sheet;
        Row entered;
        std::string rule;
        std::array<int, 3> fields;
        std::vector<bool> availability;  // of the rows above the line
    };
    // Take se_from_kb as an example. "(AsB)" entered by KB is recorded as SE with fields {1, 3,
    // N}, meaning assumption row 1 through row 3. Rows 1 and 3 close, and the "Da" premise at row
    // 2 stays open. In pb_from_w, the fields {1, 2, 4} close rows 2 to 4, and row 1 stays open
    // outside that section.
    const Case cases[] = {
        {"se_from_kb",
         sheetOf({{"Es-gilt", "(As((Bk(AsB))s(AsB)))", "Beh"},
                  {"Sei", "A", "AR"},
                  {"Da", "(Bk(AsB))", "Anz"},
                  {"Also", "B", "KB", {2, N, N}}}),
         {"Also", "(AsB)", "KB", {2, N, N}},
         "SE",
         {1, 3, N},
         {false, false, true, false}},
        {"ne_from_w",
         sheetOf({{"Es-gilt", "(As((AsB)sB))", "Beh"}, {"Sei", "A", "AR"}, {"Da", "nA", "Anz"}}),
         {"Also", "nA", "W", {2, N, N}},
         "NE",
         {1, 1, 2},
         {false, false, true}},
        {"pb_from_w",
         sheetOf({{"Es-gilt", "(qx(F(x)kG(x))sqxG(x))", "Beh"},
                  {"Sei", "qx(F(x)kG(x))", "AR"},
                  {"Sei", "(F(S)kG(S))", "AR"},
                  {"Also", "G(S)", "KB", {2, N, N}},
                  {"Also", "qxG(x)", "PE", {3, N, N}}}),
         {"Also", "qxG(x)", "W", {4, N, N}},
         "PB",
         {1, 2, 4},
         {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineUnderCheck check = fixtures::underCheck(c.sheet, c.entered);
        checkRule(check);
        EXPECT_TRUE(check.line().available);
        EXPECT_EQ(check.line().message, c.entered.rule + " ist möglich. Es wurde jedoch "_w1252 +
                                            c.rule + " ausgeführt"_w1252);
        // Only the rule and the application fields are rewritten; the performator and the formula
        // stay as entered.
        EXPECT_EQ(check.line().rule, c.rule);
        EXPECT_EQ(check.line().performator, "Also");
        EXPECT_EQ(check.line().formula, c.entered.formula);
        EXPECT_EQ(check.line().applicationLines, c.fields);
        std::vector<bool> flags;
        // check.row() is the sheet's lineCount, so the flags cover exactly the rows above the
        // candidate, starting with the statement line.
        for (int i = 0; i < check.row(); ++i) flags.push_back(check.isAvailable(i));
        EXPECT_EQ(flags, c.availability);
    }
}
