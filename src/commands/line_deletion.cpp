#include "commands/line_deletion.h"

#include <algorithm>

#include "commands/input_aids.h"
#include "commands/sheet_view.h"
#include "commands/tessaro_state.h"
#include "commands/typed_line.h"
#include "formula/codepage.h"
#include "proof/line_check.h"
#include "sheet/performators.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// Rows s to last take the texts and citations of the row behind them; a citation of the
// deleted line or a later one moves down by one. `available` and `message` stay with the row
// numbers. Behind the last of the 99 rows there is only an empty row.
void moveRowsUp(ProofSheet& sheet, int s, int last) {
    for (int k = s; k <= last; ++k) {
        const ProofLine empty;
        const ProofLine& from = k + 1 < MaxLines ? sheet.lines[k + 1] : empty;
        ProofLine& to = sheet.lines[k];
        to.performator = from.performator;
        to.formula = from.formula;
        to.rule = from.rule;
        for (std::size_t slot = 0; slot < to.applicationLines.size(); ++slot) {
            const int v = from.applicationLines[slot];
            to.applicationLines[slot] = v != NoLine && v >= s ? v - 1 : v;
        }
    }
}

// Lines 1 to last - 1 are checked again in order, each through the line check; the sheet stops
// before the first that fails, which keeps its text and the message why, or reaches last.
// Line 0 is not checked, but no later line has closed its section any more.
bool recheck(ProofSheet& sheet, int last) {
    ProofLine& line0 = sheet.lines[0];
    line0.available = line0.performator != performators::EsGilt;
    sheet.lineCount = 1;
    for (int row = 1; row < last; ++row) {
        const LineVerdict verdict = checkLine(sheet, sheet.lines[row], row);
        if (!verdict.admitted) {
            sheet.lines[row].available = false;
            sheet.lines[row].message = verdict.message;
            return false;
        }
        putOnSheet(sheet, row, verdict);
    }
    return true;
}

void clearRow(ProofLine& line) {
    line = ProofLine{};
    line.available = true;
}

}  // namespace

void deleteLine(TessaroState& state) {
    ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    const int s = window.selectedRow(ids::FormulaList);
    window.setText(ids::Message, u"");
    const int n = sheet.lineCount;
    if (s <= 0 || s >= n) return;  // the starting line stays; nothing selected, nothing deleted

    moveRowsUp(sheet, s, n - 1);
    const bool allPassed = recheck(sheet, n - 1);
    const int under = sheet.lineCount;
    ProofLine& row = sheet.lines[under];
    if (allPassed) {  // the row under entry: whatever it held of an earlier proof is gone
        row.available = true;
        row.message.clear();
    }

    window.setText(ids::Performator, windows1252ToUtf16(row.performator));
    window.setText(ids::Formula, windows1252ToUtf16(row.formula));
    window.setText(ids::Rule, windows1252ToUtf16(row.rule));
    tidyApplicationLines(window);
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot)
        if (row.applicationLines[slot] != NoLine)
            showApplicationLine(window, slot, row.applicationLines[slot]);
    window.setText(ids::Message, windows1252ToUtf16(row.message));
    window.show(ids::ErrorLabel, !allPassed);

    for (int k = under + 1; k <= std::min(n, MaxLines - 1); ++k) clearRow(sheet.lines[k]);
    showSheetColumns(window, sheet, under);
    window.hide(ids::CollectSchemaButton);
    window.hide(ids::CollectTheoremButton);
    // The rule field may have held this rule already and then sent no change notification;
    // the fields it closes must close all the same.
    watchRuleField(state);
    state.proofUnsaved = true;
}

}  // namespace tessaro
