#include "rules/rule_context.h"

#include <cassert>

#include "formula/analysis.h"

namespace tessaro {

char signOf(const FormulaText& f) {
    const int p = mainSignPosition(f);
    return p == NoMainSign ? NoSign : f[p];
}

const FormulaText* RuleContext::formulaAt(int lineNumber) const {
    if (lineNumber < 0 || lineNumber >= MaxLines) return nullptr;
    return &sheet.lines[lineNumber].formula;
}

bool RuleContext::lineHolds(int lineNumber, const FormulaText& f) const {
    const FormulaText* held = formulaAt(lineNumber);
    return held != nullptr && *held == f;
}

RuleContext makeRuleContext(ProofSheet& sheet) {
    const int current = sheet.lineCount;
    assert(current >= 0 && current < MaxLines);
    const auto& fields = sheet.lines[current].applicationLines;
    RuleContext context{sheet, current, fields[0], fields[1], fields[2],
                        NoSign, NoSign, NoSign, NoSign, {}, {}, {}, {}, {}, {}};
    // One main-sign search per formula gives its sign and both components.
    auto analyse = [](const FormulaText* f, char& sign, FormulaText* left, FormulaText* right) {
        if (f == nullptr) return;
        const int p = mainSignPosition(*f);
        if (p == NoMainSign) return;  // no sign, and both components empty
        sign = (*f)[p];
        if (left != nullptr) *left = componentOf(*f, p, Left);
        if (right != nullptr) *right = componentOf(*f, p, Right);
    };
    analyse(&sheet.lines[current].formula, context.curSign, &context.curLeft, &context.curRight);
    analyse(context.formulaAt(context.a), context.sign1, &context.left1, &context.right1);
    analyse(context.formulaAt(context.b), context.sign2, &context.left2, &context.right2);
    analyse(context.formulaAt(context.c), context.sign3, nullptr, nullptr);
    return context;
}

void rejectLine(RuleContext& context, const std::string& message) {
    context.line().available = false;
    context.line().message = message;
}

}  // namespace tessaro
