#include "commands/line_entry.h"

#include <bitset>
#include <cassert>

#include "commands/command_texts.h"
#include "commands/proof_kind_headings.h"
#include "commands/sheet_view.h"
#include "commands/strict_checking.h"
#include "commands/tessaro_state.h"
#include "commands/typed_line.h"
#include "formula/kinds.h"
#include "proof/line_check.h"
#include "rules/success_comments.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// An Enter that is refused before the sheet is touched: only the message and "FEHLER:" change.
void refuseEnter(ControlModel& window, std::u16string_view text) {
    window.setText(ids::Message, text);
    window.show(ids::ErrorLabel);
}

// The comment a correct line earns in game mode; a rule without comment leaves the last one.
void showSuccessComment(TessaroState& state, const std::string& rule) {
    const std::string* comment = takeSuccessComment(state.commentCounters, rule);
    if (!comment) return;
    state.window.setText(ids::Comment, windows1252ToUtf16(*comment));
}

void admit(TessaroState& state, int n, const LineVerdict& verdict) {
    ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    const std::bitset<MaxLines> marksBefore = availabilityOf(sheet);
    putOnSheet(sheet, n, verdict);
    noteSheetChanged(state, n);
    // The new row, and the marks of the rows whose sections it closed.
    showSheetColumnsFrom(window, sheet, n + 1, n, marksBefore, true);
    window.setText(ids::Message, windows1252ToUtf16(verdict.message));
    window.hide(ids::ErrorLabel);
    if (window.isChecked(ids::GameMode)) showSuccessComment(state, verdict.line.rule);
    const bool schema = isPropositionalSchema(sheet.lines[0].formula);
    window.show(ids::CollectSchemaButton, verdict.completes && schema);
    window.show(ids::CollectTheoremButton, verdict.completes && !schema);
    state.proofUnsaved = true;
}

// The fields keep the line for a correction; the row under entry holds nothing of it.
void refuse(TessaroState& state, int n, const LineVerdict& verdict) {
    ControlModel& window = state.window;
    window.setText(ids::Message, windows1252ToUtf16(verdict.message));
    window.show(ids::ErrorLabel);
    window.setText(ids::Comment, u"");
    state.sheet.clearLine(n);
}

}  // namespace

void enterLine(TessaroState& state) {
    ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    const int n = sheet.lineCount;
    assert(n >= 0 && n <= MaxLines);
    if (n >= MaxLines) return refuseEnter(window, windows1252ToUtf16(command_texts::SheetFull));
    const TypedLine typed = readTypedLine(window);
    if (!typed.ok()) return refuseEnter(window, typed.refusal);
    window.setFocus(ids::Performator, true);
    tidyApplicationLines(window);

    const LineVerdict verdict = checkLine(sheet, typed.line, n, strictCollections(state));
    if (verdict.kind) showProofKind(state, *verdict.kind);
    if (verdict.admitted)
        admit(state, n, verdict);
    else
        refuse(state, n, verdict);
}

}  // namespace tessaro
