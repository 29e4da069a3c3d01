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
    auto components = [](const FormulaText* f, FormulaText& left, FormulaText& right) {
        if (f == nullptr) return;
        const int p = mainSignPosition(*f);
        left = componentOf(*f, p, Left);
        right = componentOf(*f, p, Right);
    };
    auto sign = [](const FormulaText* f) { return f == nullptr ? NoSign : signOf(*f); };

    const FormulaText& formula = sheet.lines[current].formula;
    context.curSign = signOf(formula);
    components(&formula, context.curLeft, context.curRight);
    context.sign1 = sign(context.formulaAt(context.a));
    context.sign2 = sign(context.formulaAt(context.b));
    context.sign3 = sign(context.formulaAt(context.c));
    components(context.formulaAt(context.a), context.left1, context.right1);
    components(context.formulaAt(context.b), context.left2, context.right2);
    return context;
}

void rejectLine(RuleContext& context, const std::string& message) {
    context.line().available = false;
    context.line().message = message;
}

}  // namespace tessaro
