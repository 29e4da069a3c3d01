#include "commands/formula_preview.h"

#include <string>

#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "formula/glyph_input.h"
#include "formula/preview.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The field's text with its glyphs as letters, written back only when that changes it (the
// window then keeps the caret where it was: the text keeps its length). Into the window's data
// too, so that a handler that writes the data back without reading it first does not put the
// glyphs back.
std::u16string glyphsAsLetters(ControlModel& window, int field, std::u16string& dataField) {
    std::u16string letters = withGlyphsAsLetters(window.text(field));
    if (letters != window.text(field)) {
        window.setText(field, letters);
        dataField = letters;
    }
    return letters;
}

}  // namespace

void updateFormulaPreview(TessaroState& state) {
    ControlModel& window = state.window;
    const std::u16string formula = glyphsAsLetters(window, ids::Formula, window.data.formula);
    // Into the window's data too, so that a handler that writes the data back without reading
    // it first keeps the preview of the formula it leaves in the field.
    window.data.preview = formulaPreviewText(formula, shownGlyphs(window));
    window.setText(ids::Preview, window.data.preview);
}

void watchConcreteFormulaField(TessaroState& state) {
    ControlModel& window = state.window;
    glyphsAsLetters(window, ids::ConcreteFormula, window.data.concreteFormula);
}

}  // namespace tessaro
