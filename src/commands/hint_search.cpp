#include "commands/hint_search.h"

#include <chrono>
#include <optional>
#include <utility>

#include "assistant/derivation_search.h"
#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "commands/command_texts.h"
#include "commands/event_table.h"
#include "commands/exercise_work.h"
#include "commands/hint_button.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The window waits for no search longer than this; the work bound usually ends it sooner.
constexpr std::chrono::seconds WindowTimeBound{1};

HintAnswer verdictAnswer(std::string verdict) { return HintAnswer{{}, std::move(verdict)}; }

// A plan for the sheet as it stands, with no step and no verdict yet.
void beginPlan(const ProofSheet& sheet, HintPlan& plan) {
    plan.rows.assign(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
    plan.ideas.assign(plan.rows.size(), std::string());
    plan.firstStep = sheet.lineCount;
    plan.verdict.clear();
}

// The answer's steps or verdict after the sheet's rows; false when it holds neither, or more
// steps than the sheet has room for.
bool takeAnswer(const HintAnswer& answer, const ProofSheet& sheet, HintPlan& plan) {
    beginPlan(sheet, plan);
    if (answer.steps.empty()) {
        plan.verdict = answer.verdict;
        return !plan.verdict.empty();
    }
    for (const ProofStep& step : answer.steps) {
        plan.rows.push_back(step.line);
        plan.ideas.push_back(step.idea);
    }
    return static_cast<int>(plan.rows.size()) <= MaxLines;
}

// A derivation goes on from its premises to the conclusion; without one, the countermodel is
// that of the statement the premises and the conclusion make.
HintAnswer runDerivationSearch(const ProofSheet& sheet, const FormulaText& conclusion,
                               const SearchStop& bounds, const std::atomic<bool>* stopped) {
    const std::optional<std::vector<ProofStep>> continuation =
        findDerivationContinuation(sheet, conclusion, bounds);
    if (stopped != nullptr && stopped->load()) return HintAnswer{};
    if (!continuation)
        return verdictAnswer(noProofText(derivationStatement(premisesOf(sheet), conclusion)));
    if (continuation->empty()) return verdictAnswer(command_texts::DerivationAlreadyComplete);
    return HintAnswer{*continuation, {}};
}

}  // namespace

HintAnswer runHintSearch(const HintJob& job, const std::atomic<bool>* stopped) {
    const std::optional<ProofSheet> sheet = sheetOfHintJob(job);
    if (!sheet) return verdictAnswer(searchGaveUpText());
    const SearchStop bounds{stopped, std::chrono::steady_clock::now() + WindowTimeBound};
    if (!job.conclusion.empty())
        return runDerivationSearch(*sheet, job.conclusion, bounds, stopped);
    const std::optional<std::vector<ProofStep>> continuation = findContinuation(*sheet, bounds);
    // Nobody waits for the answer of a stopped search: no countermodel search after it.
    if (stopped != nullptr && stopped->load()) return HintAnswer{};
    if (!continuation) return verdictAnswer(noProofText(sheet->lines[0].formula));
    if (continuation->empty()) return verdictAnswer(command_texts::ProofAlreadyComplete);
    return HintAnswer{*continuation, {}};
}

std::string runHintSearchText(std::string_view job) {
    const std::optional<HintJob> read = readHintJob(job);
    return hintAnswerText(read ? runHintSearch(*read) : verdictAnswer(searchGaveUpText()));
}

void startHintSearch(TessaroState& state) {
    HintPlan& plan = state.hintPlan;
    plan.searchId = ++plan.lastSearchId;
    HintJob job = hintJobOf(state.sheet);
    if (const ExerciseTask* task = shownTask(state); task && task->isDerivation())
        job.conclusion = task->conclusion;
    state.requests.search = SearchRequest{plan.searchId, std::move(job)};
    state.window.setText(ids::Comment, windows1252ToUtf16(command_texts::HintSearching));
}

void stopHintSearch(TessaroState& state) {
    HintPlan& plan = state.hintPlan;
    if (plan.searchId == 0) return;
    plan.searchId = 0;
    state.requests.search.reset();
    state.requests.cancelSearch = true;
    const std::u16string searching = windows1252ToUtf16(command_texts::HintSearching);
    if (state.window.text(ids::Comment) == searching)
        state.window.setText(ids::Comment, windows1252ToUtf16(command_texts::HintSearchStopped));
}

// The sheet cannot have changed since the search began: a change stops it.
bool finishHintSearch(TessaroState& state, int id, const HintAnswer& answer) {
    HintPlan& plan = state.hintPlan;
    if (state.commandRunning) {
        plan.heldAnswer.emplace(id, answer);
        return false;
    }
    if (id == 0 || id != plan.searchId) return false;
    plan.searchId = 0;
    if (!takeAnswer(answer, state.sheet, plan)) {
        beginPlan(state.sheet, plan);
        plan.verdict = searchGaveUpText();
    }
    showHint(state);
    settle(state);
    return true;
}

bool finishHintSearch(TessaroState& state, int id, std::string_view answer) {
    const std::optional<HintAnswer> read = readHintAnswer(answer);
    return finishHintSearch(state, id, read ? *read : HintAnswer{});
}

bool abandonHintSearch(TessaroState& state, int id) {
    return finishHintSearch(state, id, HintAnswer{});
}

void deliverHeldHintAnswer(TessaroState& state) {
    std::optional<std::pair<int, HintAnswer>> held = std::exchange(state.hintPlan.heldAnswer, {});
    if (held) finishHintSearch(state, held->first, held->second);
}

}  // namespace tessaro
