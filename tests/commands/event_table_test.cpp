// One table routes the window's events to the commands, for the dialog and the tests alike.
#include "commands/event_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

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

TEST(event_table, rule_text_runs_the_watcher_whoever_sets_it) {
    TessaroState state;
    type(state, ids::Rule, "SE");
    EXPECT_TRUE(state.window.isVisible(ids::PremiseSectionCaption));
    EXPECT_TRUE(state.window.isEnabled(ids::ApplicationLine2));

    state.window.data.rule = u"KB";  // a command writing the window's data
    state.window.writeAll();
    EXPECT_FALSE(state.window.isVisible(ids::PremiseSectionCaption));
    EXPECT_FALSE(state.window.isEnabled(ids::ApplicationLine2));
}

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

TEST(event_table, preview_follows_a_formula_written_with_the_window_data) {
    TessaroState state;
    state.window.readAll();
    state.window.data.formula = u"(AkB)";
    state.window.writeAll();
    EXPECT_EQ(shown(state, ids::Preview), "(A۸B)");
}

TEST(event_table, unlisted_events_are_ignored) {
    TessaroState state;
    EXPECT_FALSE(dispatch(state, ids::Performator, Event::TextChanged));
    EXPECT_FALSE(dispatch(state, ids::ApplicationLine1, Event::TextChanged));
    EXPECT_FALSE(dispatch(state, ids::Message, Event::Click));
    EXPECT_FALSE(dispatch(state, ids::EnterButton, Event::SelectionChanged));
}

TEST(event_table, every_event_has_one_handler) {
    std::set<std::pair<int, Event>> seen;
    for (const EventEntry& entry : eventTable()) {
        EXPECT_NE(entry.handler, nullptr) << entry.controlId;
        EXPECT_TRUE(seen.insert({entry.controlId, entry.event}).second) << entry.controlId;
    }
    EXPECT_EQ(seen.size(), 21u);
}

}  // namespace
}  // namespace tessaro
