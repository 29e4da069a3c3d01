// The window names the kind of text line 0 opens: proof or derivation, material or schema.
#pragma once

#include "proof/proof_kind.h"

namespace tessaro {

struct TessaroState;

// Sets heading 1031 and label 1034 for the kind and hides the combined captions 1032 and 1033;
// a schema also closes the theorem list 1024.
void showProofKind(TessaroState& state, ProofKind kind);

// Before line 0 names a kind: the combined captions 1032 and 1033 take over again and the
// theorem list 1024 opens.
void showNoProofKind(TessaroState& state);

}  // namespace tessaro
