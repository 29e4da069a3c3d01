// What kind of text line 0 opens: a proof or a derivation, about sentences or about schemas.
#pragma once

#include <optional>
#include <string_view>

#include "sheet/proof_sheet.h"

namespace tessaro {

enum class ProofKind { Beweis, Beweisschema, Ableitung, Ableitungsschema };

// A schema decides by itself; object language only without a parameter: a formula about a
// parameter does not say whether it is meant as a sentence, and the kind stays as it was.
std::optional<ProofKind> proofKindOf(const ProofLine& line0);

bool isSchemaKind(ProofKind kind);
std::string_view proofKindName(ProofKind kind);   // "Beweis", "Beweisschema", ...
std::string_view proofKindLabel(ProofKind kind);  // over the formula field: "Aussage:" or
                                                  // "Aussagenschema:"

}  // namespace tessaro
