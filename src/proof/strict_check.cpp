#include "proof/strict_check.h"

#include <algorithm>

#include "formula/schema_instance.h"
#include "proof/proof_texts.h"
#include "sheet/performators.h"

namespace tessaro {
namespace {

// Exact equality of the formula text, so an empty collection refuses every "Anz" line that is
// checked.
bool holds(std::span<const FormulaText> entries, const FormulaText& formula) {
    return std::find(entries.begin(), entries.end(), formula) != entries.end();
}

// A schema entry that is no well-formed schema (a hand-made list file) still counts for itself.
bool comesFromASchema(std::span<const FormulaText> schemas, const FormulaText& formula) {
    return std::any_of(schemas.begin(), schemas.end(), [&formula](const FormulaText& schema) {
        return schema == formula || isInstanceOfSchema(formula, schema);
    });
}

}  // namespace

const std::string* strictFault(const ProofLine& line, const ProofLine& line0,
                               const StrictCollections& collections) {
    if (collections.exerciseTask) {
        if (line.rule == "Anz" && !holds(collections.theorems, line.formula))
            return &proof_texts::AnzNotInTask;
        if (line.rule == "ZR1" && !comesFromASchema(collections.schemas, line.formula))
            return &proof_texts::ZR1NotFromTask;
        return nullptr;
    }
    if (line.rule == "Anz" && line0.performator == performators::EsGilt &&
        !holds(collections.theorems, line.formula))
        return &proof_texts::AnzNotInTheoremCollection;
    if (line.rule == "ZR1" && !comesFromASchema(collections.schemas, line.formula))
        return &proof_texts::ZR1NotFromSchemaCollection;
    return nullptr;
}

bool passesStrictCheck(const ProofSheet& sheet, const StrictCollections& collections) {
    // Clamping keeps the loop inside the lines array; a count of 0 or below checks nothing and
    // passes.
    const int count = std::clamp(sheet.lineCount, 0, MaxLines);
    for (int i = 0; i < count; ++i)
        if (strictFault(sheet.lines[i], sheet.lines[0], collections)) return false;
    return true;
}

}  // namespace tessaro
