#include "commands/line_deletion.h"

#include <bitset>

#include "commands/exercise_work.h"
#include "commands/input_aids.h"
#include "commands/sheet_view.h"
#include "commands/strict_checking.h"
#include "commands/tessaro_state.h"
#include "commands/typed_line.h"
#include "proof/replay.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

void deleteLine(TessaroState& state) {
    ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    const int s = window.selectedRow(ids::FormulaList);
    window.setText(ids::Message, u"");
    const int n = sheet.lineCount;
    // Line 0, or a task's starting lines, stay; nothing selected, nothing deleted.
    if (s < fixedRows(state) || s >= n) return;

    const std::bitset<MaxLines> marksBefore = availabilityOf(sheet);
    RowDeletion deletion = deleteRow(sheet, s, strictCollections(state));
    sheet = std::move(deletion.sheet);
    noteSheetChanged(state, 1);  // lines 1 on were checked again
    const bool allPassed = !deletion.refusal;
    const int under = sheet.lineCount;
    const ProofLine& row = sheet.lines[under];

    window.setText(ids::Performator, windows1252ToUtf16(row.performator));
    window.setText(ids::Formula, windows1252ToUtf16(row.formula));
    window.setText(ids::Rule, windows1252ToUtf16(row.rule));
    tidyApplicationLines(window);
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot)
        if (row.applicationLines[slot] != NoLine)
            showApplicationLine(window, slot, row.applicationLines[slot]);
    window.setText(ids::Message, windows1252ToUtf16(row.message));
    window.show(ids::ErrorLabel, !allPassed);

    // The rows above stay, but a section the deleted line closed is open again above it.
    showSheetColumnsFrom(window, sheet, under, s, marksBefore, false);
    window.hide(ids::CollectSchemaButton);
    window.hide(ids::CollectTheoremButton);
    // The rule field may have held this rule already and then sent no change notification;
    // the fields it closes must close all the same.
    watchRuleField(state);
    state.proofUnsaved = true;
}

}  // namespace tessaro
