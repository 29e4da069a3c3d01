#include "commands/entry_placeholders.h"

#include <string>
#include <string_view>

#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {

void showEntryPlaceholders(TessaroState& state) {
    ControlModel& window = state.window;
    if (state.sheet.lineCount == 0) {
        // The example in both notations: as it is typed, and as the window shows it.
        const FormulaText example = "(AsA)";
        constexpr std::u16string_view Lead = u"z. B. (AsA) oder ";
        const std::u16string shown = shownFormula(window, example);
        window.setPlaceholder(ids::Performator, u"Es-gilt");
        // Put together only when it changes: settling runs after every keystroke.
        const std::u16string& before = window.control(ids::Formula).placeholder;
        if (before.size() != Lead.size() + shown.size() || !before.starts_with(Lead) ||
            !before.ends_with(shown))
            window.setPlaceholder(ids::Formula, std::u16string(Lead) + shown);
        window.setPlaceholder(ids::Rule, u"Beh");
    } else {
        window.setPlaceholder(ids::Performator, u"Sei / Also / Wäre / Da");
        window.setPlaceholder(ids::Formula, u"");
        window.setPlaceholder(ids::Rule, u"z. B. KE");
    }
}

}  // namespace tessaro
