#include "commands/hint_button.h"

#include <algorithm>

#include "commands/command_texts.h"
#include "commands/exercise_work.h"
#include "commands/hint_search.h"
#include "commands/ready_line.h"
#include "commands/tessaro_state.h"
#include "proof/completion.h"
#include "rules/rule_table.h"
#include "rules/rule_texts.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

void sayInComment(TessaroState& state, const std::string& text) {
    state.window.setText(ids::Comment, windows1252ToUtf16(text));
}

// What the student wrote, not what the checks said of it: the plan's rows carry the
// assistant's messages, the sheet's the success comments of the window.
bool sameLine(const ProofLine& a, const ProofLine& b) {
    return a.performator == b.performator && a.formula == b.formula && a.rule == b.rule &&
           a.applicationLines == b.applicationLines;
}

// The sheet's entered lines are the first rows.
bool sheetBegins(const std::vector<ProofLine>& rows, const ProofSheet& sheet) {
    return sheet.lineCount <= static_cast<int>(rows.size()) &&
           std::equal(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount, rows.begin(),
                      sameLine);
}

// The plan still has a next step for the sheet, or a verdict on the sheet as it stands.
bool planFits(const ProofSheet& sheet, const HintPlan& plan) {
    if (!sheetBegins(plan.rows, sheet)) return false;
    if (!plan.verdict.empty()) return sheet.lineCount == static_cast<int>(plan.rows.size());
    return sheet.lineCount >= plan.firstStep &&
           sheet.lineCount < static_cast<int>(plan.rows.size());
}

// Performator, formula, rule and the application-line fields the rule opens; the other
// application-line fields keep what they show.
void putIntoFields(TessaroState& state, const ProofLine& step) {
    prepareLine(state, windows1252ToUtf16(step.performator), step.formula,
                windows1252ToUtf16(step.rule));
    const Rule* rule = findRule(step.rule);
    for (int slot = 0; rule != nullptr && slot < rule->citedFields; ++slot)
        state.window.setText(ids::ApplicationLines[slot],
                             windows1252ToUtf16(numberText(step.applicationLines[slot])));
}

// The assistant has something to aim at: the statement of line 0, or the conclusion of the
// derivation task shown.
bool hasGoal(const TessaroState& state) {
    const ExerciseTask* task = shownTask(state);
    return holdsStatement(state.sheet) || (task != nullptr && task->isDerivation());
}

// "Annahmeregel (AR)"; the code alone for a rule without a name.
std::string namedRule(const std::string& code) {
    const std::string& name = rule_texts::ruleName(code);
    return name.empty() ? code : name + " (" + code + ")";
}

HintStage nextStage(HintStage stage) {
    switch (stage) {
        case HintStage::None: return HintStage::Idea;
        case HintStage::Idea: return HintStage::Fields;
        case HintStage::Fields:
        case HintStage::Ready: return HintStage::Ready;
    }
    return HintStage::Ready;
}

}  // namespace

void showHint(TessaroState& state) {
    const ProofSheet& sheet = state.sheet;
    if (!hasGoal(state)) return;
    HintPlan& plan = state.hintPlan;
    if (plan.searchId != 0) {
        stopHintSearch(state);
        return;
    }
    if (!planFits(sheet, plan)) {
        startHintSearch(state);
        return;
    }
    if (!plan.verdict.empty()) {
        sayInComment(state, plan.verdict);
        return;
    }
    plan.stage = nextStage(plan.stage);
    const ProofLine& step = plan.rows[sheet.lineCount];
    const std::string& idea = plan.ideas[sheet.lineCount];
    switch (plan.stage) {
        case HintStage::None:  // not after a press
        case HintStage::Idea:
            sayInComment(state, command_texts::hintIdea(idea, namedRule(step.rule)));
            break;
        case HintStage::Fields:
            putIntoFields(state, step);
            sayInComment(state, idea);
            break;
        case HintStage::Ready:
            putIntoFields(state, step);
            sayInComment(state, command_texts::HintLineReady);
            break;
    }
}

void refreshHintButton(TessaroState& state) {
    state.window.enable(ids::HintButton, hasGoal(state));
    state.window.setText(ids::HintButton, state.hintPlan.searchId != 0
                                              ? command_texts::HintStopCaption
                                              : command_texts::HintCaption);
}

void restartHintsOnSheetChange(TessaroState& state) {
    HintPlan& plan = state.hintPlan;
    if (plan.revisionSeen == state.sheetRevision) return;
    stopHintSearch(state);
    plan.stage = HintStage::None;
    plan.revisionSeen = state.sheetRevision;
}

}  // namespace tessaro
