#include "commands/hint_button.h"

#include "assistant/counterexample.h"
#include "assistant/prover.h"
#include "commands/command_texts.h"
#include "commands/ready_line.h"
#include "commands/tessaro_state.h"
#include "formula/codepage.h"
#include "formula/windows1252_literal.h"
#include "rules/rule_table.h"
#include "sheet/performators.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

bool sheetHoldsStatement(const ProofSheet& sheet) {
    return sheet.lineCount >= 1 && sheet.lines[0].performator == performators::EsGilt;
}

void sayInComment(TessaroState& state, const std::string& text) {
    state.window.setText(ids::Comment, windows1252ToUtf16(text));
}

bool sameLine(const ProofLine& a, const ProofLine& b) {
    return a.performator == b.performator && a.formula == b.formula && a.rule == b.rule &&
           a.applicationLines == b.applicationLines;
}

// The sheet holds the plan's first rows and the plan still has a next one.
bool followsPlan(const ProofSheet& sheet, const HintPlan& plan) {
    if (sheet.lineCount >= static_cast<int>(plan.rows.size())) return false;
    for (int i = 0; i < sheet.lineCount; ++i)
        if (!sameLine(sheet.lines[i], plan.rows[i])) return false;
    return true;
}

void makePlan(const ProofSheet& sheet, const std::vector<ProofStep>& continuation, HintPlan& plan) {
    plan.rows.assign(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
    plan.ideas.assign(plan.rows.size(), std::string());
    for (const ProofStep& step : continuation) {
        plan.rows.push_back(step.line);
        plan.ideas.push_back(step.idea);
    }
}

}  // namespace

void showHint(TessaroState& state) {
    const ProofSheet& sheet = state.sheet;
    if (!sheetHoldsStatement(sheet)) return;
    if (const std::optional<std::string> counterexample =
            counterexampleText(sheet.lines[0].formula)) {
        sayInComment(state, *counterexample);
        return;
    }
    HintPlan& plan = state.hintPlan;
    if (!followsPlan(sheet, plan)) {
        plan = {};
        const std::optional<std::vector<ProofStep>> continuation = findContinuation(sheet);
        if (!continuation) {
            sayInComment(state, command_texts::NoHintFound);
            return;
        }
        if (continuation->empty()) {
            sayInComment(state, command_texts::ProofAlreadyComplete);
            return;
        }
        makePlan(sheet, *continuation, plan);
    }
    const ProofLine& step = plan.rows[sheet.lineCount];
    const std::string& idea = plan.ideas[sheet.lineCount];
    prepareLine(state, windows1252ToUtf16(step.performator), step.formula,
                windows1252ToUtf16(step.rule));
    // The fields the step's rule opens; the others keep what they show.
    const Rule* rule = findRule(step.rule);
    for (int slot = 0; rule != nullptr && slot < rule->citedFields; ++slot)
        state.window.setText(ids::ApplicationLines[slot],
                             windows1252ToUtf16(numberText(step.applicationLines[slot])));
    sayInComment(state, idea);
}

void refreshHintButton(TessaroState& state) {
    state.window.enable(ids::HintButton, sheetHoldsStatement(state.sheet));
}

}  // namespace tessaro
