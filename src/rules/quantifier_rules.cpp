#include "rules/quantifier_rules.h"

#include "formula/analysis.h"
#include "formula/windows1252_literal.h"
#include "sheet/availability.h"
#include "rules/occurrence_table.h"

namespace tessaro {
namespace {

// An absent line holds no formula; its text is compared as the empty one.
const FormulaText& formulaOr(const RuleContext& context, int lineNumber) {
    static const FormulaText none;
    const FormulaText* f = context.formulaAt(lineNumber);
    return f != nullptr ? *f : none;
}

bool isParameter(const FormulaText& t) { return t.size() == 1 && isParameterLetter(t[0]); }

bool isAssumptionLine(const RuleContext& context, int lineNumber) {
    return lineNumber >= 0 && lineNumber < MaxLines && isAssumption(context.sheet.lines[lineNumber]);
}

}  // namespace

void checkUB(RuleContext& context) {
    if (context.sign1 != 'Q')
        return rejectLine(context, "UB ist nur auf universalquantifizierte Formeln anwendbar");
    const OccurrenceTable table = buildOccurrenceTable(formulaOr(context, context.a));
    const FormulaText& conclusion = context.currentFormula();
    const FormulaText t = termAt(table, conclusion);
    // A variable put in must not fall under a quantifier of the scope: from QxqyF(x,y)
    // the capture qyF(y,y) does not follow.
    if (!isInstanceOf(table, conclusion, t, context.right1) || !termStaysFree(table, t, context.right1))
        rejectLine(context, "die gefolgerte Aussage ist kein zulässiges Substitutionsergebnis"_w1252);
}

void checkUE(RuleContext& context) {
    if (context.curSign != 'Q')
        return rejectLine(context, "die gefolgerte Aussage ist keine Universalquantifikation");
    const OccurrenceTable table = buildOccurrenceTable(context.currentFormula());
    const FormulaText& premise = formulaOr(context, context.a);
    const FormulaText t = termAt(table, premise);
    if (!t.empty() && !isParameter(t)) return rejectLine(context, "der ersetzte Term ist kein Parameter");
    if (!isInstanceOf(table, premise, t, context.curRight))
        return rejectLine(context,
                          "die universalquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
                          "Anwendungszeile "_w1252 + numberText(context.a) + " überein"_w1252);
    if (!t.empty() && !termAbsent(context.curRight, t))
        return rejectLine(context, "der Parameter ist Teilterm der Folgerung");
    if (!t.empty() && !termAbsentFromAvailableAssumptions(context.sheet, t))
        rejectLine(context, "der Parameter ist Teilterm in einer noch verfügbaren Annahme"_w1252);
}

void checkPE(RuleContext& context) {
    if (context.curSign != 'q')
        return rejectLine(context, "mit PE können nur Partikularquantifikationen gefolgert werden"_w1252);
    const OccurrenceTable table = buildOccurrenceTable(context.currentFormula());
    const FormulaText& premise = formulaOr(context, context.a);
    const FormulaText t = termAt(table, premise);
    if (!t.empty() && !isParameter(t)) return rejectLine(context, "der ersetzte Term ist kein Parameter");
    if (!isInstanceOf(table, premise, t, context.curRight))
        rejectLine(context,
                   "die partikularquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
                   "Anwendunszeile "_w1252 + numberText(context.a) + " überein"_w1252);
}

void checkPB(RuleContext& context) {
    const int a = context.a, b = context.b, c = context.c, current = context.current;
    const FormulaText& conclusion = context.currentFormula();
    if (context.sign1 != 'q')
        return rejectLine(context, "in Anwendungszeile " + numberText(a) + " steht keine Partikularquantifikation");
    if (!context.lineHolds(current - 1, conclusion))
        return rejectLine(context, "die gefolgerte Aussage entspricht nicht der zuletzt gewonnenen Formel");
    if (c != current - 1)
        return rejectLine(context, "die Formel in Anwendungszeile " + numberText(c) + " ist nicht die zuletzt gewonnene");
    if (b != a + 1)
        return rejectLine(context, "die Ersatzannahme muss unmittelbar nach der Partikularquantifikation in "
                                   "Anwendungszeile " + numberText(a) + " stehen");
    const OccurrenceTable table = buildOccurrenceTable(formulaOr(context, a));
    const FormulaText& replacement = formulaOr(context, b);
    const FormulaText t = termAt(table, replacement);
    if (!isInstanceOf(table, replacement, t, context.right1))
        return rejectLine(context, "in Anwendungszeile " + numberText(b) + " steht keine geeignete Ersatzannahme");
    if (!isAssumptionLine(context, b))
        return rejectLine(context, "In Anwendungszeile " + numberText(b) + " steht keine Annahme");
    if (b != lastAvailableAssumption(context.sheet))
        return rejectLine(context, "die Ersatzannahm in Anwendungszeile " + numberText(b) +
                                       " ist nicht die als letzte verfügbare Annahme"_w1252);
    if (!t.empty() && !termAbsent(conclusion, t))
        return rejectLine(context, "der Parameter ist Teilterm der gefolgerten Aussage");
    if (!t.empty() && !termAbsentFromLines(context.sheet, 0, b - 1, t))
        return rejectLine(context, "der Parameter ist Teilterm in einer Zeile vor der Ersatzannahme");
    dischargeSection(context.sheet, b, c);
}

bool promoteToPB(RuleContext& context, const std::string& enteredRule) {
    ProofSheet& sheet = context.sheet;
    const int a = lastAvailableAssumption(sheet);
    const int last = context.current - 1;
    const FormulaText& conclusion = context.currentFormula();
    if (!context.lineHolds(last, conclusion) || a <= 0) return false;

    // The quantification must be citable: a statement line 0 is what is to be proven, and
    // eliminating it would prove qxF(x) from nothing.
    if (!sheet.lines[a - 1].available) return false;
    const FormulaText& quantification = sheet.lines[a - 1].formula;
    if (signOf(quantification) != 'q') return false;
    const OccurrenceTable table = buildOccurrenceTable(quantification);
    const FormulaText& replacement = sheet.lines[a].formula;
    const FormulaText t = termAt(table, replacement);
    const FormulaText scope = componentOf(quantification, mainSignPosition(quantification), Right);
    if (!isInstanceOf(table, replacement, t, scope)) return false;
    // Line 0 counts as in the PB block: a derivation may open with a premise or an
    // assumption about the parameter, and discharging past it would prove too much.
    if (!t.empty() && !(termAbsent(conclusion, t) && termAbsentFromLines(sheet, 0, a - 1, t))) return false;

    ProofLine& line = context.line();
    line.message = enteredRule + " ist möglich. Es wurde jedoch PB ausgeführt"_w1252;
    line.rule = "PB";
    line.performator = "Also";
    line.applicationLines = {a - 1, a, last};
    dischargeSection(sheet, a, last);
    return true;
}

}  // namespace tessaro
