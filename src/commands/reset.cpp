#include "commands/reset.h"

#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {

void resetProof(TessaroState& state) {
    ControlModel& window = state.window;
    window.hide(ids::ErrorLabel);
    window.hide(ids::CollectSchemaButton);
    window.hide(ids::CollectTheoremButton);
    window.clearList(ids::FormulaList);
    window.clearList(ids::RuleList);
    window.clearList(ids::NumberList);

    window.readAll();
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
    window.disable(ids::ApplicationLine1);
    window.disable(ids::ApplicationLine2);
    window.disable(ids::ApplicationLine3);
    window.hide(ids::PremiseSectionCaption);
    window.enable(ids::TheoremList);
    window.writeAll();

    state.sheet.clearSheet();
    state.proofUnsaved = false;
}

}  // namespace tessaro
