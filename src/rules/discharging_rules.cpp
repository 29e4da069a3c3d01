#include "rules/discharging_rules.h"

#include <array>

#include "formula/windows1252_literal.h"
#include "sheet/availability.h"
#include "rules/quantifier_rules.h"

namespace tessaro {
namespace {

std::string n(int line) {
    return numberText(line);
}

// Writes the promoted application into the line and into the working values.
void rewriteAs(RuleContext& c, const std::string& enteredRule, const char* rule,
               const std::array<int, 3>& fields) {
    ProofLine& line = c.line();
    line.message =
        enteredRule + " ist möglich. Es wurde jedoch "_w1252 + rule + " ausgeführt"_w1252;
    line.rule = rule;
    line.performator = "Also";
    line.applicationLines = fields;
    c.a = fields[0], c.b = fields[1], c.c = fields[2];
}

// The first available line from `first` to `last` - 1 that contradicts line `last`; NoLine if none.
int contradictionPartner(const ProofSheet& sheet, int first, int last) {
    const FormulaText& end = sheet.lines[last].formula;
    for (int j = first; j < last; ++j) {
        const ProofLine& line = sheet.lines[j];
        if (line.available && ("n" + line.formula == end || "n" + end == line.formula)) return j;
    }
    return NoLine;
}

bool closesNoSection(const std::string& rule) {
    return rule != "SE" && rule != "NE" && rule != "PB" && rule != "AR" && rule != "Anz";
}

}  // namespace

void checkSE(RuleContext& c) {
    if (c.curSign != 's') return rejectLine(c, "die gefolgerte Aussage ist keine Subjunktion");
    if (!c.lineHolds(c.a, c.curLeft))
        return rejectLine(c,
                          "das Antezedens der gefolgerten Aussage entspricht nicht der Formel in "
                          "Anwendungszeile " +
                              n(c.a));
    if (!c.lineHolds(c.b, c.curRight))
        return rejectLine(c,
                          "das Sukzedens der gefolgerten Aussage entspricht nicht der Formel in "
                          "Anwendungszeile " +
                              n(c.b));
    if (c.b != c.current - 1)
        return rejectLine(
            c, "die Formel in Anwendungszeile " + n(c.b) + " ist nicht die zuletzt gewonnene");
    if (c.a != lastAvailableAssumption(c.sheet))
        return rejectLine(c, "in der Anwendungszeile " + n(c.a) +
                                 " steht nicht die als letzte verfügbare Annahme"_w1252);
    dischargeSection(c.sheet, c.a, c.b);
}

// A promoted NE line carries the partner in its second field and the last line of the
// section in its third, so a third field, when there is one, ends the section. The
// assumption is the last one open, so every line after it was drawn under it: all of them
// are closed, up to the line above, even when the section named ends earlier.
void checkNE(RuleContext& c) {
    const int last = c.c != NoLine ? c.c : c.b;
    const FormulaText* assumption = c.formulaAt(c.a);
    if (assumption == nullptr || "n" + *assumption != c.currentFormula())
        return rejectLine(
            c,
            "mit NE kann nur die Negation der als letzter verfügbaren Annahme gefolgert werden"_w1252);
    if (!hasContradictionPartner(c.sheet, c.a, last))
        return rejectLine(c,
                          "in dem ausgewählten Prämissenabschnitt steht kein passendes "
                          "Widerspruchsglied zu der Formel in Zeile "_w1252 +
                              n(last));
    if (c.a != lastAvailableAssumption(c.sheet))
        return rejectLine(c, "in Anwendungszeile " + n(c.a) +
                                 " steht nicht die als letzte verfügbare Annahme"_w1252);
    dischargeSection(c.sheet, c.a, c.current - 1);
}

void promoteToDischargingRule(RuleContext& c) {
    if (!c.line().available || !closesNoSection(c.line().rule)) return;
    const std::string enteredRule = c.line().rule;
    const int a = lastAvailableAssumption(c.sheet);
    const int p = c.current - 1;

    // With no assumption open, a is line 0; a statement there cannot be cited, so nothing
    // is promoted onto it (the promoted line would be refused when checked again).
    if (c.sheet.lines[a].available) {
        if (c.curSign == 's') {
            if (c.lineHolds(a, c.curLeft) && c.lineHolds(p, c.curRight)) {
                rewriteAs(c, enteredRule, "SE", {a, p, c.line().applicationLines[2]});
                dischargeSection(c.sheet, a, p);
            }
        } else if (c.curSign == 'n' && c.lineHolds(a, c.curRight)) {
            const int j = contradictionPartner(c.sheet, a, p);
            if (j != NoLine) {
                rewriteAs(c, enteredRule, "NE", {a, j, p});
                dischargeSection(c.sheet, a, p);
            }
        }
    }
    promoteToPB(c, enteredRule);
}

}  // namespace tessaro
