#include "commands/proof_kind_headings.h"

#include <string>

#include "commands/tessaro_state.h"
#include "commands/window_data.h"
#include "formula/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

void showProofKind(TessaroState& state, ProofKind kind) {
    ControlModel& window = state.window;
    if (isSchemaKind(kind)) window.disable(ids::TheoremList);
    window.data.heading = windows1252ToUtf16(std::string(proofKindName(kind)) + ":");
    window.data.formulaLabel = windows1252ToUtf16(proofKindLabel(kind));
    window.hide(ids::CombinedHeading);
    window.hide(ids::CombinedLabel);
    writeWindowData(window);
}

}  // namespace tessaro
