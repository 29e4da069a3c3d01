#include "rules/discharging_rules.h"

#include "rules/quantifier_rules.h"
#include "rules/rule_table.h"
#include "rules/rule_texts.h"
#include "sheet/availability.h"

namespace tessaro {
namespace {

// Correct conclusions of any rule but the discharging ones are tried as SE, NE and PB.
bool mayBePromoted(const std::string& code) {
    const Rule* rule = findRule(code);
    return rule != nullptr && rule->followsAlso && !rule->closesSection;
}

}  // namespace

void checkSE(RuleContext& c) {
    if (c.curSign != 's') return refuseLine(c.line(), rule_texts::ConclusionNotASubjunction);
    if (!c.lineHolds(c.a, c.curLeft))
        return refuseLine(c.line(), rule_texts::antecedentNotTheFormulaIn(c.a));
    if (!c.lineHolds(c.b, c.curRight))
        return refuseLine(c.line(), rule_texts::consequentNotTheFormulaIn(c.b));
    if (c.b != c.current - 1) return refuseLine(c.line(), rule_texts::notTheLastGained(c.b));
    if (c.a != lastAvailableAssumption(c.check))
        return refuseLine(c.line(), rule_texts::theLineNotTheLastAvailableAssumption(c.a));
    dischargeSection(c.check, c.a, c.b);
}

// A promoted NE line carries the partner in its second field and the last line of the
// section in its third, so a third field, when there is one, ends the section. The
// assumption is the last one open, so every line after it was drawn under it: all of them
// are closed, up to the line above, even when the section named ends earlier.
void checkNE(RuleContext& c) {
    const int last = c.c != NoLine ? c.c : c.b;
    if ("n" + c.formulaAt(c.a) != c.currentFormula())
        return refuseLine(c.line(), rule_texts::NEOnlyNegationOfLastAssumption);
    if (contradictionPartner(c.check, c.a, last) == NoLine)
        return refuseLine(c.line(), rule_texts::noContradictionPartnerFor(last));
    if (c.a != lastAvailableAssumption(c.check))
        return refuseLine(c.line(), rule_texts::notTheLastAvailableAssumption(c.a));
    dischargeSection(c.check, c.a, c.current - 1);
}

void promoteToDischargingRule(RuleContext& c) {
    if (!c.line().available || !mayBePromoted(c.line().rule)) return;
    const std::string enteredRule = c.line().rule;
    const int a = lastAvailableAssumption(c.check);
    const int p = c.current - 1;

    // With no assumption open, a is line 0; a statement there cannot be cited, so nothing
    // is promoted onto it (the promoted line would be refused when checked again).
    if (c.check.isAvailable(a)) {
        if (c.curSign == 's') {
            if (c.lineHolds(a, c.curLeft) && c.lineHolds(p, c.curRight))
                rewriteAsDischarging(c, enteredRule, "SE", {a, p, c.line().applicationLines[2]}, a,
                                     p);
        } else if (c.curSign == 'n' && c.lineHolds(a, c.curRight)) {
            const int j = contradictionPartner(c.check, a, p);
            if (j != NoLine) rewriteAsDischarging(c, enteredRule, "NE", {a, j, p}, a, p);
        }
    }
    promoteToPB(c, enteredRule);
}

}  // namespace tessaro
