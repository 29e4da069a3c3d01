/*
 * Checks the quantifier rules and tries to promote a correct line to PB. Each check builds an
 * occurrence table of the free places of a quantification's variable. It reads the term at the
 * first place with termAt, then uses isInstanceOf to test that the other formula is the scope with
 * that term at every place. UE and PB add freshness tests with termAbsent. PB and the promotion
 * close the section of the replacement assumption.
 */
#include "rules/quantifier_rules.h"

#include "formula/analysis.h"
#include "rules/occurrence_table.h"
#include "rules/rule_texts.h"
#include "sheet/availability.h"

namespace tessaro {
namespace {

// Only a single parameter letter counts; a compound term does not.
bool isParameter(const FormulaText& t) { return t.size() == 1 && isParameterLetter(t[0]); }

// The number is range-checked before the line is read, so a cited number outside the sheet is no
// assumption.
bool isAssumptionLine(const RuleContext& context, int lineNumber) {
    return lineNumber >= 0 && lineNumber < MaxLines &&
           isAssumption(context.check.lineAt(lineNumber));
}

}  // namespace

// For QxF(x), the scope F(x) has x at slot place 2. From conclusion F(a), termAt reads a there,
// and isInstanceOf puts x back to get the scope.
void checkUB(RuleContext& context) {
    if (context.sign1 != 'Q') return refuseLine(context.line(), rule_texts::UBOnlyOnUniversal);
    const OccurrenceTable table = buildOccurrenceTable(context.formulaAt(context.a));
    const FormulaText& conclusion = context.currentFormula();
    const FormulaText t = termAt(table, conclusion);
    // A variable put in must not fall under a quantifier of the scope: from QxqyF(x,y)
    // the capture qyF(y,y) does not follow.
    if (!isInstanceOf(table, conclusion, t, context.right1) ||
        !termStaysFree(table, t, context.right1))
        refuseLine(context.line(), rule_texts::NotAPermittedSubstitution);
}

// The table comes from the conclusion and the term from the premise. An empty term, where the
// variable has no free place, skips the parameter and freshness tests.
void checkUE(RuleContext& context) {
    if (context.curSign != 'Q')
        return refuseLine(context.line(), rule_texts::ConclusionNotUniversal);
    const OccurrenceTable table = buildOccurrenceTable(context.currentFormula());
    const FormulaText& premise = context.formulaAt(context.a);
    const FormulaText t = termAt(table, premise);
    if (!t.empty() && !isParameter(t))
        return refuseLine(context.line(), rule_texts::ReplacedTermNotAParameter);
    if (!isInstanceOf(table, premise, t, context.curRight))
        return refuseLine(context.line(), rule_texts::universalDoesNotMatch(context.a));
    // The parameter must not remain in the universal's scope, nor occur in any available
    // assumption above the line.
    if (!t.empty() && !termAbsent(context.curRight, t))
        return refuseLine(context.line(), rule_texts::ParameterInConclusion);
    if (!t.empty() && !termAbsentFromAvailableAssumptions(context.check, t))
        refuseLine(context.line(), rule_texts::ParameterInAvailableAssumption);
}

// Built like checkUE but without freshness tests, so any parameter may be generalised here.
void checkPE(RuleContext& context) {
    if (context.curSign != 'q') return refuseLine(context.line(), rule_texts::PEOnlyParticular);
    const OccurrenceTable table = buildOccurrenceTable(context.currentFormula());
    const FormulaText& premise = context.formulaAt(context.a);
    const FormulaText t = termAt(table, premise);
    if (!t.empty() && !isParameter(t))
        return refuseLine(context.line(), rule_texts::ReplacedTermNotAParameter);
    if (!isInstanceOf(table, premise, t, context.curRight))
        refuseLine(context.line(), rule_texts::particularDoesNotMatch(context.a));
}

// The particular is at a, the replacement assumption at b = a+1, and the section ends at c =
// current-1. That last line must already hold the conclusion.
void checkPB(RuleContext& context) {
    const int a = context.a, b = context.b, c = context.c, current = context.current;
    const FormulaText& conclusion = context.currentFormula();
    if (context.sign1 != 'q') return refuseLine(context.line(), rule_texts::noParticularIn(a));
    if (!context.lineHolds(current - 1, conclusion))
        return refuseLine(context.line(), rule_texts::ConclusionNotTheLastGained);
    if (c != current - 1) return refuseLine(context.line(), rule_texts::notTheLastGained(c));
    if (b != a + 1) return refuseLine(context.line(), rule_texts::replacementNotRightAfter(a));
    const OccurrenceTable table = buildOccurrenceTable(context.formulaAt(a));
    const FormulaText& replacement = context.formulaAt(b);
    const FormulaText t = termAt(table, replacement);
    if (!isInstanceOf(table, replacement, t, context.right1))
        return refuseLine(context.line(), rule_texts::noSuitableReplacementIn(b));
    if (!isAssumptionLine(context, b))
        return refuseLine(context.line(), rule_texts::noAssumptionIn(b));
    if (b != lastAvailableAssumption(context.check))
        return refuseLine(context.line(), rule_texts::replacementNotTheLastAvailableAssumption(b));
    if (!t.empty() && !termAbsent(conclusion, t))
        return refuseLine(context.line(), rule_texts::ParameterInConcludedStatement);
    if (!t.empty() && !termAbsentFromLines(context.check, 0, b - 1, t))
        return refuseLine(context.line(), rule_texts::ParameterBeforeReplacement);
    dischargeSection(context.check, b, c);
}

bool promoteToPB(RuleContext& context, const std::string& enteredRule) {
    const LineUnderCheck& check = context.check;
    const int a = lastAvailableAssumption(check);
    const int last = context.current - 1;
    const FormulaText& conclusion = context.currentFormula();
    // A value of a at or below 0 leaves no line a-1 for the quantification.
    if (!context.lineHolds(last, conclusion) || a <= 0) return false;

    // The quantification must be citable: a statement line 0 is what is to be proven, and
    // eliminating it would prove qxF(x) from nothing.
    if (!check.isAvailable(a - 1)) return false;
    const FormulaText& quantification = check.lineAt(a - 1).formula;
    if (mainSign(quantification) != 'q') return false;
    const OccurrenceTable table = buildOccurrenceTable(quantification);
    const FormulaText& replacement = check.lineAt(a).formula;
    const FormulaText t = termAt(table, replacement);
    // Line a-1's parts are in no context field, so the scope is split here.
    const FormulaText scope = componentOf(quantification, mainSignPosition(quantification), Right);
    if (!isInstanceOf(table, replacement, t, scope)) return false;
    // Line 0 counts as in the PB block: a derivation may open with a premise or an
    // assumption about the parameter, and discharging past it would prove too much.
    if (!t.empty() && !(termAbsent(conclusion, t) && termAbsentFromLines(check, 0, a - 1, t)))
        return false;

    // The cited lines are the quantification, the replacement and the last line; the section runs
    // from a to last.
    rewriteAsDischarging(context, enteredRule, "PB", {a - 1, a, last}, a, last);
    return true;
}

}  // namespace tessaro
