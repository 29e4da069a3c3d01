// Where the bound variable of a quantification occurs free in its scope, and the
// tests built on those positions: reading off the put-in term, instance checking
// and the eigenvariable conditions.
#pragma once

#include <array>

#include "formula/notation.h"
#include "proof/proof_sheet.h"

namespace tessaro {

inline constexpr int EmptySlot = -1;
inline constexpr int OccurrenceSlots = 10;

// Positions in the scope, increasing from slot 0; EmptySlot after the last one.
// A scope with more free occurrences than slots leaves the table marked overflowed.
struct OccurrenceTable {
    std::array<int, OccurrenceSlots> slots;
    bool overflowed = false;
};

OccurrenceTable buildOccurrenceTable(const FormulaText& quantification);  // free places of its variable
FormulaText termAt(const OccurrenceTable& table, const FormulaText& f);   // the term at slot 0's place
bool isInstanceOf(const OccurrenceTable& table, const FormulaText& candidate,
                  const FormulaText& term, const FormulaText& scope);      // scope with term put in?
bool termAbsent(const FormulaText& f, const FormulaText& term);            // not even as characters
bool termAbsentFromAvailableAssumptions(const ProofSheet& sheet, const FormulaText& term);  // before lineCount
bool termAbsentFromLines(const ProofSheet& sheet, int first, int last, const FormulaText& term);

}  // namespace tessaro
