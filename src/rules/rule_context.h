// What one call of the rule checker works on: the line under check, its application
// fields and the working values computed once per call.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formula/notation.h"
#include "sheet/line_under_check.h"

namespace tessaro {

struct RuleContext {
    LineUnderCheck& check;
    int current;  // the row of the line under check
    int a, b, c;  // its first, second and third application field
    char curSign, sign1, sign2, sign3;
    FormulaText curLeft, curRight, left1, right1, left2, right2;

    ProofLine& line() { return check.line(); }
    const ProofLine& line() const { return check.line(); }
    const FormulaText& currentFormula() const { return check.line().formula; }
    // The formula of a cited line; an absent line (NoLine, any number outside the sheet)
    // holds the empty formula, which no line under check can hold.
    const FormulaText& formulaAt(int lineNumber) const;
    bool lineHolds(int lineNumber, const FormulaText& f) const;  // a real line holding f
};

RuleContext makeRuleContext(LineUnderCheck& check);  // the working values for the line

// A correct line rewritten as the discharging rule it could have been: "Also", that rule and
// its application lines, a hint naming the rule entered, and rows first to last closed.
void rewriteAsDischarging(RuleContext& context, const std::string& enteredRule,
                          std::string_view rule, const std::array<int, 3>& fields, int first,
                          int last);

}  // namespace tessaro
