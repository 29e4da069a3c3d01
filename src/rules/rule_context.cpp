/*
 * Builds the working values for one rule check and rewrites a correct line as a discharging rule.
 * makeRuleContext finds the main sign once for the current formula and for each cited line inside
 * the sheet, so the rule blocks read signs and components without searching again.
 * rewriteAsDischarging replaces the line's message, rule, performator and application fields, then
 * closes the section from first to last.
 */
#include "rules/rule_context.h"

#include "formula/analysis.h"
#include "rules/rule_texts.h"
#include "sheet/availability.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

// Rows 0 to MaxLines - 1. Any application field outside this range fails the test.
bool insideSheet(int lineNumber) { return lineNumber >= 0 && lineNumber < MaxLines; }

}  // namespace

const FormulaText& RuleContext::formulaAt(int lineNumber) const {
    return check.lineAt(lineNumber).formula;
}

bool RuleContext::lineHolds(int lineNumber, const FormulaText& f) const {
    return insideSheet(lineNumber) && check.lineAt(lineNumber).formula == f;
}

RuleContext makeRuleContext(LineUnderCheck& check) {
    const auto& fields = check.line().applicationLines;
    // Every sign starts as NoSign and every component starts empty. A cited field outside the
    // sheet, or a formula with no main sign, keeps these values.
    RuleContext context{check,  check.row(), fields[0], fields[1], fields[2],
                        NoSign, NoSign,      NoSign,    NoSign,    {},
                        {},     {},          {},        {},        {}};
    // One main-sign search per formula gives its sign and both components.
    auto analyse = [](const FormulaText& f, char& sign, FormulaText* left, FormulaText* right) {
        const int p = mainSignPosition(f);
        if (p == NoMainSign) return;  // no sign, and both components empty
        sign = f[p];
        if (left != nullptr) *left = componentOf(f, p, Left);
        if (right != nullptr) *right = componentOf(f, p, Right);
    };
    analyse(context.currentFormula(), context.curSign, &context.curLeft, &context.curRight);
    if (insideSheet(context.a))
        analyse(context.formulaAt(context.a), context.sign1, &context.left1, &context.right1);
    if (insideSheet(context.b))
        analyse(context.formulaAt(context.b), context.sign2, &context.left2, &context.right2);
    // The third field gets only its sign, so no components are stored for it.
    if (insideSheet(context.c))
        analyse(context.formulaAt(context.c), context.sign3, nullptr, nullptr);
    return context;
}

void rewriteAsDischarging(RuleContext& context, const std::string& enteredRule,
                          std::string_view rule, const std::array<int, 3>& fields, int first,
                          int last) {
    ProofLine& line = context.line();
    line.message = rule_texts::possibleButApplied(enteredRule, rule);
    line.rule = rule;
    line.performator = performators::Also;
    line.applicationLines = fields;
    // a, b and c are kept in step with the new fields, so code that reads the context after the
    // rewrite sees the rewritten application lines.
    context.a = fields[0], context.b = fields[1], context.c = fields[2];
    dischargeSection(context.check, first, last);
}

}  // namespace tessaro
