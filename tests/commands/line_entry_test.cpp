// The road of one line from the entry fields through "Enter" to the window.
#include "commands/line_entry.h"

#include <gtest/gtest.h>

#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::enter;
using fixtures::rowsOf;
using fixtures::shown;
using fixtures::type;
using Rows = std::vector<std::string>;

// Each test gets its own state; window refers into state.window.
class line_entry : public ::testing::Test {
  protected:
    TessaroState state;
    ControlModel& window = state.window;
};

TEST_F(line_entry, statement_line_is_admitted_unavailable_with_viel_spass) {
    EXPECT_TRUE(enter(state, "Es-gilt", "(AsA)", "Beh"));

    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(shown(state, ids::Message), "viel Spaß");
    EXPECT_FALSE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(rowsOf(state, ids::NumberList), Rows{"0.    Es-gilt"});
    // The formula column shows the formula with s drawn as →.
    EXPECT_EQ(rowsOf(state, ids::FormulaList), Rows{"(A→A)"});
    EXPECT_EQ(rowsOf(state, ids::RuleList), Rows{"| Beh "});
    EXPECT_FALSE(state.sheet.lines[0].available);
    EXPECT_TRUE(state.proofUnsaved);
    EXPECT_EQ(window.focus(), ids::Performator);
    EXPECT_TRUE(window.focusSelectsAll());
}

// The first line decides the headings: Es-gilt heads a proof, Sei and Also a derivation. Letter
// formulas such as (AsA) or A get the schema variants, object-language ones the plain variants,
// and only the latter open the theorem list.
TEST_F(line_entry, statement_line_sets_the_kind_headings) {
    struct Case {
        const char* performator;
        const char* formula;
        const char* rule;
        const char* heading;
        const char* label;
        bool theoremsOpen;
    };
    const Case cases[] = {
        {"Es-gilt", "(AsA)", "Beh", "Beweisschema:", "Aussagenschema:", false},
        {"Sei", "A", "AR", "Ableitungsschema:", "Aussagenschema:", false},
        {"Es-gilt", "Qx(x=x)", "Beh", "Beweis:", "Aussage:", true},
        {"Also", "(0=0)", "IE", "Ableitung:", "Aussage:", true},
    };
    for (const Case& c : cases) {
        // A fresh state per case, since each case must be the first line entered.
        TessaroState fresh;
        EXPECT_TRUE(enter(fresh, c.performator, c.formula, c.rule)) << c.formula;
        EXPECT_EQ(shown(fresh, ids::Heading), c.heading) << c.formula;
        EXPECT_EQ(shown(fresh, ids::FormulaLabel), c.label) << c.formula;
        EXPECT_FALSE(fresh.window.isVisible(ids::CombinedHeading)) << c.formula;
        EXPECT_FALSE(fresh.window.isVisible(ids::CombinedLabel)) << c.formula;
        EXPECT_EQ(fresh.window.isEnabled(ids::TheoremList), c.theoremsOpen) << c.formula;
    }
}

TEST_F(line_entry, refused_statement_still_sets_the_headings_and_leaves_no_row) {
    EXPECT_FALSE(enter(state, "Es-gilt", "(AsA)", "SE", {0, 0}));

    EXPECT_EQ(shown(state, ids::Message),
              "Der Performator 'Es-gilt' erfordert zwingend die Behauptungsregel 'Beh'.");
    EXPECT_TRUE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(shown(state, ids::Heading), "Beweisschema:");
    EXPECT_FALSE(window.isVisible(ids::CombinedHeading));
    EXPECT_TRUE(rowsOf(state, ids::NumberList).empty());
    EXPECT_TRUE(rowsOf(state, ids::FormulaList).empty());
    EXPECT_TRUE(rowsOf(state, ids::RuleList).empty());
    EXPECT_EQ(state.sheet.lineCount, 0);
    EXPECT_EQ(state.sheet.lines[0].performator, "");
    EXPECT_TRUE(state.sheet.lines[0].available);
    EXPECT_FALSE(state.proofUnsaved);
    // The student corrects the fields, which kept their texts, and tries again.
    EXPECT_EQ(shown(state, ids::Formula), "(AsA)");
    // Only the rule is corrected; the click reuses the other texts still in the fields.
    type(state, ids::Rule, "Beh");
    EXPECT_TRUE(fixtures::click(state, ids::EnterButton));
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(shown(state, ids::Message), "viel Spaß");
    EXPECT_FALSE(window.isVisible(ids::ErrorLabel));
}

// Each refusal of a first line is checked by its exact message, including leading spaces and
// repeated sentences, and none of them adds a row.
TEST_F(line_entry, starting_line_refusals) {
    struct Case {
        const char* performator;
        const char* formula;
        const char* rule;
        const char* message;
    };
    const Case cases[] = {
        {"Es-gilt", "F(x)", "Beh",
         " Keine geschlossene formel. Ungebundene Variablen: x Keine geschlossene Formel. "
         "Ungebundene Variablen: x"},
        {"Es-gilt", "F(S)", "Beh",
         "in objektsprachlichen Behauptungen sind keine Parameter zulässig"},
        {"Es-gilt", "(AkF(0))", "Beh",
         "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht vermischt "
         "werden"},
        {"Also", "(0=1)", "IE", "non sequitur"},
        {"Also", "(AkB)", "KE",
         "der Performator 'Also' ist in Zeile 0 ausschließlich mit den Regeln IE oder ZR1 möglich"},
        {"ZR1", "A", "AR",
         "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', 'Sei', "
         "'Also', 'Da', 'Wäre' und 'ZR1' (Achte auf Groß- und Kleinschreibung. KEINE "
         "LEERZEICHEN!)."},
    };
    for (const Case& c : cases) {
        TessaroState fresh;
        EXPECT_FALSE(enter(fresh, c.performator, c.formula, c.rule)) << c.formula;
        EXPECT_EQ(shown(fresh, ids::Message), c.message) << c.formula;
        EXPECT_TRUE(fresh.window.isVisible(ids::ErrorLabel)) << c.formula;
        EXPECT_TRUE(fresh.window.rows(ids::FormulaList).empty()) << c.formula;
    }
}

TEST_F(line_entry, parameter_in_a_derivation_leaves_the_headings) {
    // A formula with the parameter S is admitted in a derivation, but the single heading stays
    // empty and the combined heading and label appear instead.
    EXPECT_TRUE(enter(state, "Da", "F(S)", "Anz"));
    EXPECT_EQ(shown(state, ids::Heading), "");
    EXPECT_TRUE(window.isVisible(ids::CombinedHeading));
    EXPECT_TRUE(window.isVisible(ids::CombinedLabel));
}

TEST_F(line_entry, later_lines_extend_the_three_columns_and_complete_the_proof) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_TRUE(enter(state, "Sei", "A", "AR"));
    // A Sei after the statement is admitted with an empty message, since the proof is not complete
    // yet.
    EXPECT_EQ(shown(state, ids::Message), "");
    EXPECT_FALSE(window.isVisible(ids::CollectSchemaButton));

    EXPECT_TRUE(enter(state, "Also", "(AsA)", "SE", {1, 1}));
    EXPECT_EQ(state.sheet.lineCount, 3);
    EXPECT_EQ(rowsOf(state, ids::NumberList), (Rows{"0.    Es-gilt", "1.    Sei", "2. |  Also"}));
    EXPECT_EQ(rowsOf(state, ids::FormulaList), (Rows{"(A→A)", "A", "(A→A)"}));
    EXPECT_EQ(rowsOf(state, ids::RuleList), (Rows{"| Beh ", "| AR ", "| SE 1 1 "}));
    EXPECT_EQ(shown(state, ids::Message),
              "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung "
              "aufgenommen werden");
    EXPECT_TRUE(window.isVisible(ids::CollectSchemaButton));
    EXPECT_FALSE(window.isVisible(ids::CollectTheoremButton));

    // The next admitted line that does not complete the proof hides the button again.
    EXPECT_TRUE(enter(state, "Da", "B", "Anz"));
    EXPECT_FALSE(window.isVisible(ids::CollectSchemaButton));
}

TEST_F(line_entry, completed_material_proof_offers_the_theorem_collection) {
    // A quantified statement proved by Anz and W is object-language, so it is the theorem button
    // that appears.
    enter(state, "Es-gilt", "QxF(x)", "Beh");
    enter(state, "Da", "QxF(x)", "Anz");
    EXPECT_TRUE(enter(state, "Also", "QxF(x)", "W", {1}));
    EXPECT_FALSE(window.isVisible(ids::CollectSchemaButton));
    EXPECT_TRUE(window.isVisible(ids::CollectTheoremButton));
}

TEST_F(line_entry, open_assumption_is_no_completion) {
    enter(state, "Es-gilt", "A", "Beh");
    enter(state, "Sei", "A", "AR");
    EXPECT_TRUE(enter(state, "Also", "A", "W", {1}));
    EXPECT_EQ(shown(state, ids::Message), "");
    EXPECT_FALSE(window.isVisible(ids::CollectSchemaButton));
}

TEST_F(line_entry, refused_later_line_empties_the_comment_and_keeps_the_columns) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    enter(state, "Sei", "A", "AR");
    window.setText(ids::Comment, u"Angenommen.");

    EXPECT_FALSE(enter(state, "Also", "A", "W", {5}));
    EXPECT_EQ(shown(state, ids::Message), " Die Anwendungszeile 5 existiert nicht ");
    EXPECT_TRUE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(shown(state, ids::Comment), "");
    EXPECT_EQ(window.rows(ids::FormulaList).size(), 2u);
    EXPECT_EQ(window.rows(ids::RuleList).size(), 2u);
    EXPECT_EQ(state.sheet.lineCount, 2);
    EXPECT_EQ(state.sheet.lines[2].formula, "");
    EXPECT_EQ(state.sheet.lines[2].message, "");
}

TEST_F(line_entry, admitted_line_outside_game_mode_leaves_the_comment) {
    window.setText(ids::Comment, u"Hätte, hätte Fahrradkette.");
    // Unlike a refusal, an admitted line leaves the comment as it was typed.
    EXPECT_TRUE(enter(state, "Sei", "A", "AR"));
    EXPECT_EQ(shown(state, ids::Comment), "Hätte, hätte Fahrradkette.");
}

TEST_F(line_entry, cited_statement_line_is_not_available) {
    enter(state, "Es-gilt", "A", "Beh");
    EXPECT_FALSE(enter(state, "Also", "A", "W", {0}));
    EXPECT_EQ(shown(state, ids::Message), " Die Anwendungszeile 0 ist nicht verfügbar");
}

TEST_F(line_entry, negative_application_line_does_not_exist) {
    enter(state, "Sei", "A", "AR");
    // A negative citation gets the same message as one past the end.
    EXPECT_FALSE(enter(state, "Also", "A", "W", {-1}));
    EXPECT_EQ(shown(state, ids::Message), " Die Anwendungszeile -1 existiert nicht ");
}

TEST_F(line_entry, disabled_field_does_not_change_its_slot) {
    enter(state, "Sei", "A", "AR");
    type(state, ids::ApplicationLine2, "7");  // W opens only the first field
    // The 7 typed into the second field never reaches the sheet: the stored citations are 0,
    // NoLine, NoLine, and the rule column lists only 0.
    EXPECT_TRUE(enter(state, "Also", "A", "W", {0}));
    EXPECT_EQ(state.sheet.lines[1].applicationLines, (std::array<int, 3>{0, NoLine, NoLine}));
    EXPECT_EQ(rowsOf(state, ids::RuleList).back(), "| W 0 ");
}

TEST_F(line_entry, enabled_field_without_integer_refuses_the_enter_and_changes_nothing_else) {
    enter(state, "Sei", "A", "AR");
    window.setText(ids::Comment, u"Angenommen.");
    // Saved to check that the refused click leaves the focus where it was.
    const int focus = window.focus();
    type(state, ids::Performator, "Also");
    type(state, ids::Formula, "A");
    type(state, ids::Rule, "SB");
    type(state, ids::ApplicationLine1, "0");
    // SB uses the second field, and "1x" there is no integer, so this field decides the refusal.
    type(state, ids::ApplicationLine2, "1x");

    // The click is refused with a message naming the field. Sheet row 1, the field's text, the
    // comment, the focus and the formula list all stay as they were.
    fixtures::click(state, ids::EnterButton);
    EXPECT_EQ(shown(state, ids::Message),
              "Keine gültige Anwendungszeile: Im Feld der 2. Anwendungszeile steht keine ganze "
              "Zahl.");
    EXPECT_TRUE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(state.sheet.lines[1].performator, "");
    EXPECT_EQ(state.sheet.lines[1].applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
    EXPECT_EQ(shown(state, ids::ApplicationLine2), "1x");
    EXPECT_EQ(shown(state, ids::Comment), "Angenommen.");
    EXPECT_EQ(window.focus(), focus);
    EXPECT_EQ(window.rows(ids::FormulaList).size(), 1u);
}

TEST_F(line_entry, text_in_a_disabled_field_is_no_obstacle) {
    // AR uses no application field, so the text in the third field is ignored and no citations are
    // stored.
    type(state, ids::ApplicationLine3, "abc");
    EXPECT_TRUE(enter(state, "Sei", "A", "AR"));
    EXPECT_EQ(state.sheet.lines[0].applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
}

TEST_F(line_entry, full_sheet_refuses_the_enter_and_changes_nothing_else) {
    enter(state, "Sei", "A", "AR");
    for (int i = 1; i < MaxLines; ++i) ASSERT_TRUE(enter(state, "Also", "A", "W", {0})) << i;
    ASSERT_EQ(state.sheet.lineCount, MaxLines);
    EXPECT_EQ(window.rows(ids::FormulaList).size(), 99u);

    // Hidden first, so the refusal below is seen to show it again.
    window.hide(ids::ErrorLabel);
    type(state, ids::Rule, "AB");  // no row under entry to keep current
    type(state, ids::Rule, "W");
    // The full sheet refuses the line with its own message; the columns keep 99 rows, and the
    // formula field keeps its A.
    EXPECT_FALSE(enter(state, "Also", "A", "W", {0}));
    EXPECT_EQ(shown(state, ids::Message),
              "Das Beweisblatt ist voll: Ein Beweis hat höchstens 99 Zeilen.");
    EXPECT_TRUE(window.isVisible(ids::ErrorLabel));
    EXPECT_EQ(state.sheet.lineCount, MaxLines);
    EXPECT_EQ(window.rows(ids::FormulaList).size(), 99u);
    EXPECT_EQ(window.rows(ids::RuleList).size(), 99u);
    EXPECT_EQ(shown(state, ids::Formula), "A");
}

}  // namespace
}  // namespace tessaro
