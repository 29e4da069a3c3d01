// The comments of game mode in the window: shown after a correct line, emptied after a refused one.
#include <gtest/gtest.h>

#include "commands/model_driver.h"
#include "commands/reset.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

using fixtures::enter;
using fixtures::shown;

class success_comment_in_game : public ::testing::Test {
  protected:
    TessaroState state;

    void SetUp() override {
        state.window.setChecked(ids::GameMode, true);
        enter(state, "Sei", "A", "AR");
    }
    bool enterConjunction() { return enter(state, "Also", "(AkA)", "KE", {0, 0}); }
};

TEST_F(success_comment_in_game, conjunctions_show_first_second_and_twelfth_comment) {
    EXPECT_EQ(shown(state, ids::Comment), "Glückwunsch, das war Deine erste korrekte Annahme!");
    ASSERT_TRUE(enterConjunction());
    EXPECT_EQ(shown(state, ids::Comment),
              "Glückwunsch, das war Deine erste korrekte Konjunktoreinführung!");
    ASSERT_TRUE(enterConjunction());
    EXPECT_EQ(shown(state, ids::Comment), "Das war Deine zweite korrekte Konjunktoreinführung!");
    // Ten more conjunctions bring the count to twelve, which has its own comment.
    for (int i = 3; i <= 12; ++i) ASSERT_TRUE(enterConjunction());
    EXPECT_EQ(shown(state, ids::Comment), "Alles klar zur KE? Ist klar! Ree!");
}

// A conjunction entered outside game mode does not advance its counter, so the next one in game
// mode is still the first.
TEST_F(success_comment_in_game, outside_game_mode_no_counter_moves) {
    state.window.setChecked(ids::GameMode, false);
    ASSERT_TRUE(enterConjunction());
    EXPECT_EQ(shown(state, ids::Comment), "Glückwunsch, das war Deine erste korrekte Annahme!");
    state.window.setChecked(ids::GameMode, true);
    ASSERT_TRUE(enterConjunction());
    EXPECT_EQ(shown(state, ids::Comment),
              "Glückwunsch, das war Deine erste korrekte Konjunktoreinführung!");
}

// A line by 'Anz' keeps the earlier comment, while a 'ZR1' line gets a fixed joke.
TEST_F(success_comment_in_game, anz_and_beh_leave_the_comment_and_zr1_jokes) {
    ASSERT_TRUE(enter(state, "Da", "B", "Anz"));
    EXPECT_EQ(shown(state, ids::Comment), "Glückwunsch, das war Deine erste korrekte Annahme!");
    ASSERT_TRUE(enter(state, "Also", "B", "ZR1"));
    EXPECT_EQ(shown(state, ids::Comment), "Mit ZR1 kann das ja jeder.");

    TessaroState proof;
    proof.window.setChecked(ids::GameMode, true);
    // A statement line by 'Beh' leaves even a comment typed by hand in place.
    fixtures::type(proof, ids::Comment, "alt");
    ASSERT_TRUE(enter(proof, "Es-gilt", "(AsA)", "Beh"));
    EXPECT_EQ(shown(proof, ids::Comment), "alt");
}

// The 'ZR1' line is stored under SE, and the comment follows SE, not ZR1.
TEST_F(success_comment_in_game, promoted_line_earns_the_comment_of_its_new_rule) {
    TessaroState proof;
    proof.window.setChecked(ids::GameMode, true);
    enter(proof, "Es-gilt", "(AsA)", "Beh");
    enter(proof, "Sei", "A", "AR");
    ASSERT_TRUE(enter(proof, "Also", "(AsA)", "ZR1"));
    EXPECT_EQ(proof.sheet.lines[2].rule, "SE");
    EXPECT_EQ(shown(proof, ids::Comment),
              "Glückwunsch, das war Deine erste korrekte Subjunktoreinführung!");
}

// A reset empties the comment but keeps the counters, so a second assumption gets another text and
// the next conjunction is the second.
TEST_F(success_comment_in_game, counters_go_on_after_a_reset) {
    ASSERT_TRUE(enterConjunction());
    dispatch(state, ids::ResetButton, Event::Click);
    EXPECT_EQ(shown(state, ids::Comment), "");
    enter(state, "Sei", "A", "AR");
    EXPECT_EQ(shown(state, ids::Comment), "Interessante Hypothese...");
    ASSERT_TRUE(enterConjunction());
    EXPECT_EQ(shown(state, ids::Comment), "Das war Deine zweite korrekte Konjunktoreinführung!");
}

TEST_F(success_comment_in_game, refused_line_empties_the_comment) {
    EXPECT_FALSE(enter(state, "Also", "(AkB)", "KE", {0, 0}));
    EXPECT_EQ(shown(state, ids::Comment), "");
}

}  // namespace
}  // namespace tessaro
