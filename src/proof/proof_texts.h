// Every German text of the line check outside the rules in one table: the admission checks
// of every line, the statement line, the finished proof and the kinds of text line 0 opens,
// as Windows-1252 bytes.
//
// The texts are kept verbatim on purpose, slips, blanks and stops included: students know them
// as they stand, and the tests compare them byte for byte. Do not "correct" them; a changed
// byte is a changed message. The slips: "'SE, " without its closing quote, "Peformatoren",
// 'ZR1' among the performators of line 0, "Keine geschlossene formel" in the check of every
// line (the statement line writes "Formel"), the blank after "existiert nicht ", and the
// statement line's mixed-sign text without the full stop the check of every line has. A fault
// added to a line's message starts with a blank, since it follows the texts before it.
#pragma once

#include <string>
#include <string_view>

#include "formula/notation.h"
#include "text/windows1252_literal.h"

namespace tessaro::proof_texts {

// ---- Performator and rule ----

inline const std::string& SeiAndWaereNeedAR =
    "Performator und Regel sind unverträglich: Die Performatoren 'Sei' und 'Wäre' "
    "erfordern zwingend die Annahmeregel 'AR'."_w1252;
inline const std::string& AlsoNeedsAnInferenceRule =
    "Performator und Regel sind unverträglich: Der Performator 'Also' erfordert "
    "zwingend eine der Schlussregeln 'SE, 'SB', 'KE', 'KB', 'BE', 'BB', 'AE', 'AB', "
    "'NE', 'NB', 'UE', 'UB', 'PE', 'PB', 'IE', 'IB', 'W' oder 'ZR1'."_w1252;
inline const std::string& DaNeedsAnz =
    "Performator und Regel sind unverträglich: Der Performator 'Da' erfordert "
    "zwingend die Anziehungsregel 'Anz'."_w1252;
inline const std::string& EsGiltOnlyInLineZero =
    "Der Performator 'Es-gilt' ist ausschließlich in Zeile 0 zulässig."_w1252;
inline const std::string& NoValidPerformator =
    "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', "
    "'Sei', 'Also', 'Da' und 'Wäre' (Achte auf Groß- und Kleinschreibung. KEINE "
    "LEERZEICHEN!)."_w1252;

// ---- The checks of every line that add a fault ----

inline const std::string& BracketsUnbalanced =
    " Keine korrekte Formel: Der Ausdruck ist nicht korrekt geklammert."_w1252;
inline const std::string& NotWellFormed =
    " Keine korrekte Formel: s. Syntaxregeln für die Bildungsvorschriften korrekter "
    "Formeln."_w1252;
inline const std::string& NoValidRule =
    " Keine gültige Regel: s. Syntaxregeln für eine Liste der gültigen Regeln."_w1252;

inline std::string applicationLineMissing(int line) {
    return " Die Anwendungszeile " + numberText(line) + " existiert nicht ";
}
inline std::string applicationLineNotAvailable(int line) {
    return " Die Anwendungszeile " + numberText(line) + " ist nicht verfügbar"_w1252;
}

// freeVariables: the variables no quantifier binds, as the formula writes them.
inline std::string notClosed(std::string_view freeVariables) {
    return " Keine geschlossene formel. Ungebundene Variablen: " + std::string(freeVariables);
}

// ---- Schemas and object language ----

inline const std::string& ObjectLanguageInSchema =
    "Es darf keine prädikatenlogische Aussage in einem Beweisschema oder einem "
    "Ableitungsschema eingegeben werden."_w1252;
inline const std::string& SchemaInMaterialText =
    "Es darf kein Aussagenschema in einem materiellen Beweis oder einer materiellen "
    "Ableitung eingegeben werden."_w1252;
inline const std::string& MixedSigns =
    "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht "
    "vermischt werden."_w1252;

// ---- The statement line, line 0 ----

inline const std::string& AlsoInLineZeroOnlyIEOrZR1 =
    "der Performator 'Also' ist in Zeile 0 ausschließlich mit den Regeln IE oder ZR1 "
    "möglich"_w1252;
inline const std::string& NoValidPerformatorInLineZero =
    "Kein gültiger Performator: Gültige Peformatoren sind ausschließlich 'Es-gilt', 'Sei', "
    "'Also', 'Da', 'Wäre' und 'ZR1' (Achte auf Groß- und Kleinschreibung. KEINE "
    "LEERZEICHEN!)."_w1252;
inline const std::string& NotAFormula = "Keine korrekte Formel"_w1252;
inline std::string statementNotClosed(std::string_view freeVariables) {
    return " Keine geschlossene Formel. Ungebundene Variablen: " + std::string(freeVariables);
}
inline const std::string& NoParameterInStatement =
    "in objektsprachlichen Behauptungen sind keine Parameter zulässig"_w1252;
inline const std::string& EsGiltNeedsBeh =
    "Der Performator 'Es-gilt' erfordert zwingend die Behauptungsregel 'Beh'."_w1252;
inline const std::string& HaveFun = "viel Spaß"_w1252;
inline const std::string& MixedSignsInStatement =
    "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht "
    "vermischt werden"_w1252;

// ---- The finished proof ----

inline const std::string& Congratulation =
    "Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun in die Sammlung "
    "aufgenommen werden"_w1252;

// ---- Strict checking: what "Anz" and "ZR1" may bring in ----

inline const std::string& AnzNotInTheoremCollection =
    "Strenge Prüfung: Die Formel steht nicht in der Theoremsammlung. In einem Beweis dürfen "
    "mit 'Anz' nur Theoreme der Theoremsammlung angezogen werden."_w1252;
inline const std::string& ZR1NotFromSchemaCollection =
    "Strenge Prüfung: Die Formel ist weder ein Schema der Schemasammlung noch eine Einsetzung "
    "in eines. Mit 'ZR1' dürfen nur solche Formeln eingegeben werden."_w1252;

// ---- A task of an exercise sheet: what "Anz" and "ZR1" may bring in ----

inline const std::string& AnzNotInTask =
    "Übungsblatt: Die Formel ist weder eine Prämisse der Aufgabe noch die Aussage einer "
    "gelösten früheren Aufgabe. In einer Aufgabe dürfen mit 'Anz' nur solche Formeln "
    "angezogen werden."_w1252;
inline const std::string& ZR1NotFromTask =
    "Übungsblatt: Die Formel ist weder das Aussagenschema einer gelösten früheren Aufgabe "
    "noch eine Einsetzung in eines. In einer Aufgabe dürfen mit 'ZR1' nur solche Formeln "
    "eingegeben werden."_w1252;

// ---- The kind of text line 0 opens: its name, and the label over the formula field ----

inline const std::string& Beweis = "Beweis"_w1252;
inline const std::string& Beweisschema = "Beweisschema"_w1252;
inline const std::string& Ableitung = "Ableitung"_w1252;
inline const std::string& Ableitungsschema = "Ableitungsschema"_w1252;
inline const std::string& AussageLabel = "Aussage:"_w1252;
inline const std::string& AussagenschemaLabel = "Aussagenschema:"_w1252;

}  // namespace tessaro::proof_texts
