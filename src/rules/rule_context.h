// What one call of the rule checker works on: the line under entry, its application
// fields and the working values computed once per call.
#pragma once

#include <string>

#include "formula/notation.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

inline constexpr char NoSign = '\0';  // the sign of a formula without main sign; no letter of the notation

char signOf(const FormulaText& f);  // the character at the main sign, or NoSign

struct RuleContext {
    ProofSheet& sheet;
    int current;               // lineCount: the line under entry
    int a, b, c;               // its first, second and third application field
    char curSign, sign1, sign2, sign3;
    FormulaText curLeft, curRight, left1, right1, left2, right2;

    ProofLine& line() { return sheet.lines[current]; }
    const FormulaText& currentFormula() const { return sheet.lines[current].formula; }
    // The formula of a cited line; nullptr for NoLine or any number outside the sheet,
    // so an absent line equals no formula.
    const FormulaText* formulaAt(int lineNumber) const;
    bool lineHolds(int lineNumber, const FormulaText& f) const;  // formulaAt(lineNumber) == f
};

RuleContext makeRuleContext(ProofSheet& sheet);   // the working values for row lineCount
void rejectLine(RuleContext& context, const std::string& message);  // available false, message replaced

}  // namespace tessaro
