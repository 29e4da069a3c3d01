// The rule field opens the application-line fields it needs; clicks on the proof help typing.
#include "commands/input_aids.h"

#include <gtest/gtest.h>

#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::shown;
using fixtures::type;

// For each rule code: whether the premise caption shows and how many application-line fields open.
TEST(watch_rule_field, opens_the_fields_the_rule_cites_and_only_those_are_cited) {
    struct Case {
        const char* rule;
        bool caption;
        int fields;
    };
    const Case cases[] = {
        {"AB", false, 3},  {"PB", true, 3},  {"NE", true, 2},  {"SE", true, 2},   {"KE", false, 2},
        {"SB", false, 2},  {"BE", false, 2}, {"BB", false, 2}, {"IB", false, 2},  {"KB", false, 1},
        {"AE", false, 1},  {"NB", false, 1}, {"W", false, 1},  {"UB", false, 1},  {"UE", false, 1},
        {"PE", false, 1},  {"IE", false, 0}, {"AR", false, 0}, {"Anz", false, 0}, {"Beh", false, 0},
        {"ZR1", false, 0}, {"", false, 0},   {"se", false, 0}, {"SE ", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TessaroState state;
        fixtures::enter(state, "Sei", "A", "AR");
        // "AB" opens all three fields first, so the fields the new rule closes still hold 5, 6 and
        // 7 when "Enter" is pressed.
        type(state, ids::Rule, "AB");
        for (int slot = 0; slot < 3; ++slot)
            type(state, ids::ApplicationLines[slot], std::to_string(5 + slot));
        type(state, ids::Rule, c.rule);

        const ControlModel& window = state.window;
        EXPECT_EQ(window.isVisible(ids::PremiseSectionCaption), c.caption);
        EXPECT_EQ(window.isEnabled(ids::ApplicationLine1), c.fields >= 1);
        EXPECT_EQ(window.isEnabled(ids::ApplicationLine2), c.fields >= 2);
        EXPECT_EQ(window.isEnabled(ids::ApplicationLine3), c.fields >= 3);

        // Enter checks the citations of the open fields only: lines 5 to 7 do not exist.
        type(state, ids::Performator, "Also");
        type(state, ids::Formula, "A");
        fixtures::click(state, ids::EnterButton);
        const std::string message = fixtures::shown(state, ids::Message);
        for (int slot = 0; slot < 3; ++slot) {
            const std::string missing =
                " Die Anwendungszeile " + std::to_string(5 + slot) + " existiert nicht ";
            EXPECT_EQ(message.find(missing) != std::string::npos, slot < c.fields) << slot;
        }
    }
}

// With the sheet at MaxLines, closing the fields through "IE" must leave the stored citations of
// the last line as they were.
TEST(watch_rule_field, full_sheet_has_no_row_to_free) {
    TessaroState state;
    state.sheet.lineCount = MaxLines;
    state.sheet.lines[MaxLines - 1].applicationLines = {5, 6, 7};
    type(state, ids::Rule, "SE");
    type(state, ids::Rule, "IE");
    EXPECT_FALSE(state.window.isEnabled(ids::ApplicationLine1));
    EXPECT_EQ(state.sheet.lines[MaxLines - 1].applicationLines, (std::array<int, 3>{5, 6, 7}));
}

// Clicking row 0 appends that line's stored form after the typed "n", and the preview renders the
// result in symbols. Selecting row -1 appends nothing.
TEST(append_line_formula, clicked_proof_line_appends_its_internal_notation) {
    TessaroState state;
    fixtures::enter(state, "Sei", "(AsB)", "AR");
    type(state, ids::Formula, "n");

    fixtures::select(state, ids::FormulaList, 0);
    EXPECT_EQ(shown(state, ids::Formula), "n(AsB)");
    EXPECT_EQ(shown(state, ids::Preview), "¬(A→B)");

    type(state, ids::Formula, "A");
    fixtures::select(state, ids::FormulaList, -1);
    EXPECT_EQ(shown(state, ids::Formula), "A");
}

// Entered as QvF(v), the line comes back as QaF(a), so what is appended is the line's stored
// notation rather than the text that was typed.
TEST(append_line_formula, variable_v_comes_back_as_the_adjunktor) {
    TessaroState state;
    ASSERT_TRUE(fixtures::enter(state, "Sei", "QvF(v)", "AR"));
    type(state, ids::Formula, "");
    fixtures::select(state, ids::FormulaList, 0);
    EXPECT_EQ(shown(state, ids::Formula), "QaF(a)");
}

TEST(focus_performator_field, number_list_hands_the_focus_to_the_performator) {
    TessaroState state;
    state.window.setFocus(ids::Rule);
    // The number list handles its focus event by moving the focus to the performator field with
    // its text selected, and `dispatch` reports it as handled.
    EXPECT_TRUE(dispatch(state, ids::NumberList, Event::FocusReceived));
    EXPECT_EQ(state.window.focus(), ids::Performator);
    EXPECT_TRUE(state.window.focusSelectsAll());
}

}  // namespace
}  // namespace tessaro
