// The proof that cannot fail: a valid propositional schema proven by cases along its truth
// table. The goal-directed search comes first, since its proofs are as short as hand proofs;
// this one is longer but always there, as long as the sheet has room for it.
#pragma once

#include <optional>
#include <vector>

#include "assistant/proof_search.h"
#include "assistant/work_sheet.h"

namespace tessaro::assistant {

// Proves the schema (valid, sentence letters A to D only) on the work sheet from the lines
// available there: the opposite is assumed ("Wäre"), then each sentence letter in turn, until
// the letters assumed so far decide the schema's truth value; every case ends in a
// contradiction, whose NE gives the letter's negation for the other case. The available line
// holding the schema, or -1 when the sheet is full, the search was stopped, or the schema is
// not valid.
// The parts the statement is taken apart into by KE, BE and SE are each tried by the
// goal-directed search first, with a work bound of searchSteps each: its proofs of the two
// directions of a long Bisubjunktion are much shorter than those by cases.
int proveByTruthTable(WorkSheet& sheet, ProofSearch& search, long searchSteps,
                      const FormulaText& schema);

// The schema read as a schema over its repeated parts, where it is valid as that (an instance
// of a law over at most four parts): the law in the letters A, B, C, D, and the part each
// letter stands for. Nothing where no repeated part can be taken as a letter.
struct Abstraction {
    FormulaText law;
    std::vector<FormulaText> parts;  // parts[0] for A, parts[1] for B, ...
};
std::optional<Abstraction> abstractionOf(const FormulaText& schema);

// The formula with each letter A to D replaced by the part it stands for.
FormulaText instantiated(const FormulaText& law, const std::vector<FormulaText>& parts);

}  // namespace tessaro::assistant
