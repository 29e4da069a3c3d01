#include "proof/admission.h"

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

const std::string SeiWaere =
    "Performator und Regel sind unverträglich: Die Performatoren 'Sei' und 'Wäre' erfordern "
    "zwingend die Annahmeregel 'AR'."_w1252;
const std::string AlsoRule =
    "Performator und Regel sind unverträglich: Der Performator 'Also' erfordert zwingend eine der "
    "Schlussregeln 'SE, 'SB', 'KE', 'KB', 'BE', 'BB', 'AE', 'AB', 'NE', 'NB', 'UE', 'UB', 'PE', "
    "'PB', 'IE', 'IB', 'W' oder 'ZR1'."_w1252;
const std::string DaRule =
    "Performator und Regel sind unverträglich: Der Performator 'Da' erfordert zwingend die "
    "Anziehungsregel 'Anz'."_w1252;
const std::string EsGiltLater =
    "Der Performator 'Es-gilt' ist ausschließlich in Zeile 0 zulässig."_w1252;
const std::string NoPerformator =
    "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', 'Sei', 'Also', "
    "'Da' und 'Wäre' (Achte auf Groß- und Kleinschreibung. KEINE LEERZEICHEN!)."_w1252;
const std::string NoFirstPerformator =
    "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', 'Sei', 'Also', "
    "'Da', 'Wäre' und 'ZR1' (Achte auf Groß- und Kleinschreibung. KEINE LEERZEICHEN!)."_w1252;
// Texts that begin with a blank are those appended after an earlier text, as the combined
// expectations below show.
const std::string Unbracketed =
    " Keine korrekte Formel: Der Ausdruck ist nicht korrekt geklammert.";
const std::string Malformed =
    " Keine korrekte Formel: s. Syntaxregeln für die Bildungsvorschriften korrekter Formeln."_w1252;
const std::string NoRule =
    " Keine gültige Regel: s. Syntaxregeln für eine Liste der gültigen Regeln."_w1252;
const std::string PredicateInSchema =
    "Es darf keine prädikatenlogische Aussage in einem Beweisschema oder einem Ableitungsschema "
    "eingegeben werden."_w1252;
const std::string SchemaInMaterial =
    "Es darf kein Aussagenschema in einem materiellen Beweis oder einer materiellen Ableitung "
    "eingegeben werden.";
const std::string Mixed =
    "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht vermischt "
    "werden."_w1252;

// missing ends in a blank and unavailable does not; both appear as they are in the concatenated
// cases. For example, missing(7) is " Die Anwendungszeile 7 existiert nicht ".
std::string missing(int line) {
    return " Die Anwendungszeile " + std::to_string(line) + " existiert nicht ";
}
std::string unavailable(int line) {
    return " Die Anwendungszeile " + std::to_string(line) + " ist nicht verfügbar"_w1252;
}

// message is the whole expected text of the checked line and is empty for an admitted one.
struct Case {
    const char* name;
    Row statement;  // line 0
    Row line;       // checked as line 2, after line 1 "Sei" A
    std::string message;
};

// Each case gets a fresh sheet, so cases cannot affect each other. A line counts as available
// exactly when its message is empty.
void expectVerdicts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProofSheet sheet = sheetOf({c.statement, {"Sei", "A", "AR"}});
        const ProofLine& checked = enterChecked(sheet, c.line);
        EXPECT_EQ(checked.message, c.message);
        EXPECT_EQ(checked.available, c.message.empty());
    }
}

const Row SchemaClaim{"Es-gilt", "(AsA)", "Beh"};
const Row MaterialClaim{"Es-gilt", "QxF(x)", "Beh"};

}  // namespace

TEST(admission, performator_must_fit_the_rule) {
    expectVerdicts({
        {"Sei with AR", SchemaClaim, {"Sei", "B", "AR"}, ""},
        {"Sei without AR", SchemaClaim, {"Sei", "B", "W", {1, NoLine, NoLine}}, SeiWaere},
        {"Wäre without AR", SchemaClaim, {"Wäre"_w1252, "B", "SE", {1, 1, NoLine}}, SeiWaere},
        {"Also with AR", SchemaClaim, {"Also", "A", "AR"}, AlsoRule},
        {"Also with Anz", SchemaClaim, {"Also", "A", "Anz"}, AlsoRule},
        {"Da without Anz", SchemaClaim, {"Da", "A", "W", {1, NoLine, NoLine}}, DaRule},
        {"Es-gilt after line 0", SchemaClaim, {"Es-gilt", "A", "Beh"}, EsGiltLater},
        {"lower case", SchemaClaim, {"sei", "A", "AR"}, NoPerformator},
        {"trailing blank", SchemaClaim, {"Sei ", "A", "AR"}, NoPerformator},
        {"ZR1 as performator", SchemaClaim, {"ZR1", "A", "ZR1"}, NoPerformator},
    });
}

// Unbalanced brackets get the bracket text. Balanced but ill-formed text, including the empty
// formula, gets the general syntax text.
TEST(admission, formula_must_be_bracketed_and_well_formed) {
    expectVerdicts({
        {"open bracket", SchemaClaim, {"Da", "(AsB", "Anz"}, Unbracketed},
        {"closing first", SchemaClaim, {"Da", ")A(", "Anz"}, Unbracketed},
        {"no brackets", SchemaClaim, {"Da", "AsB", "Anz"}, Malformed},
        {"empty", SchemaClaim, {"Da", "", "Anz"}, Malformed},
    });
}

// A schema proof refuses any predicate sign, even alongside sentence letters. A material proof
// refuses schemas but admits closed predicate formulas.
TEST(admission, schema_and_object_language_do_not_mix_with_line_0) {
    expectVerdicts({
        {"predicate in schema proof", SchemaClaim, {"Da", "F(S)", "Anz"}, PredicateInSchema},
        {"mixed formula in schema proof",
         SchemaClaim,
         {"Da", "(AkF(S))", "Anz"},
         PredicateInSchema},
        {"schema in material proof", MaterialClaim, {"Da", "(AsB)", "Anz"}, SchemaInMaterial},
        {"predicate in material proof", MaterialClaim, {"Da", "(nF(S)kF(S))", "Anz"}, ""},
    });
}

TEST(admission, cited_lines_must_exist_and_be_available) {
    expectVerdicts({
        {"earlier available line", SchemaClaim, {"Also", "A", "W", {1, NoLine, NoLine}}, ""},
        {"own number", SchemaClaim, {"Also", "A", "W", {2, NoLine, NoLine}}, missing(2)},
        {"later line", SchemaClaim, {"Also", "A", "W", {7, NoLine, NoLine}}, missing(7)},
        {"negative number", SchemaClaim, {"Also", "A", "W", {-1, NoLine, NoLine}}, missing(-1)},
        {"statement line",
         SchemaClaim,
         {"Also", "(AsA)", "W", {0, NoLine, NoLine}},
         unavailable(0)},
        {"two bad slots",
         SchemaClaim,
         {"Also", "(AkA)", "KE", {0, 5, NoLine}},
         unavailable(0) + missing(5)},
        {"slot 3 beyond the sheet",
         SchemaClaim,
         {"Also", "(AkA)", "KE", {1, 1, 200}},
         missing(200)},
    });
}

// In a material proof a sentence letter beside a predicate gets the mixing text. Free variables
// are listed in the order they occur.
TEST(admission, mixed_signs_and_free_variables_are_refused) {
    expectVerdicts({
        {"sentence letter among predicates", MaterialClaim, {"Da", "(AkF(S))", "Anz"}, Mixed},
        {"free variable",
         MaterialClaim,
         {"Da", "F(x)", "Anz"},
         " Keine geschlossene formel. Ungebundene Variablen: x"},
        {"two free variables",
         MaterialClaim,
         {"Da", "(F(x)kG(y))", "Anz"},
         " Keine geschlossene formel. Ungebundene Variablen: xy"},
    });
}

TEST(admission, inference_is_judged_after_the_admission_checks) {
    expectVerdicts({
        {"rule check refuses",
         SchemaClaim,
         {"Also", "B", "W", {1, NoLine, NoLine}},
         "in Anwendungszeile 1steht nicht die gefolgerte Formel."},
        {"rule check accepts", SchemaClaim, {"Also", "(AaB)", "AE", {1, NoLine, NoLine}}, ""},
    });
}

TEST(admission, every_unconditional_check_adds_its_text_to_a_faulty_line) {
    expectVerdicts({
        {"performator, brackets, rule, two slots",
         SchemaClaim,
         {"also", "(AsB", "XY", {2, 9, NoLine}},
         NoPerformator + Unbracketed + NoRule + missing(2) + missing(9)},
        {"rule and free variable",
         MaterialClaim,
         {"Da", "F(x)", "W", {0, NoLine, NoLine}},
         DaRule + unavailable(0) + " Keine geschlossene formel. Ungebundene Variablen: x"},
        // Step 4 and the mixing test are skipped once a line is faulty.
        {"no schema text after a fault", SchemaClaim, {"Sei", "(AkF(S))", "W"}, SeiWaere},
    });
}

TEST(admission, line_0_is_checked_without_inference) {
    ProofSheet sheet;
    sheet.clearSheet();
    LineUnderCheck unknownRule = fixtures::underCheck(sheet, {"Es-gilt", "(AsB)", "XY"});
    checkAdmission(unknownRule);
    EXPECT_EQ(unknownRule.line().message, NoRule);

    LineUnderCheck citesNothing = fixtures::underCheck(sheet, {"Also", "(AsB)", "KE"});
    checkAdmission(citesNothing);
    EXPECT_TRUE(citesNothing.line().available);
    EXPECT_EQ(citesNothing.line().message, "");
}

TEST(admission, first_line_admits_the_five_performators_and_only_IE_or_ZR1_with_also) {
    struct FirstCase {
        Row line;
        bool admitted;
        std::string message;
    };
    const std::string AlsoOnLine0 =
        "der Performator 'Also' ist in Zeile 0 ausschließlich mit den Regeln IE oder ZR1 möglich"_w1252;
    const std::vector<FirstCase> cases = {
        {{"Es-gilt", "(AsA)", "Beh"}, true, ""},
        {{"Sei", "A", "AR"}, true, ""},
        {{"Wäre"_w1252, "A", "AR"}, true, ""},
        {{"Da", "A", "Anz"}, true, ""},
        {{"Also", "(S=S)", "IE"}, true, ""},
        {{"Also", "(AsA)", "ZR1"}, true, ""},
        {{"Also", "(AkB)", "KE"}, false, AlsoOnLine0},
        {{"ZR1", "(AsA)", "ZR1"}, false, NoFirstPerformator},
        {{"es-gilt", "(AsB", "Beh"}, false, NoFirstPerformator},
    };
    for (const FirstCase& c : cases) {
        SCOPED_TRACE(c.line.performator + " " + c.line.rule);
        ProofSheet sheet;
        sheet.clearSheet();
        LineUnderCheck check = fixtures::underCheck(sheet, c.line);
        checkAdmission(check);
        ProofLine& line0 = check.line();
        EXPECT_EQ(checkFirstLine(line0), c.admitted);
        if (!c.admitted) {
            EXPECT_FALSE(line0.available);
            EXPECT_EQ(line0.message, c.message);
        }
    }
}
