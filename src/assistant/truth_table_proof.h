// The proof that cannot fail: a valid propositional schema proven by cases along its truth
// table. The goal-directed search comes first, since its proofs are as short as hand proofs;
// this one is longer but always there, as long as the sheet has room for it.
#pragma once

#include "assistant/work_sheet.h"

namespace tessaro::assistant {

// Proves the schema (valid, sentence letters A to D only) on the work sheet from the lines
// available there: the opposite is assumed ("Wäre"), then each sentence letter in turn, until
// the letters assumed so far decide the schema's truth value; every case ends in a
// contradiction, whose NE gives the letter's negation for the other case. The available line
// holding the schema, or -1 when the sheet is full, the search was stopped, or the schema is
// not valid.
int proveByTruthTable(WorkSheet& sheet, const FormulaText& schema);

}  // namespace tessaro::assistant
