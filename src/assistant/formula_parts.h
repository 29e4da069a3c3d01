// Building and taking apart formulas for the search: components, instances of a
// quantification, the terms a formula speaks about, and the parts that eliminations reach.
#pragma once

#include <string>
#include <vector>

#include "formula/analysis.h"
#include "formula/notation.h"

namespace tessaro::assistant {

FormulaText leftPart(const FormulaText& f);   // Left component about the main sign
FormulaText rightPart(const FormulaText& f);  // Right component (scope, negated formula)
FormulaText joined(const FormulaText& left, char sign, const FormulaText& right);  // "(LsR)"
FormulaText negated(const FormulaText& f);                                         // "n" + f

// The scope of a quantification with the term in place of the free bound variable; empty when
// f is no quantification or has more free places than the checker records.
FormulaText instanceOf(const FormulaText& quantification, const FormulaText& term);

std::vector<FormulaText> termsOf(const FormulaText& f);  // parameters and digits, each once
// The function terms in f, "f(0)" and "(0+S)" alike, each once, inner ones after outer ones.
std::vector<FormulaText> functionTerms(const FormulaText& f);
std::vector<char> boundVariablesIn(const FormulaText& term);  // the variable letters, each once
void addTerms(const FormulaText& f, std::vector<FormulaText>& terms);

// Whether eliminations (KB, SB, BB, NB, UB with one of the terms) lead from f to part. Adds the
// work done (parts looked at, weighted by length) to visits; a walk stops after a few thousand.
bool isReachablePart(const FormulaText& f, const FormulaText& part,
                     const std::vector<FormulaText>& terms, long& visits);

// Every formula eliminations reach from f, universal quantifications instantiated with the terms.
void collectParts(const FormulaText& f, const std::vector<FormulaText>& terms,
                  std::vector<FormulaText>& parts, long& visits);

}  // namespace tessaro::assistant
