#include "proof/admission.h"

#include <string>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/windows1252_literal.h"
#include "rules/rule_checker.h"
#include "rules/rule_table.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

bool isInferenceRule(const std::string& code) {
    const Rule* rule = findRule(code);
    return rule != nullptr && rule->followsAlso;
}

void checkPerformatorAndRule(ProofLine& line, int n) {
    line.available = true;
    const std::string& p = line.performator;
    if (p == performators::Sei || p == performators::Waere) {
        if (line.rule != "AR")
            refuseLine(line,
                   "Performator und Regel sind unverträglich: Die Performatoren 'Sei' und 'Wäre' "
                   "erfordern zwingend die Annahmeregel 'AR'."_w1252);
    } else if (p == performators::Also) {
        if (!isInferenceRule(line.rule))
            refuseLine(line,
                   "Performator und Regel sind unverträglich: Der Performator 'Also' erfordert "
                   "zwingend eine der Schlussregeln 'SE, 'SB', 'KE', 'KB', 'BE', 'BB', 'AE', 'AB', "
                   "'NE', 'NB', 'UE', 'UB', 'PE', 'PB', 'IE', 'IB', 'W' oder 'ZR1'."_w1252);
    } else if (p == performators::Da) {
        if (line.rule != "Anz")
            refuseLine(line,
                   "Performator und Regel sind unverträglich: Der Performator 'Da' erfordert "
                   "zwingend die Anziehungsregel 'Anz'."_w1252);
    } else if (p == performators::EsGilt) {
        if (n != 0)
            refuseLine(line, "Der Performator 'Es-gilt' ist ausschließlich in Zeile 0 zulässig."_w1252);
    } else {
        refuseLine(line,
               "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', "
               "'Sei', 'Also', 'Da' und 'Wäre' (Achte auf Groß- und Kleinschreibung. KEINE "
               "LEERZEICHEN!)."_w1252);
    }
}

void checkFormulaSyntax(ProofLine& line) {
    if (!bracketsBalanced(line.formula))
        addFault(line, " Keine korrekte Formel: Der Ausdruck ist nicht korrekt geklammert.");
    else if (!isEnterableFormula(line.formula))
        addFault(line,
            " Keine korrekte Formel: s. Syntaxregeln für die Bildungsvorschriften korrekter "
            "Formeln."_w1252);
}

void checkRuleName(ProofLine& line) {
    if (findRule(line.rule) == nullptr)
        addFault(line,
            " Keine gültige Regel: s. Syntaxregeln für eine Liste der gültigen Regeln."_w1252);
}

void checkSchemaAgainstObjectLanguage(const LineUnderCheck& check, ProofLine& line) {
    const bool statementIsSchema = isPropositionalSchema(check.lineAt(0).formula);
    const bool lineIsSchema = isPropositionalSchema(line.formula);
    if (statementIsSchema && !lineIsSchema)
        refuseLine(line,
               "Es darf keine prädikatenlogische Aussage in einem Beweisschema oder einem "
               "Ableitungsschema eingegeben werden."_w1252);
    if (line.available && !statementIsSchema && lineIsSchema)
        refuseLine(line,
               "Es darf kein Aussagenschema in einem materiellen Beweis oder einer materiellen "
               "Ableitung eingegeben werden.");
}

// A negative number names no line either; it is never used as an index.
void checkApplicationLines(const LineUnderCheck& check, ProofLine& line, int n) {
    for (int cited : line.applicationLines) {
        if (cited == NoLine) continue;
        if (cited >= n || cited < 0)
            addFault(line, " Die Anwendungszeile " + numberText(cited) + " existiert nicht ");
        else if (!check.isAvailable(cited))
            addFault(line, " Die Anwendungszeile " + numberText(cited) + " ist nicht verfügbar"_w1252);
    }
}

void checkMixedSigns(ProofLine& line) {
    if (!isPropositionalSchema(line.formula) && !hasNoSentenceLetter(line.formula))
        refuseLine(line,
               "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht "
               "vermischt werden."_w1252);
}

void checkClosedness(ProofLine& line) {
    const FormulaText free = freeVariables(line.formula);
    if (!free.empty()) addFault(line, " Keine geschlossene formel. Ungebundene Variablen: " + free);
}

}  // namespace

void checkAdmission(LineUnderCheck& check) {
    const int n = check.row();
    ProofLine& line = check.line();

    checkPerformatorAndRule(line, n);
    checkFormulaSyntax(line);
    checkRuleName(line);
    if (line.available) checkSchemaAgainstObjectLanguage(check, line);
    checkApplicationLines(check, line, n);
    if (line.available) checkMixedSigns(line);
    checkClosedness(line);
    if (!line.available) return;
    if (n != 0) checkRule(check);
}

bool isEnterableFormula(const FormulaText& f) {
    return f.find_first_of(" \t\r\n") == FormulaText::npos && isWellFormedFormula(f);
}

bool checkFirstLine(ProofLine& line) {
    const std::string& p = line.performator;
    if (p == performators::Also && line.rule != "IE" && line.rule != "ZR1") {
        refuseLine(line,
               "der Performator 'Also' ist in Zeile 0 ausschließlich mit den Regeln IE oder ZR1 "
               "möglich"_w1252);
        return false;
    }
    using namespace performators;
    if (p == EsGilt || p == Sei || p == Waere || p == Da || p == Also) return true;
    refuseLine(line,
           "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', 'Sei', "
           "'Also', 'Da', 'Wäre' und 'ZR1' (Achte auf Groß- und Kleinschreibung. KEINE "
           "LEERZEICHEN!)."_w1252);
    return false;
}

}  // namespace tessaro
