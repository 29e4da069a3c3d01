#include "commands/formula_preview.h"

#include "formula/preview.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {

void updateFormulaPreview(TessaroState& state) {
    ControlModel& window = state.window;
    // Kept in the window's data too: the change may come from a writeAll, which writes the
    // preview after the formula field.
    window.data.preview = formulaPreviewText(window.text(ids::Formula));
    window.setText(ids::Preview, window.data.preview);
}

}  // namespace tessaro
