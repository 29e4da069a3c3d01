// Every German text of the rule checker in one table: why a rule refuses a line, and the
// notice of a line rewritten as a discharging rule, as Windows-1252 bytes.
//
// The texts are kept verbatim on purpose, slips, blanks and capitals included: students know
// them as they stand, and the tests compare them byte for byte. Do not "correct" them; a
// changed byte is a changed message. The slips: no blank between the line number and "steht"
// (W), "Subjuntionen" (AB), "der als letzter verfügbaren Annahme" (NE), "Anwendunszeile" (PE),
// "Ersatzannahm" (PB); SE says "in der Anwendungszeile" where NE says "in Anwendungszeile"; PB
// starts "In Anwendungszeile ... steht keine Annahme" with a capital, as BE starts "In beiden".
#pragma once

#include <string>
#include <string_view>

#include "formula/notation.h"
#include "text/windows1252_literal.h"

namespace tessaro::rule_texts {

// ---- Shared by several rules ----

inline const std::string& NonSequitur = "non sequitur"_w1252;  // BB, BE, IE

// SE and PB.
inline std::string notTheLastGained(int line) {
    return "die Formel in Anwendungszeile " + numberText(line) + " ist nicht die zuletzt gewonnene";
}

// UE and PE.
inline const std::string& ReplacedTermNotAParameter = "der ersetzte Term ist kein Parameter"_w1252;

// ---- The rules of the connectives ----

inline std::string notTheConcludedFormula(int line) {  // W
    return "in Anwendungszeile " + numberText(line) + "steht nicht die gefolgerte Formel.";
}

inline const std::string& AEMustConcludeAdjunction =
    "mit AE muss eine Adjunktion gefolgert werden"_w1252;
inline std::string noAdjunctIn(int line) {
    return "keines der Adjunkte entspricht der Formel in Anwendungszeile " + numberText(line);
}

inline const std::string& NeedAdjunctionAndTwoSubjunctions =
    "die Anwendungszeilen müssen eine Adjunktion und 2 Subjunktionen enthalten"_w1252;
inline const std::string& ConclusionNotTheConsequents =
    "die Folgerung entspricht nicht den Sukzedentia der Subjunktionen oder "
    "die Sukzedentia sind nicht identisch"_w1252;
inline const std::string& AdjunctsNotTheAntecedents =
    "die Adjunkte entsprechen nicht den Antezedentia der beiden Subjuntionen"_w1252;
inline std::string antecedentIsNoAdjunct(int line) {
    return "das Antezedens in Anwendungszeile " + numberText(line) +
           " entspricht keinem der beiden Adjunkte";
}

inline const std::string& KEMustConcludeConjunction =
    "mit KE muss eine Konjunktion gefolgert werden"_w1252;
inline const std::string& FirstConjunctNotCited =
    "das erste Konjunkt entspricht keiner der Formeln in den Anwendungszeilen"_w1252;
inline const std::string& SecondConjunctNotCited =
    "das zweite Konjunkt entspricht keiner der Formeln in den Anwendungszeilen"_w1252;
inline std::string noConjunctIn(int line) {
    return "in Anwendungszeile " + numberText(line) +
           " steht keines der beiden Konjunkte der Folgerung";
}

inline const std::string& KBOnlyOnConjunction = "KB ist nur auf eine Konjunktion anwendbar"_w1252;
inline std::string conclusionIsNoConjunctOf(int line) {
    return "die Folgerung entspricht keinem der Konjunkte in Anwendungszeile " + numberText(line);
}

inline const std::string& SBOnlyOnSubjunction = "SB ist nur auf eine Subjunktion anwendbar"_w1252;
inline std::string conclusionNotTheConsequentIn(int line) {
    return "die gefolgerte Aussage entspricht nicht dem Sukzedens in Anwendungszeile " +
           numberText(line);
}
inline std::string antecedentNotIn(int line) {
    return "in Anwendungszeile " + numberText(line) + " steht nicht das Antezedens der Subjunktion";
}

inline const std::string& BBOnlyOnBisubjunction =
    "BB ist nur auf eine Bisubjunktion anwendbar"_w1252;

inline const std::string& NoBisubjunctionConcluded = "keine Bisubjunktion gefolgert"_w1252;
inline const std::string& BothMustBeSubjunctions =
    "In beiden Anwendungszeilen müssen Subjunktionen stehen"_w1252;

inline const std::string& NBOnlyOnDoubleNegation =
    "NB ist nur auf eine doppelte Negation anwendbar"_w1252;
inline std::string conclusionNotTheDoublyNegatedIn(int line) {
    return "die Folgerung entspricht nicht der doppelt negierten Formel in Zeile " +
           numberText(line);
}

// ---- The discharging rules SE and NE ----

inline const std::string& ConclusionNotASubjunction =
    "die gefolgerte Aussage ist keine Subjunktion"_w1252;
inline std::string antecedentNotTheFormulaIn(int line) {
    return "das Antezedens der gefolgerten Aussage entspricht nicht der Formel in "
           "Anwendungszeile " +
           numberText(line);
}
inline std::string consequentNotTheFormulaIn(int line) {
    return "das Sukzedens der gefolgerten Aussage entspricht nicht der Formel in "
           "Anwendungszeile " +
           numberText(line);
}
inline std::string theLineNotTheLastAvailableAssumption(int line) {  // SE
    return "in der Anwendungszeile " + numberText(line) +
           " steht nicht die als letzte verfügbare Annahme"_w1252;
}

inline const std::string& NEOnlyNegationOfLastAssumption =
    "mit NE kann nur die Negation der als letzter verfügbaren Annahme gefolgert werden"_w1252;
inline std::string noContradictionPartnerFor(int line) {
    return "in dem ausgewählten Prämissenabschnitt steht kein passendes "
           "Widerspruchsglied zu der Formel in Zeile "_w1252 +
           numberText(line);
}
inline std::string notTheLastAvailableAssumption(int line) {  // NE
    return "in Anwendungszeile " + numberText(line) +
           " steht nicht die als letzte verfügbare Annahme"_w1252;
}

// A correct line rewritten as a discharging rule: the rule entered, then the rule applied.
inline std::string possibleButApplied(std::string_view entered, std::string_view applied) {
    return std::string(entered) + " ist möglich. Es wurde jedoch "_w1252 + std::string(applied) +
           " ausgeführt"_w1252;
}

// ---- The quantifier rules ----

inline const std::string& UBOnlyOnUniversal =
    "UB ist nur auf universalquantifizierte Formeln anwendbar"_w1252;
inline const std::string& NotAPermittedSubstitution =
    "die gefolgerte Aussage ist kein zulässiges Substitutionsergebnis"_w1252;

inline const std::string& ConclusionNotUniversal =
    "die gefolgerte Aussage ist keine Universalquantifikation"_w1252;
inline std::string universalDoesNotMatch(int line) {
    return "die universalquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
           "Anwendungszeile "_w1252 +
           numberText(line) + " überein"_w1252;
}
inline const std::string& ParameterInConclusion = "der Parameter ist Teilterm der Folgerung"_w1252;
inline const std::string& ParameterInAvailableAssumption =
    "der Parameter ist Teilterm in einer noch verfügbaren Annahme"_w1252;

inline const std::string& PEOnlyParticular =
    "mit PE können nur Partikularquantifikationen gefolgert werden"_w1252;
inline std::string particularDoesNotMatch(int line) {
    return "die partikularquantifizierte Formel der Folgerung stimmt nicht mit der Formel in "
           "Anwendunszeile "_w1252 +
           numberText(line) + " überein"_w1252;
}

inline std::string noParticularIn(int line) {
    return "in Anwendungszeile " + numberText(line) + " steht keine Partikularquantifikation";
}
inline const std::string& ConclusionNotTheLastGained =
    "die gefolgerte Aussage entspricht nicht der zuletzt gewonnenen Formel"_w1252;
inline std::string replacementNotRightAfter(int line) {
    return "die Ersatzannahme muss unmittelbar nach der Partikularquantifikation in "
           "Anwendungszeile " +
           numberText(line) + " stehen";
}
inline std::string noSuitableReplacementIn(int line) {
    return "in Anwendungszeile " + numberText(line) + " steht keine geeignete Ersatzannahme";
}
inline std::string noAssumptionIn(int line) {
    return "In Anwendungszeile " + numberText(line) + " steht keine Annahme";
}
inline std::string replacementNotTheLastAvailableAssumption(int line) {
    return "die Ersatzannahm in Anwendungszeile " + numberText(line) +
           " ist nicht die als letzte verfügbare Annahme"_w1252;
}
inline const std::string& ParameterInConcludedStatement =
    "der Parameter ist Teilterm der gefolgerten Aussage"_w1252;
inline const std::string& ParameterBeforeReplacement =
    "der Parameter ist Teilterm in einer Zeile vor der Ersatzannahme"_w1252;

// ---- The identity rules ----

inline std::string noIdentityIn(int first, int second) {
    return "weder in Anwendungszeile " + numberText(first) + " noch in Anwendungszeile " +
           numberText(second) + " steht eine Identitätsaussage"_w1252;
}
inline const std::string& SubstitutionFaulty = "die Substitution ist fehlerhaft"_w1252;

// ---- The names of the rules ----

// The German name of a rule, as the messages and the course call it, for the rule field's
// completion; empty for a text that is no rule. ZR1 has no name in the messages: the course
// reads it "Zusatzregel 1".
inline const std::string& ruleName(std::string_view code) {
    struct Named {
        std::string_view code;
        const std::string& name;
    };
    static const Named Names[] = {
        {"SE", "Subjunktoreinführung"_w1252},
        {"SB", "Subjunktorbeseitigung"_w1252},
        {"KE", "Konjunktoreinführung"_w1252},
        {"KB", "Konjunktorbeseitigung"_w1252},
        {"BE", "Bisubjunktoreinführung"_w1252},
        {"BB", "Bisubjunktorbeseitigung"_w1252},
        {"AE", "Adjunktoreinführung"_w1252},
        {"AB", "Adjunktorbeseitigung"_w1252},
        {"NE", "Negatoreinführung"_w1252},
        {"NB", "Negatorbeseitigung"_w1252},
        {"UE", "Universalquantoreinführung"_w1252},
        {"UB", "Universalquantorbeseitigung"_w1252},
        {"PE", "Partikularquantoreinführung"_w1252},
        {"PB", "Partikularquantorbeseitigung"_w1252},
        {"IE", "Identitätseinführung"_w1252},
        {"IB", "Identitätsbeseitigung"_w1252},
        {"W", "Wiederholungsregel"_w1252},
        {"ZR1", "Zusatzregel 1"_w1252},
        {"AR", "Annahmeregel"_w1252},
        {"Anz", "Anziehungsregel"_w1252},
        {"Beh", "Behauptungsregel"_w1252},
    };
    static const std::string None;
    for (const Named& named : Names)
        if (named.code == code) return named.name;
    return None;
}

}  // namespace tessaro::rule_texts
