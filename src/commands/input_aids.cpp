#include "commands/input_aids.h"

#include "commands/display_glyphs.h"
#include "commands/tessaro_state.h"
#include "rules/rule_table.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {

// Every text that is no rule, and every rule that cites no line (IE, AR, Anz, Beh, ZR1), opens
// no application-line field.
void watchRuleField(TessaroState& state) {
    ControlModel& window = state.window;
    const Rule* rule = findRule(utf16ToWindows1252(window.text(ids::Rule)));
    const int open = rule != nullptr ? rule->citedFields : 0;
    window.show(ids::PremiseSectionCaption, rule != nullptr && rule->premiseSection);
    for (int slot = 0; slot < static_cast<int>(ids::ApplicationLines.size()); ++slot)
        window.enable(ids::ApplicationLines[slot], slot < open);
}

void appendLineFormula(TessaroState& state) {
    ControlModel& window = state.window;
    const FormulaText formula = formulaFromShown(window, window.selectedRowText(ids::FormulaList));
    window.setText(ids::Formula, window.text(ids::Formula) + windows1252ToUtf16(formula));
}

void focusPerformatorField(TessaroState& state) { state.window.setFocus(ids::Performator, true); }

}  // namespace tessaro
