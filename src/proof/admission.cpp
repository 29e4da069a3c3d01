#include "proof/admission.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/windows1252_literal.h"
#include "proof/completion.h"
#include "rules/rule_checker.h"

namespace tessaro {
namespace {

constexpr std::array<std::string_view, 18> InferenceRules = {"SE", "SB", "KE", "KB", "BE", "BB",
                                                             "AE", "AB", "NE", "NB", "UE", "UB",
                                                             "PE", "PB", "IE", "IB", "W",  "ZR1"};

bool isInferenceRule(const std::string& rule) {
    return std::find(InferenceRules.begin(), InferenceRules.end(), rule) != InferenceRules.end();
}

bool isKnownRule(const std::string& rule) {
    return isInferenceRule(rule) || rule == "AR" || rule == "Anz" || rule == "Beh";
}

void refuse(ProofLine& line, const std::string& text) {  // replaces the message
    line.available = false;
    line.message = text;
}

void add(ProofLine& line,
         const std::string& text) {  // appends; every appended text starts with a blank
    line.available = false;
    line.message += text;
}

void checkPerformatorAndRule(ProofLine& line, int n) {
    line.available = true;
    const std::string& p = line.performator;
    if (p == "Sei" || p == "Wäre"_w1252) {
        if (line.rule != "AR")
            refuse(line,
                   "Performator und Regel sind unverträglich: Die Performatoren 'Sei' und 'Wäre' "
                   "erfordern zwingend die Annahmeregel 'AR'."_w1252);
    } else if (p == "Also") {
        if (!isInferenceRule(line.rule))
            refuse(line,
                   "Performator und Regel sind unverträglich: Der Performator 'Also' erfordert "
                   "zwingend eine der Schlussregeln 'SE, 'SB', 'KE', 'KB', 'BE', 'BB', 'AE', 'AB', "
                   "'NE', 'NB', 'UE', 'UB', 'PE', 'PB', 'IE', 'IB', 'W' oder 'ZR1'."_w1252);
    } else if (p == "Da") {
        if (line.rule != "Anz")
            refuse(line,
                   "Performator und Regel sind unverträglich: Der Performator 'Da' erfordert "
                   "zwingend die Anziehungsregel 'Anz'."_w1252);
    } else if (p == "Es-gilt") {
        if (n != 0)
            refuse(line, "Der Performator 'Es-gilt' ist ausschließlich in Zeile 0 zulässig."_w1252);
    } else {
        refuse(line,
               "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', "
               "'Sei', 'Also', 'Da' und 'Wäre' (Achte auf Groß- und Kleinschreibung. KEINE "
               "LEERZEICHEN!)."_w1252);
    }
}

void checkFormulaSyntax(ProofLine& line) {
    if (!bracketsBalanced(line.formula))
        add(line, " Keine korrekte Formel: Der Ausdruck ist nicht korrekt geklammert.");
    else if (!isEnterableFormula(line.formula))
        add(line,
            " Keine korrekte Formel: s. Syntaxregeln für die Bildungsvorschriften korrekter "
            "Formeln."_w1252);
}

void checkRuleName(ProofLine& line) {
    if (!isKnownRule(line.rule))
        add(line,
            " Keine gültige Regel: s. Syntaxregeln für eine Liste der gültigen Regeln."_w1252);
}

void checkSchemaAgainstObjectLanguage(const ProofSheet& sheet, ProofLine& line) {
    const bool statementIsSchema = isPropositionalSchema(sheet.lines[0].formula);
    const bool lineIsSchema = isPropositionalSchema(line.formula);
    if (statementIsSchema && !lineIsSchema)
        refuse(line,
               "Es darf keine prädikatenlogische Aussage in einem Beweisschema oder einem "
               "Ableitungsschema eingegeben werden."_w1252);
    if (line.available && !statementIsSchema && lineIsSchema)
        refuse(line,
               "Es darf kein Aussagenschema in einem materiellen Beweis oder einer materiellen "
               "Ableitung eingegeben werden.");
}

// A negative number names no line either; it is never used as an index.
void checkApplicationLines(const ProofSheet& sheet, ProofLine& line, int n) {
    for (int cited : line.applicationLines) {
        if (cited == NoLine) continue;
        if (cited >= n || cited < 0)
            add(line, " Die Anwendungszeile " + numberText(cited) + " existiert nicht ");
        else if (!sheet.lines[cited].available)
            add(line, " Die Anwendungszeile " + numberText(cited) + " ist nicht verfügbar"_w1252);
    }
}

void checkMixedSigns(ProofLine& line) {
    if (!isPropositionalSchema(line.formula) && !hasNoSentenceLetter(line.formula))
        refuse(line,
               "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht "
               "vermischt werden."_w1252);
}

void checkClosedness(ProofLine& line) {
    const FormulaText free = freeVariables(line.formula);
    if (!free.empty()) add(line, " Keine geschlossene formel. Ungebundene Variablen: " + free);
}

}  // namespace

void checkLine(ProofSheet& sheet) {
    const int n = sheet.lineCount;
    assert(n >= 0 && n < MaxLines);
    if (n < 0 || n >= MaxLines) return;
    ProofLine& line = sheet.lines[n];

    checkPerformatorAndRule(line, n);
    checkFormulaSyntax(line);
    checkRuleName(line);
    if (line.available) checkSchemaAgainstObjectLanguage(sheet, line);
    checkApplicationLines(sheet, line, n);
    if (line.available) checkMixedSigns(line);
    checkClosedness(line);
    if (!line.available) return;
    if (n != 0) checkRule(sheet);
    if (line.available) isProofComplete(sheet);
}

bool isEnterableFormula(const FormulaText& f) {
    return f.find_first_of(" \t\r\n") == FormulaText::npos && isWellFormedFormula(f);
}

bool checkFirstLine(ProofSheet& sheet) {
    ProofLine& line = sheet.lines[0];
    const std::string& p = line.performator;
    if (p == "Also" && line.rule != "IE" && line.rule != "ZR1") {
        refuse(line,
               "der Performator 'Also' ist in Zeile 0 ausschließlich mit den Regeln IE oder ZR1 "
               "möglich"_w1252);
        return false;
    }
    if (p == "Es-gilt" || p == "Sei" || p == "Wäre"_w1252 || p == "Da" || p == "Also") return true;
    refuse(line,
           "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', 'Sei', "
           "'Also', 'Da', 'Wäre' und 'ZR1' (Achte auf Groß- und Kleinschreibung. KEINE "
           "LEERZEICHEN!)."_w1252);
    return false;
}

}  // namespace tessaro
