#include "commands/reset.h"

#include "commands/derivation_commands.h"
#include "commands/exercise_work.h"
#include "commands/instantiation.h"
#include "commands/proof_kind_headings.h"
#include "commands/tessaro_state.h"
#include "commands/typed_line.h"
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

    for (int id : {ids::Comment, ids::Performator, ids::Formula, ids::Rule, ids::Preview})
        window.setText(id, u"");
    tidyApplicationLines(window);
    window.setText(ids::Message, u"");
    for (int field : ids::ApplicationLines) window.disable(field);
    window.hide(ids::PremiseSectionCaption);
    showNoProofKind(state);

    if (state.sheet.lineCount > 0) noteSheetChanged(state, 0);
    state.sheet.clearSheet();
    state.proofUnsaved = false;
    // A task of an exercise sheet starts again from its starting lines.
    if (const ExerciseTask* task = shownTask(state)) showRows(state, taskStartingLines(*task));
}

}  // namespace tessaro
