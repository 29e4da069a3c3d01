#include "rules/discharging_rules.h"

#include "formula/windows1252_literal.h"
#include "sheet/availability.h"
#include "rules/quantifier_rules.h"
#include "rules/rule_table.h"

namespace tessaro {
namespace {

std::string n(int line) {
    return numberText(line);
}

// Correct conclusions of any rule but the discharging ones are tried as SE, NE and PB.
bool mayBePromoted(const std::string& code) {
    const Rule* rule = findRule(code);
    return rule != nullptr && rule->followsAlso && !rule->closesSection;
}

}  // namespace

void checkSE(RuleContext& c) {
    if (c.curSign != 's') return refuseLine(c.line(), "die gefolgerte Aussage ist keine Subjunktion");
    if (!c.lineHolds(c.a, c.curLeft))
        return refuseLine(c.line(), "das Antezedens der gefolgerten Aussage entspricht nicht der Formel in "
                          "Anwendungszeile " +
                              n(c.a));
    if (!c.lineHolds(c.b, c.curRight))
        return refuseLine(c.line(), "das Sukzedens der gefolgerten Aussage entspricht nicht der Formel in "
                          "Anwendungszeile " +
                              n(c.b));
    if (c.b != c.current - 1)
        return refuseLine(c.line(), "die Formel in Anwendungszeile " + n(c.b) + " ist nicht die zuletzt gewonnene");
    if (c.a != lastAvailableAssumption(c.check))
        return refuseLine(c.line(), "in der Anwendungszeile " + n(c.a) +
                                 " steht nicht die als letzte verfügbare Annahme"_w1252);
    dischargeSection(c.check, c.a, c.b);
}

// A promoted NE line carries the partner in its second field and the last line of the
// section in its third, so a third field, when there is one, ends the section. The
// assumption is the last one open, so every line after it was drawn under it: all of them
// are closed, up to the line above, even when the section named ends earlier.
void checkNE(RuleContext& c) {
    const int last = c.c != NoLine ? c.c : c.b;
    if ("n" + c.formulaAt(c.a) != c.currentFormula())
        return refuseLine(c.line(), "mit NE kann nur die Negation der als letzter verfügbaren Annahme gefolgert werden"_w1252);
    if (contradictionPartner(c.check, c.a, last) == NoLine)
        return refuseLine(c.line(), "in dem ausgewählten Prämissenabschnitt steht kein passendes "
                          "Widerspruchsglied zu der Formel in Zeile "_w1252 +
                              n(last));
    if (c.a != lastAvailableAssumption(c.check))
        return refuseLine(c.line(), "in Anwendungszeile " + n(c.a) +
                                 " steht nicht die als letzte verfügbare Annahme"_w1252);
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
                rewriteAsDischarging(c, enteredRule, "SE", {a, p, c.line().applicationLines[2]},
                                     a, p);
        } else if (c.curSign == 'n' && c.lineHolds(a, c.curRight)) {
            const int j = contradictionPartner(c.check, a, p);
            if (j != NoLine) rewriteAsDischarging(c, enteredRule, "NE", {a, j, p}, a, p);
        }
    }
    promoteToPB(c, enteredRule);
}

}  // namespace tessaro
