// "Reset": the proof area as at start, everything else as it was.
#include "commands/reset.h"

#include <gtest/gtest.h>

#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::enter;
using fixtures::shown;

TEST(reset, returns_the_proof_area_to_its_start) {
    TessaroState state;
    ControlModel& window = state.window;
    // The game mode is switched on before the work begins, so the checks afterwards can show that
    // the reset leaves it alone.
    window.setChecked(ids::GameMode, true);
    fixtures::enterProofOfSelfImplication(state);
    // The refused line keeps its entries in the fields and leaves the error label visible. Its
    // second application line still holds "4".
    EXPECT_FALSE(enter(state, "Also", "A", "SE", {1, 4}));
    // These two preconditions make the later visibility and enabled checks show a real change
    // rather than the start state.
    ASSERT_TRUE(window.isVisible(ids::CollectSchemaButton));
    ASSERT_FALSE(window.isEnabled(ids::TheoremList));
    // The counters are copied so that the check afterwards can show the reset did not touch them.
    const CommentCounters counters = state.commentCounters;

    fixtures::click(state, ids::ResetButton);

    for (int list : {ids::NumberList, ids::FormulaList, ids::RuleList})
        EXPECT_TRUE(window.rows(list).empty()) << list;
    for (int id : {ids::Performator, ids::Formula, ids::Rule, ids::Message, ids::Preview,
                   ids::Comment, ids::Heading, ids::FormulaLabel})
        EXPECT_EQ(shown(state, id), "") << id;
    for (int id : {ids::ErrorLabel, ids::CollectSchemaButton, ids::CollectTheoremButton,
                   ids::PremiseSectionCaption})
        EXPECT_FALSE(window.isVisible(id)) << id;
    EXPECT_TRUE(window.isVisible(ids::CombinedHeading));
    EXPECT_TRUE(window.isVisible(ids::CombinedLabel));
    for (int id : {ids::ApplicationLine1, ids::ApplicationLine2, ids::ApplicationLine3})
        EXPECT_FALSE(window.isEnabled(id)) << id;
    EXPECT_EQ(shown(state, ids::ApplicationLine2), "4");  // disabled fields keep their numbers
    EXPECT_TRUE(window.isEnabled(ids::TheoremList));
    EXPECT_TRUE(window.isChecked(ids::GameMode));
    EXPECT_EQ(state.commentCounters.next, counters.next);
    EXPECT_EQ(state.sheet.lineCount, 0);
    // The lines beyond lineCount are cleared as well, not merely left unused.
    EXPECT_EQ(state.sheet.lines[2].formula, "");
    EXPECT_EQ(state.sheet.lines[1].applicationLines, (std::array<int, 3>{NoLine, NoLine, NoLine}));
    EXPECT_FALSE(state.proofUnsaved);

    EXPECT_TRUE(enter(state, "Es-gilt", "Qx(x=x)", "Beh"));
    EXPECT_EQ(shown(state, ids::Heading), "Beweis:");
}

}  // namespace
}  // namespace tessaro
