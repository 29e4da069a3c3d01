#include "commands/hint_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "commands/model_driver.h"
#include "files/derivation_file.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

using fixtures::click;
using fixtures::enter;
using fixtures::shown;

const std::string Searching =
    "Der Assistent sucht den nächsten Schritt … „Suche stoppen“ bricht die Suche ab.";
const std::string Stopped = "Die Suche wurde abgebrochen.";
const std::string AssumeIdea =
    "Nimm das Antezedens an und leite das Sukzedens her; dann liefert SE die Subjunktion. "
    "Regel: Annahmeregel (AR).";
const std::string GaveUp =
    "Die Suche hat aufgegeben: Sie hat in ihren Grenzen weder einen Beweis noch ein "
    "Gegenbeispiel gefunden. Ob die Aussage beweisbar ist, bleibt offen.";

// A press of "Tipp" with no plan for the sheet, and the search it asks the front end for.
SearchRequest pressForSearch(TessaroState& state) {
    click(state, ids::HintButton);
    EXPECT_TRUE(state.requests.search.has_value());
    const SearchRequest request = state.requests.search.value_or(SearchRequest{});
    state.requests.search.reset();
    return request;
}

void answer(TessaroState& state, const SearchRequest& request, std::string_view text) {
    finishHintSearch(state, request.id, text);
}

void answer(TessaroState& state, const SearchRequest& request, const HintAnswer& reply) {
    finishHintSearch(state, request.id, reply);
}

// While the search runs the window says so and offers to stop it; its answer is the first
// stage of the hint. The job and the answer stay printable ASCII although the texts are not.
TEST(hint_search, runs_away_from_the_window_and_its_answer_is_the_first_stage) {
    TessaroState state;
    enter(state, "Es-gilt", "(AsA)", "Beh");
    const SearchRequest request = pressForSearch(state);
    EXPECT_NE(request.id, 0);
    EXPECT_EQ(shown(state, ids::HintButton), "Suche stoppen");
    EXPECT_EQ(shown(state, ids::Comment), Searching);
    EXPECT_TRUE(state.window.isEnabled(ids::HintButton));

    const std::string job = hintJobText(request.job);
    const std::string reply = runHintSearchText(job);
    for (const std::string& text : {job, reply})
        for (const char c : text) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << text;
    answer(state, request, reply);
    EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
    EXPECT_EQ(shown(state, ids::Comment), AssumeIdea);
    EXPECT_FALSE(state.requests.search.has_value());  // the next press follows the plan
    click(state, ids::HintButton);
    EXPECT_FALSE(state.requests.search.has_value());
    EXPECT_EQ(shown(state, ids::Formula), "A");
}

// A second press stops the search, and so does any change of the sheet; an answer that still
// comes is for a sheet or a wish that is gone and changes nothing.
TEST(hint_search, is_stopped_by_a_second_press_or_a_change_of_the_sheet) {
    struct Stop {
        const char* name;
        void (*apply)(TessaroState&);
        std::string comment;  // after the stop: a command that writes the comment line wins
    };
    const Stop stops[] = {
        {"a second press", [](TessaroState& s) { click(s, ids::HintButton); }, Stopped},
        {"a line entered", [](TessaroState& s) { ASSERT_TRUE(enter(s, "Sei", "A", "AR")); },
         Stopped},
        {"the proof reset", [](TessaroState& s) { click(s, ids::ResetButton); }, ""},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        TessaroState state;
        enter(state, "Es-gilt", "(AsA)", "Beh");
        const SearchRequest request = pressForSearch(state);
        const HintAnswer reply = runHintSearch(request.job);
        stop.apply(state);
        EXPECT_TRUE(state.requests.cancelSearch);
        EXPECT_FALSE(state.requests.search.has_value());
        EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
        EXPECT_EQ(shown(state, ids::Comment), stop.comment);

        const std::string performator = shown(state, ids::Performator);
        answer(state, request, reply);
        EXPECT_EQ(shown(state, ids::Comment), stop.comment);
        EXPECT_EQ(shown(state, ids::Performator), performator);
    }
}

// A stopped search ends at once and claims nothing: not that the statement is unprovable.
TEST(hint_search, a_cancelled_search_gives_up_instead_of_proving) {
    TessaroState state;
    enter(state, "Es-gilt", "(((AbB)k(CbD))s((AbC)b(BbD)))", "Beh");
    const SearchRequest request = pressForSearch(state);
    const std::atomic<bool> stopped{true};
    answer(state, request, runHintSearch(request.job, &stopped));
    EXPECT_EQ(shown(state, ids::Comment), GaveUp);
    EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
}

// Only runHintSearch writes answers, but a front end could hand over anything: what is no
// answer is taken as a search that gave up, and nothing is read out of bounds.
TEST(hint_search, takes_a_broken_answer_as_a_search_that_gave_up) {
    for (const char* broken : {"", "%", "%4", "%GG", "X", "S", "S%0Aa%09b", "V",
                               "S%0ASei%09A%09AR%09100%09100%099999%09idee"}) {
        SCOPED_TRACE(broken);
        TessaroState state;
        enter(state, "Es-gilt", "(AsA)", "Beh");
        answer(state, pressForSearch(state), broken);
        EXPECT_EQ(shown(state, ids::Comment), GaveUp);
        EXPECT_EQ(state.sheet.lineCount, 1);
    }
}

// A file dialog lets the front end's events run while its command waits. The dialog here
// delivers the search's answer while it is open, as such a front end would.
struct AnsweringDialogs : fixtures::ScriptedDialogs {
    TessaroState* state = nullptr;
    SearchRequest request;
    bool shownAtOnce = true;
    std::string commentMeanwhile;
    std::optional<std::filesystem::path> askOpenPath(const FileQuestion& question) override {
        shownAtOnce = finishHintSearch(*state, request.id, runHintSearch(request.job));
        commentMeanwhile = shown(*state, ids::Comment);
        return ScriptedDialogs::askOpenPath(question);
    }
};

// The answer waits for the command, and is shown once it is over.
TEST(hint_search, an_answer_during_a_command_waits_until_the_command_is_over) {
    TessaroState state;
    AnsweringDialogs dialogs;
    dialogs.state = &state;
    state.fileDialogs = &dialogs;
    enter(state, "Es-gilt", "(AsA)", "Beh");
    dialogs.request = pressForSearch(state);

    click(state, ids::LoadDerivationButton);  // the student cancels the dialog
    EXPECT_FALSE(dialogs.shownAtOnce);
    EXPECT_EQ(dialogs.commentMeanwhile, Searching);
    EXPECT_EQ(shown(state, ids::Comment), AssumeIdea);
    EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
    EXPECT_FALSE(state.hintPlan.heldAnswer.has_value());
}

// A command that changes the sheet stops the search: the answer that waited is dropped.
TEST(hint_search, an_answer_held_for_a_sheet_the_command_replaced_is_dropped) {
    const fixtures::TempFolder folder;
    const std::filesystem::path file = folder.path() / "ableitung.txt";
    {
        TessaroState other;
        enter(other, "Es-gilt", "(BsB)", "Beh");
        enter(other, "Sei", "B", "AR");
        std::ofstream(file, std::ios::binary) << derivationFileText(other.sheet);
    }
    TessaroState state;
    AnsweringDialogs dialogs;
    dialogs.state = &state;
    dialogs.answer = file;
    state.fileDialogs = &dialogs;
    enter(state, "Es-gilt", "(AsA)", "Beh");
    dialogs.request = pressForSearch(state);

    click(state, ids::LoadDerivationButton);
    EXPECT_FALSE(dialogs.shownAtOnce);
    EXPECT_EQ(state.sheet.lineCount, 2);
    EXPECT_EQ(shown(state, ids::Comment), "");
    EXPECT_EQ(shown(state, ids::Performator), "");
    EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
    EXPECT_EQ(state.hintPlan.searchId, 0);
}

// A search that breaks down without an answer (the page's worker fails) ends as one that gave
// up, and the button offers "Tipp" again.
TEST(hint_search, a_search_that_breaks_down_gives_up) {
    TessaroState state;
    enter(state, "Es-gilt", "(AsA)", "Beh");
    const SearchRequest request = pressForSearch(state);
    EXPECT_FALSE(abandonHintSearch(state, request.id + 1));  // another search's failure
    EXPECT_EQ(shown(state, ids::HintButton), "Suche stoppen");
    EXPECT_TRUE(abandonHintSearch(state, request.id));
    EXPECT_EQ(shown(state, ids::Comment), GaveUp);
    EXPECT_EQ(shown(state, ids::HintButton), "Tipp");
}

}  // namespace
}  // namespace tessaro
