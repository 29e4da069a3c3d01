#include "commands/proof_kind_headings.h"

#include "formula/codepage.h"
#include "proof/completion.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {

void updateProofKindHeadings(TessaroState& state) {
    const ProofLine& line0 = state.sheet.lines[0];
    const HeadingChange change = headingChangeFor(line0);
    if (change == HeadingChange::Keep) return;
    ControlModel& window = state.window;
    if (change == HeadingChange::Schema) window.disable(ids::TheoremList);
    const ProofKindTexts texts = proofKindTexts(line0);
    window.data.heading = windows1252ToUtf16(texts.heading);
    window.data.formulaLabel = windows1252ToUtf16(texts.label);
    window.hide(ids::CombinedHeading);
    window.hide(ids::CombinedLabel);
    window.writeAll();
}

}  // namespace tessaro
