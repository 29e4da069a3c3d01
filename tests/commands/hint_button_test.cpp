#include "commands/hint_button.h"

#include <gtest/gtest.h>

#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::shown;

// What "Tipp" put into the entry fields; the application-line fields only where enabled.
std::string fields(const TessaroState& state) {
    std::string text = shown(state, ids::Performator) + " " + shown(state, ids::Formula) + " " +
                       shown(state, ids::Rule);
    for (int id : ids::ApplicationLines)
        if (state.window.isEnabled(id)) text += " " + shown(state, id);
    return text;
}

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

TEST(hint_button, puts_the_next_line_into_the_fields_without_entering_it) {
    TessaroState state;
    enter(state, "Es-gilt", "(AsA)", "Beh");
    click(state, ids::HintButton);
    EXPECT_EQ(fields(state), "Sei A AR");
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(shown(state, ids::Comment),
              "Nimm das Antezedens an und leite das Sukzedens her; dann liefert SE die "
              "Subjunktion.");
    EXPECT_EQ(state.window.focus(), ids::EnterButton);
}

TEST(hint_button, continues_after_an_assumption_the_student_opened) {
    TessaroState state;
    enter(state, "Es-gilt", "((AkB)sA)", "Beh");
    enter(state, "Sei", "(AkB)", "AR");
    click(state, ids::HintButton);
    EXPECT_EQ(fields(state), "Also A KB 1");
}

// Following every hint with "Enter" finishes the proof, whatever the student began with.
TEST(hint_button, followed_hint_by_hint_finishes_the_proof) {
    const char* statements[] = {"(((AsB)sA)sA)", "(QxF(x)bnqxnF(x))", "QxQy((x=y)b(y=x))"};
    for (const char* statement : statements) {
        TessaroState state;
        enter(state, "Es-gilt", statement, "Beh");
        for (int step = 0; step < 40 && !state.window.isVisible(ids::CollectTheoremButton) &&
                           !state.window.isVisible(ids::CollectSchemaButton);
             ++step) {
            click(state, ids::HintButton);
            const int before = state.sheet.lineCount;
            click(state, ids::EnterButton);
            ASSERT_EQ(state.sheet.lineCount, before + 1)
                << statement << ": " << shown(state, ids::Message);
        }
        EXPECT_EQ(shown(state, ids::Message),
                  "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die "
                  "Sammlung aufgenommen werden")
            << statement;
        click(state, ids::HintButton);
        EXPECT_EQ(shown(state, ids::Comment), "Der Beweis ist schon vollständig.");
    }
}

TEST(hint_button, names_a_counterexample_or_admits_it_found_nothing) {
    struct Case {
        const char* statement;
        const char* comment;
    };
    const Case cases[] = {
        {"((AsB)sA)",
         "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn A falsch und B wahr ist."},
        {"(qxF(x)sQxF(x))", "Kein Tipp gefunden."},
    };
    for (const Case& c : cases) {
        TessaroState state;
        enter(state, "Es-gilt", c.statement, "Beh");
        click(state, ids::HintButton);
        EXPECT_EQ(shown(state, ids::Comment), c.comment);
        EXPECT_EQ(fields(state), "Es-gilt " + std::string(c.statement) + " Beh");  // untouched
    }
}

}  // namespace
}  // namespace tessaro
