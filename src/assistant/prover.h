// The proof assistant: a continuation of the proof on the sheet that the checker admits
// line by line and that ends complete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assistant/search_stop.h"
#include "formula/notation.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

struct ProofStep {
    ProofLine line;    // performator "Sei", "Also" or "Wäre", formula, rule, application lines
    std::string idea;  // one German sentence (Windows-1252): why this step
};

// A continuation of the proof on the sheet (line 0 a statement "Es-gilt", lines 1..lineCount-1
// as entered): lines that the checker admits one after another and whose last line completes the
// proof. Nothing when none is found within the search bound. Never uses "Anz" or "ZR1".
// A sheet that is already complete needs no further line: the continuation is empty.
// The stop ends the search early, as if the bound were reached.
std::optional<std::vector<ProofStep>> findContinuation(const ProofSheet& sheet,
                                                       const SearchStop& stop = {});

// For a valid propositional statement, the continuation by cases along the truth table, which
// the search falls back on; nothing when it does not fit the sheet, the stop is reached, or the
// statement is no valid propositional schema.
std::optional<std::vector<ProofStep>> findTruthTableProof(const ProofSheet& sheet,
                                                          const SearchStop& stop = {});

// A complete proof of a closed statement from an empty sheet, or nothing.
std::optional<std::vector<ProofStep>> findProof(const FormulaText& statement);

// The sheet with the statement as line 0, as the line entry command leaves it.
ProofSheet statementSheet(const FormulaText& statement);

}  // namespace tessaro
