#include "commands/entry_placeholders.h"

#include <string>

#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {

void showEntryPlaceholders(TessaroState& state) {
    ControlModel& window = state.window;
    if (state.sheet.lineCount == 0) {
        // The example in both notations: as it is typed, and as the window shows it.
        const FormulaText example = "(AsA)";
        window.setPlaceholder(ids::Performator, u"Es-gilt");
        window.setPlaceholder(ids::Formula, u"z. B. (AsA) oder " + shownFormula(window, example));
        window.setPlaceholder(ids::Rule, u"Beh");
    } else {
        window.setPlaceholder(ids::Performator, u"Sei / Also / Wäre / Da");
        window.setPlaceholder(ids::Formula, u"");
        window.setPlaceholder(ids::Rule, u"z. B. KE");
    }
}

}  // namespace tessaro
