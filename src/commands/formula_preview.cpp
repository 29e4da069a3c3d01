#include "commands/formula_preview.h"

#include "commands/tessaro_state.h"
#include "formula/preview.h"
#include "window/control_ids.h"

namespace tessaro {

void updateFormulaPreview(TessaroState& state) {
    ControlModel& window = state.window;
    // Into the window's data too, so that a handler that writes the data back without reading
    // it first keeps the preview of the formula it leaves in the field.
    window.data.preview = formulaPreviewText(window.text(ids::Formula));
    window.setText(ids::Preview, window.data.preview);
}

}  // namespace tessaro
