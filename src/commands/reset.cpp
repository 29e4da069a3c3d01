#include "commands/reset.h"

#include "commands/instantiation.h"
#include "commands/proof_kind_headings.h"
#include "commands/tessaro_state.h"
#include "commands/window_data.h"
#include "window/control_ids.h"

namespace tessaro {

void resetProof(TessaroState& state) {
    // Its working formula is about to go; finishing it would prepare an empty line.
    closeInstantiation(state);
    ControlModel& window = state.window;
    window.hide(ids::ErrorLabel);
    window.hide(ids::CollectSchemaButton);
    window.hide(ids::CollectTheoremButton);
    window.clearList(ids::FormulaList);
    window.clearList(ids::RuleList);
    window.clearList(ids::NumberList);

    readWindowData(window);
    window.data.comment.clear();
    window.data.performator.clear();
    window.data.formula.clear();
    window.data.rule.clear();
    window.data.preview.clear();
    window.setText(ids::Message, u"");
    for (int field : ids::ApplicationLines) window.disable(field);
    window.hide(ids::PremiseSectionCaption);
    writeWindowData(window);
    showNoProofKind(state);

    state.sheet.clearSheet();
    state.proofUnsaved = false;
}

}  // namespace tessaro
