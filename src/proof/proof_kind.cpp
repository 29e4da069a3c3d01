#include "proof/proof_kind.h"

#include "formula/kinds.h"
#include "proof/proof_texts.h"
#include "sheet/performators.h"

namespace tessaro {

std::optional<ProofKind> proofKindOf(const ProofLine& line0) {
    const bool proof = line0.performator == performators::EsGilt;
    if (isPropositionalSchema(line0.formula))
        return proof ? ProofKind::Beweisschema : ProofKind::Ableitungsschema;
    // A non-schema formula with a parameter gives no kind, so the caller keeps the kind it had.
    if (containsParameter(line0.formula)) return std::nullopt;
    return proof ? ProofKind::Beweis : ProofKind::Ableitung;
}

bool isSchemaKind(ProofKind kind) {
    return kind == ProofKind::Beweisschema || kind == ProofKind::Ableitungsschema;
}

std::string_view proofKindName(ProofKind kind) {
    switch (kind) {
        case ProofKind::Beweis: return proof_texts::Beweis;
        case ProofKind::Beweisschema: return proof_texts::Beweisschema;
        case ProofKind::Ableitung: return proof_texts::Ableitung;
        case ProofKind::Ableitungsschema: return proof_texts::Ableitungsschema;
    }
    // Reached only for a value outside the four enumerators.
    return proof_texts::Beweis;
}

std::string_view proofKindLabel(ProofKind kind) {
    return isSchemaKind(kind) ? proof_texts::AussagenschemaLabel : proof_texts::AussageLabel;
}

}  // namespace tessaro
