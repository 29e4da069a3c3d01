// The Tipp's search as plain values: the job the window hands to a search away from its
// thread, and the answer that comes back. Each has one text form, printable ASCII, so that it
// passes any boundary unchanged (a Web Worker's messages are read as UTF-8, the texts here are
// Windows-1252); a thread of the same program hands over the values themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/prover.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// The sheet to continue: its entered lines, with their availability. Line 0 is a statement,
// or, in a derivation, the premises stand first and the conclusion is named.
struct HintJob {
    std::vector<ProofLine> rows;
    FormulaText conclusion;  // empty: the statement of line 0 is to be proven
};

// What the search found: the lines that complete the proof, or a verdict instead. A search
// that was stopped answers neither.
struct HintAnswer {
    std::vector<ProofStep> steps;
    std::string verdict;  // why there is no next line (Windows-1252); empty with steps
};

HintJob hintJobOf(const ProofSheet& sheet);
// The job's rows as a sheet; nothing for a job without rows or with more than a sheet holds.
std::optional<ProofSheet> sheetOfHintJob(const HintJob& job);

// The text forms. Reading takes exactly what writing gives and refuses anything else,
// whatever it holds, without reading out of bounds.
std::string hintJobText(const HintJob& job);
std::optional<HintJob> readHintJob(std::string_view text);
std::string hintAnswerText(const HintAnswer& answer);
std::optional<HintAnswer> readHintAnswer(std::string_view text);

}  // namespace tessaro
