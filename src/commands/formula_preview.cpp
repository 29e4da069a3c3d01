#include "commands/formula_preview.h"

#include <algorithm>
#include <string>

#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "formula/glyph_input.h"
#include "formula/preview.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The field's text with its glyphs as letters, written back only when that changes it (the
// window then keeps the caret where it was: the text keeps its length). A text without glyphs,
// as typing mostly gives, is not copied.
const std::u16string& glyphsAsLetters(ControlModel& window, int field) {
    const std::u16string& text = window.text(field);
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return letterForGlyph(c) != c; }))
        window.setText(field, withGlyphsAsLetters(text));
    return window.text(field);
}

}  // namespace

void updateFormulaPreview(TessaroState& state) {
    ControlModel& window = state.window;
    const std::u16string& formula = glyphsAsLetters(window, ids::Formula);
    window.setText(ids::Preview, formulaPreviewText(formula, shownGlyphs(window)));
}

void watchConcreteFormulaField(TessaroState& state) {
    glyphsAsLetters(state.window, ids::ConcreteFormula);
}

}  // namespace tessaro
