// What line 0 needs beyond the checks of every line.
#pragma once

#include <optional>

#include "proof/proof_kind.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

struct StatementOutcome {
    bool statementAdmitted = false;  // an "Es-gilt" statement passed: "viel Spaß", unavailable
    std::optional<ProofKind> kind;   // the kind line 0 names, once it got that far
};

// Line 0 must be closed and well formed, a statement may hold no parameter and must use
// "Beh"; a line 0 that gets that far names the kind of the text even if it is then refused for
// mixed signs or a wrong identity. Runs after the checks of every line, on their result.
StatementOutcome treatStatementLine(ProofLine& line0);

}  // namespace tessaro
