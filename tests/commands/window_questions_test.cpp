/*
 * Checks the yes/no questions the window asks. closingQuestion gives a question only when
 * hasUnsavedWork reports work that closing would lose, and recoveryQuestion offers restoring by
 * default. Each case starts from a fresh TessaroState, applies its work, and checks that both
 * functions agree on whether to ask.
 */
#include "commands/window_questions.h"

#include <gtest/gtest.h>

#include "commands/model_driver.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;

const std::u16string Closing =
    u"Der Beweis oder die Sammlungen enthalten ungespeicherte Änderungen. Trotzdem beenden?";

// Only work that closing would lose asks: an entered proof, or collections or a game that
// changed; a proof reset to nothing loses nothing.
TEST(window_questions, closing_asks_only_when_work_would_be_lost) {
    // One scenario: work changes a fresh state, and asks says whether both hasUnsavedWork and
    // closingQuestion must report unsaved work.
    struct Case {
        const char* name;
        void (*work)(TessaroState&);
        bool asks;
    };
    const Case cases[] = {
        {"nothing done", [](TessaroState&) {}, false},
        {"a line entered", [](TessaroState& s) { enter(s, "Es-gilt", "(AsA)", "Beh"); }, true},
        {"the proof reset",
         [](TessaroState& s) {
             enter(s, "Es-gilt", "(AsA)", "Beh");
             click(s, ids::ResetButton);
         },
         false},
        {"the collections changed", [](TessaroState& s) { s.collectionsUnsaved = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state per case, so edits from one case never carry into the next.
        TessaroState state;
        c.work(state);
        EXPECT_EQ(hasUnsavedWork(state), c.asks);
        const std::optional<YesNoQuestion> question = closingQuestion(state);
        // ASSERT rather than EXPECT, because the lines below dereference the optional.
        ASSERT_EQ(question.has_value(), c.asks);
        if (!question) continue;
        EXPECT_EQ(question->text, Closing);
        EXPECT_FALSE(question->yesByDefault);  // Return keeps the window open
    }
}

TEST(window_questions, the_recovery_question_restores_by_default) {
    const YesNoQuestion question = recoveryQuestion();
    EXPECT_EQ(question.text, u"Die letzte Sitzung wurde nicht beendet. Wiederherstellen?");
    // Unlike the closing question, pressing Return here answers yes.
    EXPECT_TRUE(question.yesByDefault);
    EXPECT_EQ(YesCaption, u"Ja");
    EXPECT_EQ(NoCaption, u"Nein");
}

}  // namespace
}  // namespace tessaro
