/*
 * Admits or refuses one proof line. It runs a fixed sequence of checks: performator against rule,
 * formula syntax, rule name, schema against object language, cited lines, mixed signs and
 * closedness, then the rule itself and the strict collections. Each check records its fault on the
 * line. The later steps run only while line.available still holds.
 */
#include "proof/admission.h"

#include <string>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "proof/proof_texts.h"
#include "rules/rule_checker.h"
#include "rules/rule_table.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

bool isInferenceRule(const std::string& code) {
    const Rule* rule = findRule(code);
    // An unknown code counts as no inference rule, and so does a known one whose followsAlso flag
    // is unset.
    return rule != nullptr && rule->followsAlso;
}

void checkPerformatorAndRule(ProofLine& line, int n) {
    // Every check starts from an available line, so this has to come first in checkAdmission.
    line.available = true;
    const std::string& p = line.performator;
    if (p == performators::Sei || p == performators::Waere) {
        if (line.rule != "AR") refuseLine(line, proof_texts::SeiAndWaereNeedAR);
    } else if (p == performators::Also) {
        if (!isInferenceRule(line.rule)) refuseLine(line, proof_texts::AlsoNeedsAnInferenceRule);
    } else if (p == performators::Da) {
        if (line.rule != "Anz") refuseLine(line, proof_texts::DaNeedsAnz);
    } else if (p == performators::EsGilt) {
        if (n != 0) refuseLine(line, proof_texts::EsGiltOnlyInLineZero);
    } else {
        refuseLine(line, proof_texts::NoValidPerformator);
    }
}

void checkFormulaSyntax(ProofLine& line) {
    // Balance is tested first, so an unbalanced formula gets only that fault and never an added
    // NotWellFormed fault.
    if (!bracketsBalanced(line.formula))
        addFault(line, proof_texts::BracketsUnbalanced);
    else if (!isEnterableFormula(line.formula))
        addFault(line, proof_texts::NotWellFormed);
}

void checkRuleName(ProofLine& line) {
    if (findRule(line.rule) == nullptr) addFault(line, proof_texts::NoValidRule);
}

void checkSchemaAgainstObjectLanguage(const LineUnderCheck& check, ProofLine& line) {
    // Row 0 holds the statement; the line has to match its kind, schema or object language.
    const bool statementIsSchema = isPropositionalSchema(check.lineAt(0).formula);
    const bool lineIsSchema = isPropositionalSchema(line.formula);
    if (statementIsSchema && !lineIsSchema) refuseLine(line, proof_texts::ObjectLanguageInSchema);
    if (line.available && !statementIsSchema && lineIsSchema)
        refuseLine(line, proof_texts::SchemaInMaterialText);
}

// A negative number names no line either; it is never used as an index.
void checkApplicationLines(const LineUnderCheck& check, ProofLine& line, int n) {
    for (int cited : line.applicationLines) {
        if (cited == NoLine) continue;
        // Only earlier rows may be cited: from row 3 the rows 0, 1 and 2 qualify, and 3 or above
        // does not.
        if (cited >= n || cited < 0)
            addFault(line, proof_texts::applicationLineMissing(cited));
        else if (!check.isAvailable(cited))
            addFault(line, proof_texts::applicationLineNotAvailable(cited));
    }
}

void checkMixedSigns(ProofLine& line) {
    // Mixed means sentence letters A to D together with signs outside a propositional schema.
    if (!isPropositionalSchema(line.formula) && !hasNoSentenceLetter(line.formula))
        refuseLine(line, proof_texts::MixedSigns);
}

void checkClosedness(ProofLine& line) {
    // The fault names every free occurrence in order, repeats included.
    const FormulaText free = freeVariables(line.formula);
    if (!free.empty()) addFault(line, proof_texts::notClosed(free));
}

}  // namespace

void checkAdmission(LineUnderCheck& check, const std::optional<StrictCollections>& strict) {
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
    // Row 0 has no rule to check against earlier lines.
    if (n != 0) checkRule(check);
    if (!line.available || !strict) return;
    if (const std::string* fault = strictFault(line, check.lineAt(0), *strict))
        refuseLine(line, *fault);
}

bool isEnterableFormula(const FormulaText& f) {
    // Whitespace is refused before the well-formedness analysis runs.
    return f.find_first_of(" \t\r\n") == FormulaText::npos && isWellFormedFormula(f);
}

bool checkFirstLine(ProofLine& line) {
    const std::string& p = line.performator;
    // In row 0 the performator Also goes only with IE or ZR1; every other rule is refused.
    if (p == performators::Also && line.rule != "IE" && line.rule != "ZR1") {
        refuseLine(line, proof_texts::AlsoInLineZeroOnlyIEOrZR1);
        return false;
    }
    using namespace performators;
    if (p == EsGilt || p == Sei || p == Waere || p == Da || p == Also) return true;
    refuseLine(line, proof_texts::NoValidPerformatorInLineZero);
    return false;
}

}  // namespace tessaro
