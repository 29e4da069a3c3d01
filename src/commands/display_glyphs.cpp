#include "commands/display_glyphs.h"

#include "collections/collection_texts.h"
#include "commands/collect.h"
#include "commands/formula_preview.h"
#include "commands/game_mode.h"
#include "commands/settings.h"
#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// A list filled again keeps its chosen row; choosing it again runs no handler.
template <typename Fill>
void fillAgain(TessaroState& state, int list, Fill fill) {
    const int selected = state.window.selectedRow(list);
    fill();
    state.window.selectRow(list, selected);
}

}  // namespace

GlyphSet shownGlyphs(const ControlModel& window) {
    return window.isChecked(ids::TextbookGlyphs) ? GlyphSet::Textbook : GlyphSet::Classic;
}

DisplayText shownFormula(const ControlModel& window, const FormulaText& formula) {
    return toDisplayText(formula, shownGlyphs(window));
}

FormulaText formulaFromShown(const ControlModel& window, const DisplayText& shown) {
    return toInternalText(shown, shownGlyphs(window));
}

void showFormulasAgain(TessaroState& state) {
    ControlModel& window = state.window;
    // The formula column shows as many lines as it did: after "Ableitung laden" or a deletion
    // that is what the sheet holds, and the number and rule columns stay beside it.
    fillAgain(state, ids::FormulaList, [&] {
        const std::size_t shown = window.rows(ids::FormulaList).size();
        window.clearList(ids::FormulaList);
        for (std::size_t i = 0; i < shown && i < state.sheet.lines.size(); ++i)
            window.appendRow(ids::FormulaList, shownFormula(window, state.sheet.lines[i].formula));
    });
    fillAgain(state, ids::SchemaList,
              [&] { fillAgain(state, ids::TheoremList, [&] { showCollections(state); }); });
    fillAgain(state, ids::LevelList, [&] { initLevelList(state); });
    updateFormulaPreview(state);
    if (state.instantiation.running())
        window.setText(ids::SchemaCaption, collection_texts::askConcreteFormulaIn(
                                               shownFormula(window, state.instantiation.schema)));
}

void toggleTextbookGlyphs(TessaroState& state) {
    showFormulasAgain(state);
    rememberSettings(state);
}

}  // namespace tessaro
