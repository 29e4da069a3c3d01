#include "rules/rule_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/windows1252_literal.h"
#include "proof/checked_entry.h"

using namespace tessaro;
using fixtures::enterChecked;
using fixtures::sheetOf;

namespace {
constexpr int N = NoLine;
}

// Each code reaches its own block: a line that fails the block's first test shows its message.
TEST(rule_checker, each_rule_code_runs_its_own_block) {
    struct Case {
        const char* rule;
        std::string message;
    };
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
        ProofSheet sheet = sheetOf({{"Es-gilt", "(AsA)", "Beh"}, {"Da", "A", "Anz"}});
        fixtures::putUnderEntry(sheet, {"Also", "B", c.rule, {1, N, N}});
        checkRule(sheet);
        EXPECT_EQ(sheet.lines[2].message, c.message);
        EXPECT_EQ(sheet.lines[2].available, c.message.empty());
    }
}

TEST(rule_checker, a_correct_line_that_closes_a_replacement_assumption_becomes_pb) {
    ProofSheet sheet = sheetOf({{"Es-gilt", "(qx(F(x)kG(x))sqxG(x))", "Beh"}});
    enterChecked(sheet, {"Sei", "qx(F(x)kG(x))", "AR"});
    enterChecked(sheet, {"Sei", "(F(S)kG(S))", "AR"});
    enterChecked(sheet, {"Also", "G(S)", "KB", {2, N, N}});
    enterChecked(sheet, {"Also", "qxG(x)", "PE", {3, N, N}});
    const ProofLine& promoted = enterChecked(sheet, {"Also", "qxG(x)", "W", {4, N, N}});
    EXPECT_TRUE(promoted.available);
    EXPECT_EQ(promoted.message, "W ist möglich. Es wurde jedoch PB ausgeführt"_w1252);
    EXPECT_EQ(promoted.rule, "PB");
    EXPECT_EQ(promoted.applicationLines, (std::array<int, 3>{1, 2, 4}));
    EXPECT_TRUE(sheet.lines[1].available);
    EXPECT_FALSE(sheet.lines[2].available || sheet.lines[3].available || sheet.lines[4].available);
}
