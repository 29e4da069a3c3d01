// The assistant for a derivation: lines that derive a conclusion from premises drawn in as the
// first lines ("Da P Anz"), the way a derivation task of an exercise sheet starts.
#pragma once

#include <optional>
#include <vector>

#include "assistant/prover.h"
#include "assistant/search_stop.h"
#include "formula/notation.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// The premises drawn in as lines 0 to k-1 through the line check, or nothing when it refuses
// one.
std::optional<ProofSheet> premiseSheet(const std::vector<FormulaText>& premises);

// Lines below the premises that the checker admits one after another and whose last line
// states the conclusion with no assumption open; nothing when none is found within the search
// bound. Never uses "Anz" or "ZR1".
std::optional<std::vector<ProofStep>> findDerivation(const std::vector<FormulaText>& premises,
                                                     const FormulaText& conclusion,
                                                     const SearchStop& stop = {});

// The same from a sheet that holds the premises as its first lines and whatever the student
// entered below them; an empty continuation when a line already derives the conclusion.
std::optional<std::vector<ProofStep>> findDerivationContinuation(const ProofSheet& sheet,
                                                                 const FormulaText& conclusion,
                                                                 const SearchStop& stop = {});

// The premises a derivation's sheet draws in: its "Da ... Anz" lines from line 0 on.
std::vector<FormulaText> premisesOf(const ProofSheet& sheet);

// The statement that is provable exactly when the conclusion follows from the premises:
// (P1s(P2s(...(PksC)...))), for a countermodel when no derivation is found.
FormulaText derivationStatement(const std::vector<FormulaText>& premises,
                                const FormulaText& conclusion);

}  // namespace tessaro
