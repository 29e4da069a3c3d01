/*
 * Fills the entry fields with a line without checking it; the check runs only when Enter is
 * pressed.
 */
#include "commands/ready_line.h"

#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

void prepareLine(TessaroState& state, std::u16string_view performator, const FormulaText& formula,
                 std::u16string_view rule) {
    ControlModel& window = state.window;
    window.setText(ids::Formula, windows1252ToUtf16(formula));
    // The preview is derived from the same formula text, in the window's current glyphs.
    window.setText(ids::Preview, shownFormula(window, formula));
    window.setText(ids::Performator, performator);
    window.setText(ids::Rule, rule);
    window.setFocus(ids::EnterButton);
}

}  // namespace tessaro
