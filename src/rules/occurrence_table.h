// Where the bound variable of a quantification occurs free in its scope, and the
// tests built on those places: reading off the put-in term, instance checking and
// the eigenvariable conditions.
#pragma once

#include <array>

#include "formula/notation.h"
#include "sheet/line_under_check.h"

namespace tessaro {

inline constexpr int EmptySlot = -1;
inline constexpr int OccurrenceSlots = 10;

// Places in the scope, increasing from slot 0; EmptySlot after the last one.
// A scope with more free occurrences than slots fills all ten and is marked
// overflowed, so that no instance test can pass on a partial table.
struct OccurrenceTable {
    std::array<int, OccurrenceSlots> slots;
    bool overflowed = false;
};

OccurrenceTable buildOccurrenceTable(
    const FormulaText& quantification);  // free places of its variable
FormulaText termAt(const OccurrenceTable& table,
                   const FormulaText& f);  // the term at slot 0's place
bool isInstanceOf(const OccurrenceTable& table, const FormulaText& candidate,
                  const FormulaText& term, const FormulaText& scope);  // scope with term put in?
bool termStaysFree(const OccurrenceTable& table, const FormulaText& term,
                   const FormulaText& scope);  // no variable of term captured

// The freshness tests look at signs, not at terms: a one-sign term is absent when that
// sign is; a compound term only when none of its signs (brackets and commas aside) occurs,
// since a formula about f or S can speak about f(S). The empty term is never absent.
bool termAbsent(const FormulaText& f, const FormulaText& term);
bool termAbsentFromAvailableAssumptions(const LineUnderCheck& check,  // rows before the line
                                        const FormulaText& term);
bool termAbsentFromLines(const LineUnderCheck& check, int first, int last, const FormulaText& term);

}  // namespace tessaro
