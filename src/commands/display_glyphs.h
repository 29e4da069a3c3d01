// Which glyphs the window shows formulas in: the classic set, or with "Lehrbuchzeichen" (check
// box 1051) the textbook set. Every formula the commands put into a list, a preview or a
// prompt goes through shownFormula, and every shown formula they read back through
// formulaFromShown, so that both follow the setting and nothing else needs to know it. Files
// and the internal notation never change with it.
#pragma once

#include "formula/notation.h"
#include "window/control_model.h"

namespace tessaro {

struct TessaroState;

GlyphSet shownGlyphs(const ControlModel& window);  // as check box 1051 stands
DisplayText shownFormula(const ControlModel& window, const FormulaText& formula);
FormulaText formulaFromShown(const ControlModel& window, const DisplayText& shown);

// Every formula the window shows, shown again in the glyphs of the setting: the formula
// column, the preview line, the two collections, the level list and the prompt of a running
// instantiation. Selections stay as they are.
void showFormulasAgain(TessaroState& state);

// The check box "Lehrbuchzeichen": the window follows at once, and the setting is remembered
// like the other settings.
void toggleTextbookGlyphs(TessaroState& state);

}  // namespace tessaro
