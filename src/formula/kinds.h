// Scans for free variables, parameters and sentence letters, and the kind of a formula.
#pragma once

#include <vector>

#include "formula/notation.h"

namespace tessaro {

// Free variable occurrences of f not in bound, in the order they stand in f, once per occurrence;
// never longer than f itself.
FormulaText freeVariables(const FormulaText& f, const FormulaText& bound = {});

inline constexpr int FreeOccurrence = -1;  // a variable letter that no quantifier binds
inline constexpr int NoOccurrence = -2;    // no variable letter of an atomic formula stands here

// For every index of f, the index of the quantifier sign that binds the variable letter there,
// read exactly as freeVariables reads f; FreeOccurrence for a letter it reports as free.
std::vector<int> bindingQuantifiers(const FormulaText& f);

FormulaText unboundVariableLetters(const FormulaText& s, const FormulaText& bound);
bool containsParameter(const FormulaText& f);         // some character is S to Z
bool hasNoSentenceLetter(const FormulaText& f);       // no character is A, B, C or D
bool isPropositionalSchema(const FormulaText& f);     // only A B C D ( ) a k s b n
FormulaText sentenceLettersOf(const FormulaText& f);  // distinct A-D in order of first occurrence

}  // namespace tessaro
