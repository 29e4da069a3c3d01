// Rows put on a sheet one by one through the line check, as Enter puts a typed line on it, and
// a row taken out of a sheet as "Zeile löschen" takes it. Whoever enters rows that were not
// typed (a loaded derivation, tessaro-check, a restored session, a deletion's re-check, the
// prover's final test) replays them here, so that every one of them gives the verdicts Enter
// would give.
#pragma once

#include <optional>
#include <span>

#include "proof/line_check.h"
#include "proof/proof_kind.h"
#include "proof/strict_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// What the check does with a row it would put on the sheet rewritten (a "ZR1" line promoted to
// a discharging rule): Enter takes it rewritten; a caller that must have its rows as they are
// (the prover's steps) counts it as refused.
enum class Rewritten { Taken, Refused };

// The first row that did not go on the sheet.
struct RowRefusal {
    int row = 0;          // its row on the sheet: the sheet's lineCount afterwards
    LineVerdict verdict;  // the check's verdict: why (admitted only when refused as rewritten)
};

struct ReplayOutcome {
    std::optional<ProofKind> kind;      // the kind line 0 named, admitted or not, if it got so far
    bool completes = false;             // the last row put on the sheet finishes the proof
    bool everCompleted = false;         // some row put on the sheet finished it
    std::optional<RowRefusal> refusal;  // the rows behind it were not checked
};

// The rows below the sheet's lines, each checked as row lineCount (strictly against the
// collections when they are given) and put on the sheet as Enter puts it, message and all, up
// to the first the check refuses. The refused row leaves the sheet's rows as they were. Rows
// beyond the last row of the sheet are not checked.
ReplayOutcome replayOnto(ProofSheet& sheet, std::span<const ProofLine> rows,
                         const std::optional<StrictCollections>& strict = std::nullopt,
                         Rewritten rewritten = Rewritten::Taken);

struct Replay : ReplayOutcome {
    ProofSheet sheet;  // the rows that went on, on a sheet that was empty
};

// The rows on an empty sheet.
Replay replayRows(std::span<const ProofLine> rows,
                  const std::optional<StrictCollections>& strict = std::nullopt);

struct RowDeletion {
    ProofSheet sheet;                   // the rows that stood the re-check, and the row under
                                        // entry: the refused line, or an empty row
    std::optional<RowRefusal> refusal;  // the first line behind the deleted one that failed
};

// Row `row` (1 to lineCount - 1; line 0 stays) leaves the sheet. The rows behind it move up
// with their texts and citations, a citation of the deleted row or a later one down by one,
// and lines 1 onwards are checked again in order (strictly against the collections when they
// are given), which gives back the availability the deleted line's sections took. The sheet
// ends before the first line that fails; it stays as the row under entry, unavailable, with
// the message why, and every row behind it is emptied. Without a failure the row under entry
// is whatever followed the old last line, moved up like the rest, available and without a
// message. Line 0 is not checked again. Any other row leaves the sheet as it is.
RowDeletion deleteRow(const ProofSheet& sheet, int row,
                      const std::optional<StrictCollections>& strict = std::nullopt);

}  // namespace tessaro
