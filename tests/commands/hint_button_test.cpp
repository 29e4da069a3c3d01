#include "commands/hint_button.h"

#include <gtest/gtest.h>

#include <functional>

#include "commands/model_driver.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::pressHint;
using fixtures::shown;

// What "Tipp" put into the entry fields; the application-line fields only where enabled.
std::string fields(const TessaroState& state) {
    // Fields are joined with single blanks: a line without citations reads like "Sei A AR", and
    // enabled application-line fields add their numbers, as in "Also A KB 1".
    std::string text = shown(state, ids::Performator) + " " + shown(state, ids::Formula) + " " +
                       shown(state, ids::Rule);
    for (int id : ids::ApplicationLines)
        if (state.window.isEnabled(id)) text += " " + shown(state, id);
    return text;
}

// One press, then the comment line it wrote.
std::string hint(TessaroState& state) {
    pressHint(state);
    return shown(state, ids::Comment);
}

// Expected texts are compared character for character, so any change of wording in the hint code
// must be mirrored here.
const std::string AssumeIdea =
    "Nimm das Antezedens an und leite das Sukzedens her; dann liefert SE die Subjunktion.";
const std::string SeIdea =
    "SE schließt die Annahme und liefert die Subjunktion aus dem Antezedens und der zuletzt "
    "gewonnenen Formel.";
const std::string KbIdea = "KB nimmt das benötigte Konjunkt aus der Konjunktion.";
const std::string Ready = "Die Zeile steht in den Eingabefeldern bereit; „Enter“ trägt sie ein.";

TEST(hint_button, is_enabled_exactly_while_line_0_is_a_statement) {
    TessaroState state;
    EXPECT_FALSE(state.window.isEnabled(ids::HintButton));
    EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_TRUE(state.window.isEnabled(ids::HintButton));
    click(state, ids::ResetButton);
    EXPECT_FALSE(state.window.isEnabled(ids::HintButton));
    enter(state, "Sei", "(AkB)", "AR");
    EXPECT_FALSE(state.window.isEnabled(ids::HintButton));  // a derivation
}

// The idea and the rule first, then the line in the fields, then the word that "Enter" takes
// it; no press enters anything, and typing into the fields changes no sheet.
TEST(hint_button, shows_the_idea_then_the_line_then_that_enter_takes_it) {
    TessaroState state;
    enter(state, "Es-gilt", "(AsA)", "Beh");
    // Captured before the first press, to show that the first stage leaves the fields alone.
    const std::string typed = fields(state);

    EXPECT_EQ(hint(state), AssumeIdea + " Regel: Annahmeregel (AR).");
    EXPECT_EQ(fields(state), typed);

    EXPECT_EQ(hint(state), AssumeIdea);
    EXPECT_EQ(fields(state), "Sei A AR");
    EXPECT_EQ(state.window.focus(), ids::EnterButton);

    fixtures::type(state, ids::Formula, "B");
    EXPECT_EQ(hint(state), Ready);
    EXPECT_EQ(fields(state), "Sei A AR");
    EXPECT_EQ(hint(state), Ready);
    EXPECT_EQ(state.sheet.lineCount, 1);
}

TEST(hint_button, continues_after_an_assumption_the_student_opened) {
    TessaroState state;
    enter(state, "Es-gilt", "((AkB)sA)", "Beh");
    enter(state, "Sei", "(AkB)", "AR");
    EXPECT_EQ(hint(state), KbIdea + " Regel: Konjunktorbeseitigung (KB).");
    EXPECT_EQ(hint(state), KbIdea);
    EXPECT_EQ(fields(state), "Also A KB 1");
}

// ((AkB)sA), saved with line 0 alone, its assumption entered from the hints, and the next line
// (KB) in the fields: the second stage.
void enterAssumptionAndShowNextLine(TessaroState& state) {
    enter(state, "Es-gilt", "((AkB)sA)", "Beh");
    click(state, ids::SaveDerivationButton);
    hint(state);
    hint(state);
    // An ASSERT in a void helper leaves only the helper, so the calling test goes on after such a
    // failure.
    ASSERT_TRUE(click(state, ids::EnterButton));
    ASSERT_EQ(state.sheet.lineCount, 2);
    // Two more presses bring the next line (KB) into the fields, which is the second stage.
    hint(state);
    ASSERT_EQ(hint(state), KbIdea);
}

TEST(hint_button, starts_again_at_the_idea_after_any_change_of_the_sheet) {
    struct Change {
        const char* name;
        std::function<void(TessaroState&)> apply;
        std::string next;  // what the press after it shows
    };
    const Change changes[] = {
        {"nothing but typing", [](TessaroState& s) { fixtures::type(s, ids::Rule, "SB"); }, Ready},
        {"the line entered", [](TessaroState& s) { click(s, ids::EnterButton); },
         SeIdea + " Regel: Subjunktoreinführung (SE)."},
        {"a line deleted",
         [](TessaroState& s) {
             // Row 1 is the assumption, so deleting it leaves only the statement.
             s.window.selectRow(ids::FormulaList, 1);
             click(s, ids::DeleteLineButton);
         },
         AssumeIdea + " Regel: Annahmeregel (AR)."},
        {"a line undone",
         [](TessaroState& s) {
             for (int i = 0; i < 5 && s.sheet.lineCount > 1; ++i) click(s, ids::UndoButton);
         },
         AssumeIdea + " Regel: Annahmeregel (AR)."},
        {"the proof reset",
         [](TessaroState& s) {
             click(s, ids::ResetButton);
             enter(s, "Es-gilt", "((AkB)sA)", "Beh");
         },
         AssumeIdea + " Regel: Annahmeregel (AR)."},
        {"a derivation loaded", [](TessaroState& s) { click(s, ids::LoadDerivationButton); },
         AssumeIdea + " Regel: Annahmeregel (AR)."},
    };
    // Each change gets a fresh state, but all of them share one dialog answer. Every run saves
    // that file again before any load.
    const fixtures::TempFolder folder;
    fixtures::ScriptedDialogs dialogs;
    dialogs.answer = folder / "aussage.txt";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TessaroState state;
        state.fileDialogs = &dialogs;
        enterAssumptionAndShowNextLine(state);
        change.apply(state);
        EXPECT_EQ(hint(state), change.next);
    }
}

// Following every hint with "Enter" finishes the proof, whatever the student began with.
TEST(hint_button, followed_hint_by_hint_finishes_the_proof) {
    // One propositional statement, one with quantifiers and one with identity.
    const char* statements[] = {"(((AsB)sA)sA)", "(QxF(x)bnqxnF(x))", "QxQy((x=y)b(y=x))"};
    for (const char* statement : statements) {
        TessaroState state;
        enter(state, "Es-gilt", statement, "Beh");
        // Ends once a collect button appears, which means the proof is done. The bound of 40 ends
        // a plan that never finishes.
        for (int step = 0; step < 40 && !state.window.isVisible(ids::CollectTheoremButton) &&
                           !state.window.isVisible(ids::CollectSchemaButton);
             ++step) {
            // Two presses bring the line into the fields, and "Enter" must then add exactly one
            // line.
            pressHint(state);
            pressHint(state);
            const int before = state.sheet.lineCount;
            click(state, ids::EnterButton);
            ASSERT_EQ(state.sheet.lineCount, before + 1)
                << statement << ": " << shown(state, ids::Message);
        }
        EXPECT_EQ(shown(state, ids::Message),
                  "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die "
                  "Sammlung aufgenommen werden")
            << statement;
        EXPECT_EQ(hint(state), "Der Beweis ist schon vollständig.");
    }
}

// Where there is no next line, every press says why and leaves the fields alone.
TEST(hint_button, names_a_counterexample_or_a_countermodel_or_says_the_search_gave_up) {
    struct Case {
        const char* statement;
        const char* comment;
    };
    const Case cases[] = {
        {"((AsB)sA)",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A falsch und B wahr ist."},
        {"(qxF(x)sQxF(x))",
         "Diese Aussage ist nicht beweisbar: In einem Bereich mit den Dingen 1 und 2 ist sie "
         "falsch, wenn F auf 1 zutrifft und auf 2 nicht."},
        {"nqxqyqzqu(n(x=y)k(n(x=z)k(n(x=u)k(n(y=z)k(n(y=u)kn(z=u))))))",
         "Diese Aussage ist nicht beweisbar: In einem Bereich mit den Dingen 1, 2, 3 und 4 ist "
         "sie falsch."},
        // true wherever there are fewer than five things
        {"nqxqyqzquqv(n(x=y)k(n(x=z)k(n(x=u)k(n(x=v)k(n(y=z)k(n(y=u)k(n(y=v)k(n(z=u)k(n(z=v)kn("
         "u=v))))))))))",
         "Die Suche hat aufgegeben: Sie hat in ihren Grenzen weder einen Beweis noch ein "
         "Gegenbeispiel gefunden. Ob die Aussage beweisbar ist, bleibt offen."},
    };
    // Three presses in a row must give the same comment and leave the statement's own line in the
    // fields.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        TessaroState state;
        enter(state, "Es-gilt", c.statement, "Beh");
        for (int press = 0; press < 3; ++press) {
            EXPECT_EQ(hint(state), c.comment);
            EXPECT_EQ(fields(state), "Es-gilt " + std::string(c.statement) + " Beh");
        }
    }
}

}  // namespace
}  // namespace tessaro
