#include "rules/discharging_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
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
        // Rebuilt for every case from the same rows.
        const ProofSheet sheet = sheetOf(lines);
        LineUnderCheck check = fixtures::underCheck(sheet, {"Also", c.conclusion, "", c.fields});
        RuleContext context = makeRuleContext(check);
        block(context);
        EXPECT_EQ(check.line().message, c.message);
        EXPECT_EQ(check.line().available, c.message.empty());
    }
}

const Row Claim{"Es-gilt", "(As((AsB)sB))", "Beh"};
// Shared ending of the refusal both blocks give when a field does not hold the last available
// assumption.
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
