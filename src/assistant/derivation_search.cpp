/*
 * Finds derivation lines below the premises by letting the proof search work on a sheet whose
 * first lines are the premises as "Da P Anz". Any steps it finds are replayed on a copy of the
 * caller's sheet, and they are kept only when the checker admits every one and the last states the
 * conclusion with nothing open. The search deepens its bound round by round, undoing the work
 * sheet to one mark between rounds. derivationStatement folds premises and conclusion into one
 * nested conditional, which is the statement a countermodel is sought for when no derivation turns
 * up.
 */
#include "assistant/derivation_search.h"

#include "assistant/proof_search.h"
#include "assistant/pruning.h"
#include "assistant/work_sheet.h"
#include "proof/replay.h"
#include "sheet/availability.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

constexpr int MaxDepth = 16;       // as for a proof
constexpr long StepBudget = 3000;  // as for a proof

// The steps entered below the premises, each admitted unchanged, the last stating the
// conclusion with no assumption open.
bool derives(ProofSheet sheet, const std::vector<ProofStep>& steps, const FormulaText& conclusion) {
    // With no steps the last line would be a premise, which must not pass as a derivation.
    if (steps.empty()) return false;
    std::vector<ProofLine> rows;
    for (const ProofStep& step : steps) rows.push_back(step.line);
    // The sheet is taken by value, so the rows go onto a copy; one refused row fails the whole
    // list.
    if (replayOnto(sheet, rows, std::nullopt, Rewritten::Refused).refusal) return false;
    const ProofLine& last = sheet.lines[sheet.lineCount - 1];
    // The conclusion must stand on the very last line, still available, with every assumption
    // closed.
    return last.formula == conclusion && last.available && lastAvailableAssumption(sheet) == 0;
}

}  // namespace

std::optional<ProofSheet> premiseSheet(const std::vector<FormulaText>& premises) {
    std::vector<ProofLine> rows;
    for (const FormulaText& premise : premises) {
        ProofLine& line = rows.emplace_back();
        line.performator = performators::Da;
        line.formula = premise;
        line.rule = "Anz";
    }
    Replay replay = replayRows(rows);
    // Every premise goes through the line check, and a sheet with more rows than it can hold is
    // refused as well.
    if (replay.refusal || rows.size() > static_cast<std::size_t>(MaxLines)) return std::nullopt;
    return std::move(replay.sheet);
}

std::optional<std::vector<ProofStep>> findDerivation(const std::vector<FormulaText>& premises,
                                                     const FormulaText& conclusion,
                                                     const SearchStop& stop) {
    const std::optional<ProofSheet> start = premiseSheet(premises);
    // A sheet without premises is no derivation task, so nothing is searched.
    if (!start || premises.empty()) return std::nullopt;
    return findDerivationContinuation(*start, conclusion, stop);
}

std::vector<FormulaText> premisesOf(const ProofSheet& sheet) {
    std::vector<FormulaText> premises;
    for (int i = 0; i < sheet.lineCount; ++i) {
        const ProofLine& line = sheet.lines[i];
        if (line.performator != performators::Da || line.rule != "Anz") break;
        premises.push_back(line.formula);
    }
    return premises;
}

std::optional<std::vector<ProofStep>> findDerivationContinuation(const ProofSheet& sheet,
                                                                 const FormulaText& conclusion,
                                                                 const SearchStop& stop) {
    const int premises = static_cast<int>(premisesOf(sheet).size());
    if (premises == 0) return std::nullopt;
    // Done already: a line below the premises states the conclusion, and nothing is open.
    if (lastAvailableAssumption(sheet) == 0)
        for (int i = premises; i < sheet.lineCount; ++i)
            if (sheet.lines[i].available && sheet.lines[i].formula == conclusion &&
                sheet.lines[i].performator != performators::Da)
                return std::vector<ProofStep>{};
    const ProofSheet& start = sheet;
    assistant::WorkSheet work(start, StepBudget, stop);
    assistant::ProofSearch search(work);
    const assistant::WorkSheet::Mark mark = work.mark();
    // Bounds 1, 2, … up to MaxDepth, so a shallow derivation is found before a deep one; the
    // single work sheet's budget and stop span all rounds and can end the loop early.
    for (int depth = 1; depth <= MaxDepth && !work.spent(); ++depth) {
        // The conclusion's line in the work sheet, negative when none is reached within this
        // depth.
        int line = search.prove(conclusion, depth);
        // A premise is no conclusion of its own: it is repeated below the premises.
        if (line >= 0 && line < work.firstNewLine())
            line = work.enter(performators::Also, conclusion, "W", line, NoLine, NoLine,
                              assistant::Idea::RepeatGoal);
        if (line >= 0 && search.asLastLine(line) >= 0) {
            // First only the steps the conclusion needs; if that shorter list fails the replay,
            // all steps are tried.
            for (bool onlyNeeded : {true, false}) {
                std::vector<ProofStep> steps = assistant::stepsOf(work, onlyNeeded);
                // Checked against the caller's sheet, not the work sheet, so what is returned is
                // what the checker admits there.
                if (derives(start, steps, conclusion)) return steps;
            }
        }
        // Every round starts from the same lines, whether or not the last one found something.
        work.undo(mark);
    }
    return std::nullopt;
}

FormulaText derivationStatement(const std::vector<FormulaText>& premises,
                                const FormulaText& conclusion) {
    FormulaText statement = conclusion;
    // From the last premise outward: premises P, Q and conclusion C give "(QsC)", then
    // "(Ps(QsC))"; with no premises the conclusion itself is returned.
    for (auto premise = premises.rbegin(); premise != premises.rend(); ++premise)
        statement = "(" + *premise + "s" + statement + ")";
    return statement;
}

}  // namespace tessaro
