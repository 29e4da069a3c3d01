#include "rules/connective_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;

namespace {

// One inference: the premises stand as drawn-in lines 1, 2, ...; the conclusion is the next line.
struct Case {
    std::string conclusion;
    std::array<int, 3> fields;
    std::string message;  // empty: accepted
};

void expectVerdicts(void (*block)(RuleContext&), const std::vector<std::string>& premises,
                    const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Names the failing case, since many cases share these expectations.
        SCOPED_TRACE(c.conclusion + " from " + std::to_string(c.fields[0]) + " " +
                     std::to_string(c.fields[1]) + " " + std::to_string(c.fields[2]));
        ProofSheet sheet = fixtures::sheetOf({{"Es-gilt", "D", "Beh"}});
        // Appended in place at lineCount as available drawn-in lines with no application lines and
        // no message.
        for (const std::string& premise : premises)
            sheet.lines[sheet.lineCount++] = {"Da", premise, "Anz", {NoLine, NoLine, NoLine},
                                              true, ""};
        LineUnderCheck check = fixtures::underCheck(sheet, {"Also", c.conclusion, "", c.fields});
        RuleContext context = makeRuleContext(check);
        block(context);
        // A refusal must both write a message and clear availability; checking both catches a
        // block that does only one of them.
        EXPECT_EQ(check.line().message, c.message);
        EXPECT_EQ(check.line().available, c.message.empty());
    }
}

// Short alias so the case tables stay aligned; every use means an empty application field.
constexpr int N = NoLine;

}  // namespace

TEST(connective_rules, w_repeats_the_formula_of_its_line) {
    expectVerdicts(checkW, {"A", "B", "(AsB)"},
                   {
                       {"(AsB)", {3, N, N}, ""},
                       {"A", {3, N, N}, "in Anwendungszeile 3steht nicht die gefolgerte Formel."},
                       {"A", {N, N, N}, "in Anwendungszeile 100steht nicht die gefolgerte Formel."},
                   });
}

TEST(connective_rules, ae_adds_either_adjunct) {
    expectVerdicts(
        checkAE, {"A", "B"},
        {
            {"(AaB)", {1, N, N}, ""},
            {"(AaB)", {2, N, N}, ""},
            {"(AkB)", {1, N, N}, "mit AE muss eine Adjunktion gefolgert werden"},
            {"(AaC)", {2, N, N}, "keines der Adjunkte entspricht der Formel in Anwendungszeile 2"},
        });
}

TEST(connective_rules, ab_takes_the_adjunction_from_any_field) {
    const std::string roles =
        "die Anwendungszeilen müssen eine Adjunktion und 2 Subjunktionen enthalten"_w1252;
    expectVerdicts(
        checkAB, {"(AaB)", "(AsC)", "(BsC)", "(BsD)", "(AaA)"},
        {
            {"C", {1, 2, 3}, ""},
            {"C", {2, 1, 3}, ""},
            {"C", {3, 2, 1}, ""},
            {"C", {1, 2, N}, roles},
            {"C", {1, 5, 2}, roles},
            {"C",
             {1, 2, 4},
             "die Folgerung entspricht nicht den Sukzedentia der Subjunktionen oder die "
             "Sukzedentia sind nicht identisch"},
            {"C",
             {1, 2, 2},
             "die Adjunkte entsprechen nicht den Antezedentia der beiden Subjuntionen"},
            // With the Adjunktion in the third field, the second field is S1.
            {"C",
             {2, 3, 5},
             "das Antezedens in Anwendungszeile 3 entspricht keinem der beiden Adjunkte"},
            {"C",
             {5, 2, 3},
             "das Antezedens in Anwendungszeile 3 entspricht keinem der beiden Adjunkte"},
            {"C",
             {3, 2, 5},
             "das Antezedens in Anwendungszeile 3 entspricht keinem der beiden Adjunkte"},
        });
}

TEST(connective_rules, ke_joins_the_conjuncts_in_either_order) {
    expectVerdicts(
        checkKE, {"A", "B", "C"},
        {
            {"(AkB)", {1, 2, N}, ""},
            {"(AkB)", {2, 1, N}, ""},
            {"(AaB)", {1, 2, N}, "mit KE muss eine Konjunktion gefolgert werden"},
            {"(CkB)",
             {1, 2, N},
             "das erste Konjunkt entspricht keiner der Formeln in den Anwendungszeilen"},
            {"(AkC)",
             {1, 2, N},
             "das zweite Konjunkt entspricht keiner der Formeln in den Anwendungszeilen"},
            {"(AkA)",
             {3, 1, N},
             "in Anwendungszeile 3 steht keines der beiden Konjunkte der Folgerung"},
            {"(AkA)",
             {1, 2, N},
             "in Anwendungszeile 2 steht keines der beiden Konjunkte der Folgerung"},
            {"(AkA)",
             {1, N, N},
             "in Anwendungszeile 100 steht keines der beiden Konjunkte der Folgerung"},
        });
}

TEST(connective_rules, kb_takes_either_conjunct) {
    expectVerdicts(
        checkKB, {"(AkB)", "(AaB)"},
        {
            {"A", {1, N, N}, ""},
            {"B", {1, N, N}, ""},
            {"A", {2, N, N}, "KB ist nur auf eine Konjunktion anwendbar"},
            {"A", {N, N, N}, "KB ist nur auf eine Konjunktion anwendbar"},
            {"C", {1, N, N}, "die Folgerung entspricht keinem der Konjunkte in Anwendungszeile 1"},
        });
}

TEST(connective_rules, sb_takes_the_longer_subjunction_as_major_premise) {
    expectVerdicts(
        checkSB, {"(AsB)", "A", "((AsB)sC)", "(AsC)", "C"},
        {
            {"B", {1, 2, N}, ""},
            {"B", {2, 1, N}, ""},
            {"C", {1, 3, N}, ""},
            {"C", {3, 1, N}, ""},
            {"A", {2, 5, N}, "SB ist nur auf eine Subjunktion anwendbar"},
            {"B",
             {1, 3, N},
             "die gefolgerte Aussage entspricht nicht dem Sukzedens in Anwendungszeile 3"},
            // Equal lengths: the second field is the major premise.
            {"B",
             {1, 4, N},
             "die gefolgerte Aussage entspricht nicht dem Sukzedens in Anwendungszeile 4"},
            {"B", {1, 5, N}, "in Anwendungszeile 5 steht nicht das Antezedens der Subjunktion"},
            {"B", {1, N, N}, "in Anwendungszeile 100 steht nicht das Antezedens der Subjunktion"},
        });
}

// From (AbB) with A comes B and with B comes A; concluding the given side A again is a non
// sequitur.
TEST(connective_rules, bb_takes_either_side_from_the_other) {
    expectVerdicts(checkBB, {"(AbB)", "A", "B"},
                   {
                       {"B", {1, 2, N}, ""},
                       {"A", {1, 3, N}, ""},
                       {"B", {2, 1, N}, ""},
                       {"A", {3, 1, N}, ""},
                       {"A", {2, 3, N}, "BB ist nur auf eine Bisubjunktion anwendbar"},
                       {"A", {1, 2, N}, "non sequitur"},
                       {"C", {1, 2, N}, "non sequitur"},
                   });
}

// Only a Bisubjunktion is taken apart: from (Ca(AbB)) or (Cs(AbB)) together with (AbB),
// C does not follow.
TEST(connective_rules, bb_takes_apart_only_the_bisubjunction) {
    expectVerdicts(checkBB, {"(Ca(AbB))", "(AbB)", "(Cs(AbB))"},
                   {
                       {"C", {1, 2, N}, "non sequitur"},
                       {"C", {2, 1, N}, "non sequitur"},
                       {"C", {2, 3, N}, "non sequitur"},
                       {"C", {3, 2, N}, "non sequitur"},
                   });
}

// The converse pair gives the bisubjunction in either orientation; the same line twice, or C
// absent from both subjunctions, is a non sequitur.
TEST(connective_rules, be_joins_two_converse_subjunctions) {
    expectVerdicts(
        checkBE, {"(AsB)", "(BsA)", "A"},
        {
            {"(AbB)", {1, 2, N}, ""},
            {"(BbA)", {1, 2, N}, ""},
            {"(AbB)", {2, 1, N}, ""},
            {"(AkB)", {1, 2, N}, "keine Bisubjunktion gefolgert"},
            {"(AbB)", {1, 3, N}, "In beiden Anwendungszeilen müssen Subjunktionen stehen"_w1252},
            {"(AbB)", {1, 1, N}, "non sequitur"},
            {"(AbC)", {1, 2, N}, "non sequitur"},
        });
}

// Exactly two leading n are dropped: nA is refused, and so is nA from nnA.
TEST(connective_rules, nb_removes_a_double_negation) {
    expectVerdicts(checkNB, {"nnA", "nA", "nn(AkB)"},
                   {
                       {"A", {1, N, N}, ""},
                       {"(AkB)", {3, N, N}, ""},
                       {"A", {2, N, N}, "NB ist nur auf eine doppelte Negation anwendbar"},
                       {"nA",
                        {1, N, N},
                        "die Folgerung entspricht nicht der doppelt negierten Formel in Zeile 1"},
                   });
}
