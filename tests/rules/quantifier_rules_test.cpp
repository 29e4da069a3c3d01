/*
 * Tests the quantifier blocks UB, UE, PE and PB and promoteToPB. Each Case owns its sheet and the
 * line under check, and expectVerdict runs a block on it, comparing the message and requiring
 * availability exactly when the message is empty. The PB cases start from pbExample and change one
 * line to break one condition at a time. promoteToPB either rewrites a W line into a PB line and
 * closes the section, or returns false and leaves the sheet's availability and the line as they
 * were.
 */
#include "rules/quantifier_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet_builder.h"
#include "text/windows1252_literal.h"

using namespace tessaro;
using tessaro::fixtures::Row;
using tessaro::fixtures::sheetOf;

namespace {

// A sheet of entered lines and the line under check; accepted when message is empty.
struct Case {
    const char* name;
    // Held by value, so a case may alter its own copy without touching the others.
    ProofSheet sheet;
    Row entry;
    std::string message;
};

void expectVerdict(const Case& c, void (*block)(RuleContext&)) {
    LineUnderCheck check = fixtures::underCheck(c.sheet, c.entry);
    RuleContext context = makeRuleContext(check);
    block(context);
    const ProofLine& line = check.line();
    EXPECT_EQ(line.available, c.message.empty()) << c.name;
    EXPECT_EQ(line.message, c.message) << c.name;
}

ProofSheet premise(const char* formula) { return sheetOf({{"Da", formula, "Anz"}}); }

// n=2 with S gives (F(S)kF(S)); n below 2 gives the single atom.
FormulaText chainOfFx(int n, char term) {
    const FormulaText atom = std::string("F(") + term + ")";
    FormulaText f = atom;
    for (int i = 1; i < n; ++i) f = "(" + atom + "k" + f + ")";
    return f;
}

// The refusal UB gives for a conclusion that is not an allowed instance of the scope.
const std::string& instanceMessage() {
    return "die gefolgerte Aussage ist kein zulässiges Substitutionsergebnis"_w1252;
}

// After a claim: 1 Sei qx(F(x)kG(x)), 2 Sei (F(S)kG(S)), 3 Also G(S) (KB 2), 4 Also qxG(x) (PE 3).
ProofSheet pbExample() {
    return sheetOf({
        {"Es-gilt", "(qx(F(x)kG(x))sqxG(x))", "Beh"},
        {"Sei", "qx(F(x)kG(x))", "AR"},
        {"Sei", "(F(S)kG(S))", "AR"},
        {"Also", "G(S)", "KB", {2, NoLine, NoLine}},
        {"Also", "qxG(x)", "PE", {3, NoLine, NoLine}},
    });
}

const Row pbLine{"Also", "qxG(x)", "PB", {1, 2, 4}};

}  // namespace

// Any term may fill all free places of x at once: a vacuous scope admits only itself, an inner Qx
// keeps its x, and eleven places overflow the table, so the eleven-S chain is refused though ten
// pass. Putting y into qy(xRy) is refused because qy would capture it.
TEST(quantifier_rules, ub_puts_any_term_for_the_free_places_of_the_variable) {
    const Row fromLine0{"Also", "", "UB", {0, NoLine, NoLine}};
    // Copies fromLine0 and swaps in the conclusion, which also serves as the case name.
    auto ub = [&](const char* source, const char* conclusion, std::string message) {
        Row entry = fromLine0;
        entry.formula = conclusion;
        return Case{conclusion, premise(source), entry, message};
    };
    const Case cases[] = {
        ub("QxF(x)", "F(S)", ""),
        ub("QxF(x)", "F(0)", ""),
        ub("QxF(x)", "F(f(S))", ""),
        ub("Qx(F(x)sG(x))", "(F(S)sG(S))", ""),
        ub("QxF(S)", "F(S)", ""),                    // vacuous: only the scope itself
        ub("Qx(QxF(x)kG(x))", "(QxF(x)kG(S))", ""),  // the inner x stays bound
        ub(("Qx" + chainOfFx(10, 'x')).c_str(), chainOfFx(10, 'S').c_str(), ""),
        ub("F(S)", "F(S)", "UB ist nur auf universalquantifizierte Formeln anwendbar"),
        ub("qxF(x)", "F(S)", "UB ist nur auf universalquantifizierte Formeln anwendbar"),
        ub("Qx(F(x)sG(x))", "(F(S)sG(T))", instanceMessage()),
        ub("QxF(S)", "F(T)", instanceMessage()),
        ub(("Qx" + chainOfFx(11, 'x')).c_str(), chainOfFx(11, 'S').c_str(), instanceMessage()),
        ub("Qxqy(xRy)", "qy(yRy)", instanceMessage()),  // y would be captured
        {"no application line",
         premise("QxF(x)"),
         {"Also", "F(S)", "UB"},
         "UB ist nur auf universalquantifizierte Formeln anwendbar"},
    };
    for (const Case& c : cases) expectVerdict(c, checkUB);
}

// UE accepts a universal whose free places all hold one parameter that occurs nowhere else in the
// conclusion and in no available assumption: f(S) and 0 are no parameters, (F(x)sG(S)) keeps an S,
// and an assumption containing T, even as a predicate letter, blocks generalising over T.
TEST(quantifier_rules, ue_generalises_only_over_a_fresh_parameter) {
    auto ue = [](const char* name, ProofSheet sheet, const char* conclusion, std::string message) {
        return Case{
            name, std::move(sheet), {"Also", conclusion, "UE", {0, NoLine, NoLine}}, message};
    };
    const std::string mismatch =
        "die universalquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
        "Anwendungszeile 0 überein"_w1252;
    const std::string inAssumption =
        "der Parameter ist Teilterm in einer noch verfügbaren Annahme"_w1252;
    const Case cases[] = {
        ue("premise F(S)", premise("F(S)"), "QxF(x)", ""),
        ue("vacuous", premise("F(S)"), "QxF(S)", ""),
        ue("not universal", premise("F(S)"), "qxF(x)",
           "die gefolgerte Aussage ist keine Universalquantifikation"),
        ue("compound term", premise("F(f(S))"), "QxF(x)", "der ersetzte Term ist kein Parameter"),
        ue("digit", premise("F(0)"), "QxF(x)", "der ersetzte Term ist kein Parameter"),
        ue("other scope", premise("F(S)"), "QxG(x)", mismatch),
        // qx binds x also after the term before F: the conclusion has no free x to generalise.
        ue("inner quantifier", premise("qx(x+1)F(S)"), "Qxqx(x+1)F(x)", mismatch),
        ue("partial", premise("(F(S)sG(S))"), "Qx(F(x)sG(S))",
           "der Parameter ist Teilterm der Folgerung"),
        ue("open assumption", sheetOf({{"Sei", "F(S)", "AR"}}), "QxF(x)", inAssumption),
        ue("predicate letter T", sheetOf({{"Da", "F(T)", "Anz"}, {"Sei", "T(0,0,0)", "AR"}}),
           "QxF(x)", inAssumption),
        {"no application line",
         premise("F(S)"),
         {"Also", "QxF(x)", "UE"},
         "die universalquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
         "Anwendungszeile 100 überein"_w1252},
    };
    for (const Case& c : cases) expectVerdict(c, checkUE);
}

TEST(quantifier_rules, ue_over_a_parameter_of_an_assumption_passes_once_its_section_is_closed) {
    ProofSheet sheet = sheetOf({
        {"Da", "QxF(x)", "Anz"},
        {"Sei", "G(S)", "AR"},
        {"Also", "F(S)", "UB", {0, NoLine, NoLine}},
    });
    const Row entry{"Also", "QxF(x)", "UE", {2, NoLine, NoLine}};
    expectVerdict({"open", sheet, entry,
                   "der Parameter ist Teilterm in einer noch verfügbaren Annahme"_w1252},
                  checkUE);
    sheet.lines[1].available = false;  // the section 1..2 was discharged
    expectVerdict({"closed", sheet, entry, ""}, checkUE);
}

// PE replaces some occurrences of a parameter by x under a qx; in Qx1F(S) the inner Qx would bind
// the new x, so the scope no longer matches.
TEST(quantifier_rules, pe_generalises_some_occurrences_of_a_parameter) {
    auto pe = [](const char* source, const char* conclusion, std::string message) {
        return Case{
            conclusion, premise(source), {"Also", conclusion, "PE", {0, NoLine, NoLine}}, message};
    };
    const Case cases[] = {
        pe("F(S)", "qxF(x)", ""),
        pe("(F(S)kG(S))", "qx(F(x)kG(S))", ""),
        pe("F(S)", "QxF(x)", "mit PE können nur Partikularquantifikationen gefolgert werden"_w1252),
        pe("F(f(S))", "qxF(x)", "der ersetzte Term ist kein Parameter"),
        pe("F(0)", "qxF(x)", "der ersetzte Term ist kein Parameter"),
        pe("F(S)", "qxG(x)",
           "die partikularquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
           "Anwendunszeile 0 überein"_w1252),
        pe("Qx1F(S)", "qxQx1F(x)",
           "die partikularquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
           "Anwendunszeile 0 überein"_w1252),
    };
    for (const Case& c : cases) expectVerdict(c, checkPE);
}

TEST(quantifier_rules, pb_closes_the_replacement_assumption_and_the_lines_under_it) {
    const ProofSheet sheet = pbExample();
    LineUnderCheck check = fixtures::underCheck(sheet, pbLine);
    RuleContext context = makeRuleContext(check);
    checkPB(context);
    EXPECT_TRUE(check.line().available);
    EXPECT_EQ(check.line().message, "");
    EXPECT_TRUE(check.isAvailable(1));
    for (int i : {2, 3, 4}) EXPECT_FALSE(check.isAvailable(i)) << i;
}

// Each case breaks one condition of the example and expects that condition's message; the example
// helper swaps the performator and formula of one line.
TEST(quantifier_rules, pb_refuses_with_the_first_failing_condition) {
    auto with = [](const char* name, ProofSheet sheet, Row entry, std::string message) {
        return Case{name, std::move(sheet), entry, message};
    };
    auto example = [](int line, const char* performator, const char* formula) {
        ProofSheet sheet = pbExample();
        sheet.lines[line].performator = performator;
        sheet.lines[line].formula = formula;
        return sheet;
    };
    const Case cases[] = {
        with("no particular quantification", pbExample(), {"Also", "qxG(x)", "PB", {3, 2, 4}},
             "in Anwendungszeile 3 steht keine Partikularquantifikation"),
        with("no application lines", pbExample(), {"Also", "qxG(x)", "PB"},
             "in Anwendungszeile 100 steht keine Partikularquantifikation"),
        with("not the last formula", pbExample(), {"Also", "qxF(x)", "PB", {1, 2, 4}},
             "die gefolgerte Aussage entspricht nicht der zuletzt gewonnenen Formel"),
        with("section not ending last", pbExample(), {"Also", "qxG(x)", "PB", {1, 2, 3}},
             "die Formel in Anwendungszeile 3 ist nicht die zuletzt gewonnene"),
        with("replacement later", pbExample(), {"Also", "qxG(x)", "PB", {1, 3, 4}},
             "die Ersatzannahme muss unmittelbar nach der Partikularquantifikation in "
             "Anwendungszeile 1 stehen"),
        with("unfit replacement", example(2, "Sei", "(F(S)kG(T))"), pbLine,
             "in Anwendungszeile 2 steht keine geeignete Ersatzannahme"),
        with("replacement drawn in", example(2, "Da", "(F(S)kG(S))"), pbLine,
             "In Anwendungszeile 2 steht keine Annahme"),
        with("inner assumption open", example(3, "Sei", "H(0)"), pbLine,
             "die Ersatzannahm in Anwendungszeile 2 ist nicht die als letzte "
             "verfügbare Annahme"_w1252),
        with("parameter in conclusion", example(4, "Also", "G(S)"),
             {"Also", "G(S)", "PB", {1, 2, 4}},
             "der Parameter ist Teilterm der gefolgerten Aussage"),
        with("parameter in line 0", example(0, "Da", "H(S)"), pbLine,
             "der Parameter ist Teilterm in einer Zeile vor der Ersatzannahme"),
        // f(S) as a whole is new, but line 0 speaks about every f(x).
        with("compound term",
             sheetOf({{"Da", "QxnG(f(x))", "Anz"},
                      {"Da", "qxG(x)", "Anz"},
                      {"Sei", "G(f(S))", "AR"},
                      {"Also", "qxG(x)", "W", {1, NoLine, NoLine}}}),
             {"Also", "qxG(x)", "PB", {1, 2, 3}},
             "der Parameter ist Teilterm in einer Zeile vor der Ersatzannahme"),
    };
    for (const Case& c : cases) expectVerdict(c, checkPB);
}

TEST(quantifier_rules, a_repetition_under_a_replacement_assumption_is_promoted_to_pb) {
    const ProofSheet sheet = pbExample();
    LineUnderCheck check =
        fixtures::underCheck(sheet, {"Also", "qxG(x)", "W", {4, NoLine, NoLine}});
    RuleContext context = makeRuleContext(check);
    ASSERT_TRUE(promoteToPB(context, "W"));
    const ProofLine& line = check.line();
    EXPECT_EQ(line.message, "W ist möglich. Es wurde jedoch PB ausgeführt"_w1252);
    EXPECT_EQ(line.rule, "PB");
    EXPECT_EQ(line.performator, "Also");
    EXPECT_EQ(line.applicationLines, (std::array<int, 3>{1, 2, 4}));
    EXPECT_TRUE(line.available);
    EXPECT_TRUE(check.isAvailable(1));
    for (int i : {2, 3, 4}) EXPECT_FALSE(check.isAvailable(i)) << i;
}

// Each case breaks one PB condition; the loop then requires that nothing changed, neither any
// line's availability nor the rule, fields, performator or message of the W line.
TEST(quantifier_rules, no_promotion_to_pb_unless_every_condition_holds) {
    auto change = [](int line, const char* formula) {
        ProofSheet sheet = pbExample();
        sheet.lines[line].formula = formula;
        return sheet;
    };
    struct NoPromotion {
        const char* name;
        ProofSheet sheet;
        const char* formula;
    };
    const NoPromotion cases[] = {
        {"not the last formula", pbExample(), "qxF(x)"},
        {"no assumption open",
         sheetOf({{"Da", "qxG(x)", "Anz"}, {"Also", "qxG(x)", "W", {0, NoLine, NoLine}}}),
         "qxG(x)"},
        {"no particular quantification before", change(1, "Qx(F(x)kG(x))"), "qxG(x)"},
        {"unfit replacement", change(2, "(F(S)kG(T))"), "qxG(x)"},
        {"parameter in conclusion", change(4, "G(S)"), "G(S)"},
        {"parameter in line 0", change(0, "(H(S)sqxG(x))"), "qxG(x)"},
        {"quantification is the statement",
         sheetOf({{"Es-gilt", "qxG(x)", "Beh"},
                  {"Sei", "G(S)", "AR"},
                  {"Also", "qxG(x)", "PE", {1, NoLine, NoLine}}}),
         "qxG(x)"},
    };
    for (const NoPromotion& c : cases) {
        SCOPED_TRACE(c.name);
        const Row entry{"Also", c.formula, "W", {4, NoLine, NoLine}};
        LineUnderCheck check = fixtures::underCheck(c.sheet, entry);
        RuleContext context = makeRuleContext(check);
        EXPECT_FALSE(promoteToPB(context, "W"));
        // Availability seen through the check must match the sheet line for line, so no section
        // was closed.
        for (int i = 0; i < c.sheet.lineCount; ++i)
            EXPECT_EQ(check.isAvailable(i), c.sheet.lines[i].available) << i;
        EXPECT_TRUE(check.line().available);
        EXPECT_EQ(check.line().rule, entry.rule);
        EXPECT_EQ(check.line().message, "");
        EXPECT_EQ(check.line().performator, entry.performator);
        EXPECT_EQ(check.line().applicationLines, entry.applicationLines);
    }
}
