// One table routes the window's events to the commands, for the dialog and the tests alike;
// the change notifications of the fields run after the handler that changed them.
#include "commands/event_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "commands/input_aids.h"
#include "commands/line_entry.h"
#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::shown;
using fixtures::type;

TEST(event_table, click_on_enter_enters_the_line) {
    TessaroState state;
    type(state, ids::Performator, "Sei");
    type(state, ids::Formula, "A");
    type(state, ids::Rule, "AR");
    EXPECT_TRUE(dispatch(state, ids::EnterButton, Event::Click));
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_EQ(fixtures::rowsOf(state, ids::NumberList), std::vector<std::string>{"0. |  Sei"});
}

// The rule is first typed, which shows the premise section and enables the second application
// line. Then the field is written directly, as a command would write it, and only settle() makes
// the watcher hide the caption and disable that line again.
TEST(event_table, rule_text_runs_the_watcher_whoever_sets_it) {
    TessaroState state;
    type(state, ids::Rule, "SE");
    EXPECT_TRUE(state.window.isVisible(ids::PremiseSectionCaption));
    EXPECT_TRUE(state.window.isEnabled(ids::ApplicationLine2));

    state.window.setText(ids::Rule, u"KB");  // a command setting the field
    settle(state);
    EXPECT_FALSE(state.window.isVisible(ids::PremiseSectionCaption));
    EXPECT_FALSE(state.window.isEnabled(ids::ApplicationLine2));
}

// Each step retypes the whole field. The pairs show the preview turning s into → and n into ¬.
// Text that is no formula, like "A B", passes unchanged, and an empty field gives an empty
// preview. The formula field itself always keeps the letters as typed.
TEST(event_table, formula_field_updates_the_preview_as_it_is_typed) {
    TessaroState state;
    const std::pair<const char*, const char*> steps[] = {
        {"A", "A"}, {"As", "A→"}, {"AsB", "A→B"}, {"nqxF(x)", "¬VxF(x)"}, {"A B", "A B"}, {"", ""},
    };
    for (const auto& [typed, preview] : steps) {
        type(state, ids::Formula, typed);
        EXPECT_EQ(shown(state, ids::Preview), preview) << typed;
        EXPECT_EQ(shown(state, ids::Formula), typed) << typed;
    }
}

// Nothing is typed here, so the preview can only change through the notification that settle()
// delivers for the written field.
TEST(event_table, preview_follows_a_formula_a_command_sets) {
    TessaroState state;
    state.window.setText(ids::Formula, u"(AkB)");
    settle(state);
    EXPECT_EQ(shown(state, ids::Preview), "(A۸B)");
}

// A command changes the formula field; the preview waits until the command is over.
TEST(event_table, a_notification_runs_after_the_handler_never_inside_it) {
    // One line is entered, the formula field is emptied and row 0 of the formula list is selected,
    // so appending copies that row's "(AsA)" into the field.
    TessaroState state;
    fixtures::enter(state, "Es-gilt", "(AsA)", "Beh");
    type(state, ids::Formula, "");
    state.window.selectRow(ids::FormulaList, 0);

    appendLineFormula(state);  // as the handler, before dispatch() settles
    EXPECT_EQ(shown(state, ids::Formula), "(AsA)");
    EXPECT_EQ(shown(state, ids::Preview), "");
    settle(state);
    EXPECT_EQ(shown(state, ids::Preview), "(A→A)");

    // The append runs a second time and adds to the text already there. The preview is current on
    // return because dispatch() settles before it returns.
    EXPECT_TRUE(dispatch(state, ids::FormulaList, Event::SelectionChanged));  // settles itself
    EXPECT_EQ(shown(state, ids::Formula), "(AsA)(AsA)");
    EXPECT_EQ(shown(state, ids::Preview), "(A→A)(A→A)");
}

// enterLine() called directly adds the line but leaves the hint button as it was; only settle()
// re-evaluates its state.
TEST(event_table, settling_after_a_direct_command_brings_the_hint_button_in_line) {
    TessaroState state;
    type(state, ids::Performator, "Es-gilt");
    type(state, ids::Formula, "(AsA)");
    type(state, ids::Rule, "Beh");
    enterLine(state);
    EXPECT_EQ(state.sheet.lineCount, 1);
    EXPECT_FALSE(state.window.isEnabled(ids::HintButton));
    settle(state);
    EXPECT_TRUE(state.window.isEnabled(ids::HintButton));
}

// No pair here has an entry in the table, so dispatch() returns false and runs nothing. This holds
// even for a listed control with an event it has no entry for.
TEST(event_table, unlisted_events_are_ignored) {
    TessaroState state;
    EXPECT_FALSE(dispatch(state, ids::Performator, Event::TextChanged));
    EXPECT_FALSE(dispatch(state, ids::ApplicationLine1, Event::TextChanged));
    EXPECT_FALSE(dispatch(state, ids::Message, Event::Click));
    EXPECT_FALSE(dispatch(state, ids::EnterButton, Event::SelectionChanged));
}

// A second entry for the same event would never run.
TEST(event_table, every_event_has_one_handler) {
    // The key is control id plus event. insert() reports false on a repeated key, so a duplicate
    // entry fails and names its control id.
    std::set<std::pair<int, Event>> seen;
    for (const EventEntry& entry : eventTable()) {
        EXPECT_NE(entry.handler, nullptr) << entry.controlId;
        EXPECT_TRUE(seen.insert({entry.controlId, entry.event}).second) << entry.controlId;
    }
}

}  // namespace
}  // namespace tessaro
