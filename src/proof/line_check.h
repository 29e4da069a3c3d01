// The one check of a line: every front end, the command-line checker, line deletion and the
// assistant ask it what becomes of a candidate line, and only then change a sheet.
#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "proof/proof_kind.h"
#include "proof/strict_check.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

struct LineVerdict {
    bool admitted = false;               // the line extends the sheet
    std::string message;                 // what the line says, admitted or not (Windows-1252)
    bool completes = false;              // the line finishes the proof; the message congratulates
    std::optional<ProofKind> kind;       // line 0 only: the kind of text it names, if it got so far
    ProofLine line;                      // the line as it goes on the sheet: a promoted line
                                         // rewritten, `available` whether later lines may cite it
    std::bitset<MaxLines> availability;  // rows before it, with the sections it closes ended
};

// The candidate as row `row` (0 to MaxLines - 1) below the sheet's rows 0 to row - 1; the
// sheet is not changed. With collections given, the line is checked strictly against them.
LineVerdict checkLine(const ProofSheet& sheet, const ProofLine& candidate, int row,
                      const std::optional<StrictCollections>& strict = std::nullopt);

// An admitted line goes on the sheet as row `row`, the sections it closes end, and the sheet
// holds row + 1 lines.
void putOnSheet(ProofSheet& sheet, int row, const LineVerdict& verdict);

}  // namespace tessaro
