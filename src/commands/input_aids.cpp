#include "commands/input_aids.h"

#include <array>
#include <string_view>

#include "formula/codepage.h"
#include "window/control_ids.h"
#include "commands/tessaro_state.h"

namespace tessaro {
namespace {

struct RuleFields {
    std::string_view rule;
    int fields;           // the first this many application-line fields are open
    bool premiseSection;  // the first two fields give the first and last line of a section
};

// Every rule not listed here (IE, AR, Anz, Beh, ZR1, and any other text) cites no line.
constexpr RuleFields RuleFieldTable[] = {
    {"AB", 3, false}, {"PB", 3, true},  {"NE", 2, true},  {"SE", 2, true},
    {"KE", 2, false}, {"SB", 2, false}, {"BE", 2, false}, {"BB", 2, false},
    {"IB", 2, false}, {"KB", 1, false}, {"AE", 1, false}, {"NB", 1, false},
    {"W", 1, false},  {"UB", 1, false}, {"UE", 1, false}, {"PE", 1, false},
};

constexpr std::array<int, 3> ApplicationLineFields = {ids::ApplicationLine1, ids::ApplicationLine2,
                                                      ids::ApplicationLine3};

RuleFields fieldsOf(const std::string& rule) {
    for (const RuleFields& entry : RuleFieldTable)
        if (entry.rule == rule) return entry;
    return {"", 0, false};
}

}  // namespace

void watchRuleField(TessaroState& state) {
    ControlModel& window = state.window;
    const RuleFields use = fieldsOf(utf16ToWindows1252(window.text(ids::Rule)));
    window.show(ids::PremiseSectionCaption, use.premiseSection);
    ProofSheet& sheet = state.sheet;
    const bool rowUnderEntry = sheet.lineCount < MaxLines;  // a full sheet has none
    for (int slot = 0; slot < static_cast<int>(ApplicationLineFields.size()); ++slot) {
        window.enable(ApplicationLineFields[slot], slot < use.fields);
        if (slot >= use.fields && rowUnderEntry)
            sheet.lines[sheet.lineCount].applicationLines[slot] = NoLine;
    }
}

void appendLineFormula(TessaroState& state) {
    ControlModel& window = state.window;
    const FormulaText formula = toInternalText(window.selectedRowText(ids::FormulaList));
    window.setText(ids::Formula, window.text(ids::Formula) + windows1252ToUtf16(formula));
}

void focusPerformatorField(TessaroState& state) {
    state.window.setFocus(ids::Performator, true);
}

}  // namespace tessaro
