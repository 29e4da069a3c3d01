/*
 * Looks for a continuation of a proof sheet in two stages. findContinuation rejects sheets without
 * a closed "Beh" statement, answers an already complete sheet with no steps, and gives up on a
 * falsifiable statement. It then runs ProofSearch through continueProof with iterative deepening,
 * undoing the WorkSheet to its start mark after each failed plan. A found proof is accepted only
 * after verified replays it on a copy of the sheet. When the budget runs out without a stop,
 * findTruthTableProof takes over: first through the proof of an abstracted law, then by cases
 * along the truth table.
 */
#include "assistant/prover.h"

#include <limits>

#include "assistant/continuation_plan.h"
#include "assistant/counterexample.h"
#include "assistant/proof_search.h"
#include "assistant/pruning.h"
#include "assistant/replay.h"
#include "assistant/truth_table_proof.h"
#include "assistant/work_sheet.h"
#include "formula/analysis.h"
#include "formula/kinds.h"
#include "proof/completion.h"
#include "sheet/availability.h"
#include "sheet/performators.h"
#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

// Bounds the outer loop of findContinuation; each depth reruns the whole search from the sheet as
// given.
constexpr int MaxDepth = 16;  // nested subgoals; the level formulas need at most about ten
// Lines tried and subgoals opened per call; the level formulas need at most about 1,200.
constexpr long StepBudget = 3000;

bool isStatementSheet(const ProofSheet& sheet) {
    if (sheet.lineCount > MaxLines || !holdsStatement(sheet)) return false;
    const ProofLine& statement = sheet.lines[0];
    return statement.rule == "Beh" && isWellFormedFormula(statement.formula) &&
           freeVariables(statement.formula).empty();
}

bool hasOpenAssumption(const ProofSheet& sheet) {
    return sheet.lineCount >= 2 && lastAvailableAssumption(sheet) != 0;
}

std::optional<std::vector<ProofStep>> verified(const ProofSheet& sheet,
                                               const assistant::WorkSheet& work) {
    // The pruned steps are tried first; when their replay is not a complete proof, all entered
    // lines are replayed instead.
    for (bool onlyNeeded : {true, false}) {
        std::vector<ProofStep> steps = assistant::stepsOf(work, onlyNeeded);
        if (assistant::stepsCompleteProof(sheet, steps)) return steps;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ProofStep>> findContinuation(const ProofSheet& sheet,
                                                       const SearchStop& stop) {
    if (!isStatementSheet(sheet)) return std::nullopt;
    if (isProofComplete(sheet)) return std::vector<ProofStep>{};
    // A statement with a falsifying assignment has no proof, so no search is started.
    if (falsifyingAssignment(sheet.lines[0].formula)) return std::nullopt;

    assistant::WorkSheet work(sheet, StepBudget, stop);
    assistant::ProofSearch search(work);
    const assistant::WorkSheet::Mark start = work.mark();
    // Depth grows one at a time until a plan succeeds or the step budget is spent; the one
    // WorkSheet's budget is not renewed between depths.
    for (int depth = 1; depth <= MaxDepth && !work.spent(); ++depth) {
        for (bool guessIntent : {true, false}) {
            // The plan without a guessed intent is tried only when the student's sheet still has
            // an assumption open.
            if (!guessIntent && !hasOpenAssumption(sheet)) break;
            if (assistant::continueProof(work, search, {depth, guessIntent}))
                return verified(sheet, work);
            // Takes back every line the failed attempt entered before the next plan starts.
            work.undo(start);
        }
    }
    // A stop ends everything; the truth-table fallback runs only when the budget alone ran out.
    if (stop.reached()) return std::nullopt;
    return findTruthTableProof(sheet, stop);
}

std::optional<std::vector<ProofStep>> findTruthTableProof(const ProofSheet& sheet,
                                                          const SearchStop& stop) {
    if (!isStatementSheet(sheet) || !isPropositionalSchema(sheet.lines[0].formula) ||
        falsifyingAssignment(sheet.lines[0].formula))
        return std::nullopt;
    // An instance of a law over a few long parts: the law's proof with the parts put in.
    if (sheet.lineCount == 1)
        if (const auto abstraction = assistant::abstractionOf(sheet.lines[0].formula))
            if (const auto law = findContinuation(statementSheet(abstraction->law), stop)) {
                std::vector<ProofStep> steps = *law;
                for (ProofStep& step : steps)
                    step.line.formula =
                        assistant::instantiated(step.line.formula, abstraction->parts);
                // The instantiated steps are still replayed; when they fail, the truth-table cases
                // follow.
                if (assistant::stepsCompleteProof(sheet, steps)) return steps;
            }
    if (stop.reached()) return std::nullopt;
    // Bounded by the sheet: the cases never take a line back, and each search inside them has
    // a work bound of its own.
    assistant::WorkSheet work(sheet, std::numeric_limits<long>::max() / 2, stop);
    assistant::ProofSearch search(work);
    // Depth 0, no guessed intent and the truth-table proof, with StepBudget as the bound of each
    // search inside the cases.
    const assistant::Plan byCases{0, false, assistant::StatementProof::TruthTable, StepBudget};
    if (assistant::continueProof(work, search, byCases)) return verified(sheet, work);
    return std::nullopt;
}

ProofSheet statementSheet(const FormulaText& statement) {
    ProofSheet sheet;
    sheet.clearSheet();
    ProofLine& line = sheet.lines[0];
    line.performator = performators::EsGilt;
    line.formula = statement;
    line.rule = "Beh";
    line.available = false;
    line.message = "viel Spaß"_w1252;
    // Only the statement line is counted, as the line entry command leaves a fresh sheet.
    sheet.lineCount = 1;
    return sheet;
}

std::optional<std::vector<ProofStep>> findProof(const FormulaText& statement) {
    // Uses the default stop, so only the work bound ends the search.
    return findContinuation(statementSheet(statement));
}

}  // namespace tessaro
