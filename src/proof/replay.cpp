#include "proof/replay.h"

#include <algorithm>
#include <vector>

#include "sheet/performators.h"

namespace tessaro {
namespace {

// The check put the line on the sheet with another performator, rule or citations than given.
bool rewrittenByCheck(const ProofLine& given, const ProofLine& checked) {
    return checked.rule != given.rule || checked.performator != given.performator ||
           checked.applicationLines != given.applicationLines;
}

// Rows s to last take the texts and citations of the row behind them; a citation of the
// deleted line or a later one moves down by one. `available` and `message` stay with the row
// numbers. Behind the last of the 99 rows there is only an empty row.
void moveRowsUp(ProofSheet& sheet, int s, int last) {
    for (int k = s; k <= last; ++k) {
        const ProofLine empty;
        const ProofLine& from = k + 1 < MaxLines ? sheet.lines[k + 1] : empty;
        ProofLine& to = sheet.lines[k];
        to.performator = from.performator;
        to.formula = from.formula;
        to.rule = from.rule;
        for (std::size_t slot = 0; slot < to.applicationLines.size(); ++slot) {
            const int v = from.applicationLines[slot];
            to.applicationLines[slot] = v != NoLine && v >= s ? v - 1 : v;
        }
    }
}

void clearRow(ProofLine& line) {
    line = ProofLine{};
    line.available = true;
}

}  // namespace

ReplayOutcome replayOnto(ProofSheet& sheet, std::span<const ProofLine> rows,
                         const std::optional<StrictCollections>& strict, Rewritten rewritten) {
    ReplayOutcome outcome;
    for (const ProofLine& row : rows) {
        const int n = sheet.lineCount;
        if (n >= MaxLines) break;
        LineVerdict verdict = checkLine(sheet, row, n, strict);
        if (verdict.kind) outcome.kind = verdict.kind;
        if (!verdict.admitted ||
            (rewritten == Rewritten::Refused && rewrittenByCheck(row, verdict.line))) {
            outcome.refusal = RowRefusal{n, std::move(verdict)};
            break;
        }
        putOnSheet(sheet, n, verdict);
        outcome.completes = verdict.completes;
        outcome.everCompleted = outcome.everCompleted || verdict.completes;
    }
    return outcome;
}

Replay replayRows(std::span<const ProofLine> rows, const std::optional<StrictCollections>& strict) {
    Replay replay;
    replay.sheet.clearSheet();
    static_cast<ReplayOutcome&>(replay) = replayOnto(replay.sheet, rows, strict);
    return replay;
}

RowDeletion deleteRow(const ProofSheet& sheet, int row,
                      const std::optional<StrictCollections>& strict) {
    RowDeletion deletion{sheet, std::nullopt};
    const int n = sheet.lineCount;
    if (row <= 0 || row >= n) return deletion;
    ProofSheet& after = deletion.sheet;
    moveRowsUp(after, row, n - 1);

    // Lines 1 to n - 2 again, in order; no line 1 onwards has closed a section of line 0's.
    const std::vector<ProofLine> moved(after.lines.begin() + 1, after.lines.begin() + (n - 1));
    ProofLine& line0 = after.lines[0];
    line0.available = line0.performator != performators::EsGilt;
    after.lineCount = 1;
    deletion.refusal = replayOnto(after, moved, strict).refusal;

    ProofLine& underEntry = after.lines[after.lineCount];
    if (deletion.refusal) {  // it keeps its text, and says why it failed
        underEntry.available = false;
        underEntry.message = deletion.refusal->verdict.message;
    } else {  // whatever it held of an earlier proof is gone
        underEntry.available = true;
        underEntry.message.clear();
    }
    for (int k = after.lineCount + 1; k <= std::min(n, MaxLines - 1); ++k) clearRow(after.lines[k]);
    return deletion;
}

}  // namespace tessaro
