/*
 * Puts the formula of the proof list's selected row on the clipboard through the front-end
 * requests.
 */
#include "commands/formula_copy.h"

#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {

void copyFormulaListRow(TessaroState& state) {
    const int row = state.window.selectedRow(ids::FormulaList);
    // Without a selected row (-1), or for a row past the sheet's lines, the clipboard request is
    // left untouched.
    if (row < 0 || row >= state.sheet.lineCount) return;
    state.requests.clipboardText =
        toDisplayText(state.sheet.lines[row].formula, GlyphSet::Textbook);
}

}  // namespace tessaro
