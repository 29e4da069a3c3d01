#include "commands/reset.h"

#include "commands/tessaro_state.h"
#include "commands/window_data.h"
#include "window/control_ids.h"

namespace tessaro {

void resetProof(TessaroState& state) {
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
    // The kind headings share their place with the combined captions, which take over again.
    window.data.heading.clear();
    window.data.formulaLabel.clear();
    window.setText(ids::Message, u"");
    window.show(ids::CombinedHeading);
    window.show(ids::CombinedLabel);
    for (int field : ids::ApplicationLines) window.disable(field);
    window.hide(ids::PremiseSectionCaption);
    window.enable(ids::TheoremList);
    writeWindowData(window);

    state.sheet.clearSheet();
    state.proofUnsaved = false;
}

}  // namespace tessaro
