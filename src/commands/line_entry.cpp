#include "commands/line_entry.h"

#include <array>
#include <cassert>

#include "formula/analysis.h"
#include "formula/codepage.h"
#include "formula/kinds.h"
#include "formula/windows1252_literal.h"
#include "proof/admission.h"
#include "proof/completion.h"
#include "commands/proof_kind_headings.h"
#include "rules/success_comments.h"
#include "window/control_ids.h"
#include "commands/sheet_view.h"
#include "commands/tessaro_state.h"

namespace tessaro {
namespace {

constexpr std::array<int, 3> ApplicationLineFields = {ids::ApplicationLine1, ids::ApplicationLine2,
                                                      ids::ApplicationLine3};

// An Enter that is refused before the sheet is touched: only the message and "FEHLER:" change.
void refuseEnter(ControlModel& window, std::u16string_view text) {
    window.setText(ids::Message, text);
    window.show(ids::ErrorLabel);
}

// The message replaced and the line unavailable: a fault, or the mark of a statement line.
void markUnavailable(ProofLine& line, const std::string& text) {
    line.available = false;
    line.message = text;
}

bool statesSelfIdentity(const FormulaText& f) {
    const int p = mainSignPosition(f);
    if (p == NoMainSign || p < 0 || p >= static_cast<int>(f.size()) || f[p] != '=') return false;
    return componentOf(f, p, Right) == componentOf(f, p, Left);
}

// What line 0 needs beyond the checks of every line: it must be closed and well formed, a
// statement may hold no parameter and must use "Beh", and it fixes the proof kind headings.
// An admitted statement ends with the message "viel Spaß" and stays unavailable.
void treatStartingLine(TessaroState& state) {
    ProofLine& line = state.sheet.lines[0];
    const FormulaText& f = line.formula;
    if (!checkFirstLine(state.sheet)) return;
    if (!isEnterableFormula(f)) return markUnavailable(line, "Keine korrekte Formel");
    const FormulaText free = freeVariables(f);
    if (!free.empty()) {
        line.available = false;
        line.message += " Keine geschlossene Formel. Ungebundene Variablen: " + free;
        return;
    }
    if (line.performator == "Es-gilt") {
        if (!isPropositionalSchema(f) && containsParameter(f))
            markUnavailable(
                line, "in objektsprachlichen Behauptungen sind keine Parameter zulässig"_w1252);
        else if (line.rule != "Beh")
            markUnavailable(
                line, "Der Performator 'Es-gilt' erfordert zwingend die Behauptungsregel 'Beh'.");
        else
            markUnavailable(line, "viel Spaß"_w1252);
    }
    updateProofKindHeadings(state);
    if (!isPropositionalSchema(f) && !hasNoSentenceLetter(f))
        markUnavailable(
            line,
            "Mitteilungszeichen für Aussagen und objektsprachliche Zeichen dürfen nicht "
            "vermischt werden"_w1252);
    if (line.rule == "IE" && !statesSelfIdentity(f)) markUnavailable(line, "non sequitur");
}

// The comment a correct line earns in game mode; a rule without comment leaves the last one.
void showSuccessComment(TessaroState& state, const std::string& rule) {
    const std::string* comment = takeSuccessComment(state.commentCounters, rule);
    if (!comment) return;
    state.window.data.comment = windows1252ToUtf16(*comment);
    state.window.writeAll();
}

void admit(TessaroState& state, int n) {
    ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    window.hide(ids::ErrorLabel);
    if (window.data.gameMode != 0) showSuccessComment(state, sheet.lines[n].rule);
    const bool complete = isProofComplete(sheet);
    const bool schema = isPropositionalSchema(sheet.lines[0].formula);
    window.show(ids::CollectSchemaButton, complete && schema);
    window.show(ids::CollectTheoremButton, complete && !schema);
    sheet.lineCount = n + 1;
    state.proofUnsaved = true;
}

void refuseLine(TessaroState& state, int n) {
    ControlModel& window = state.window;
    window.show(ids::ErrorLabel);
    window.data.comment.clear();
    window.writeAll();
    state.sheet.clearLine(n);
}

}  // namespace

void enterLine(TessaroState& state) {
    ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    const int n = sheet.lineCount;
    assert(n >= 0 && n <= MaxLines);
    if (n >= MaxLines)
        return refuseEnter(window,
                           u"Das Beweisblatt ist voll: Ein Beweis hat höchstens 99 Zeilen.");
    std::u16string problem;
    if (!window.readAll(&problem)) return refuseEnter(window, problem);
    window.setFocus(ids::Performator, true);

    ProofLine& line = sheet.lines[n];
    line.performator = utf16ToWindows1252(window.data.performator);
    line.formula = utf16ToWindows1252(window.data.formula);
    line.rule = utf16ToWindows1252(window.data.rule);
    for (std::size_t slot = 0; slot < ApplicationLineFields.size(); ++slot)
        if (window.isEnabled(ApplicationLineFields[slot]))
            line.applicationLines[slot] = window.data.applicationLines[slot];
    window.writeAll();

    // The row may still hold the message of a line that failed when the sheet was re-checked.
    line.available = true;
    line.message.clear();
    checkLine(sheet);
    if (n == 0) treatStartingLine(state);

    const bool admitted = line.available || (n == 0 && line.message == "viel Spaß"_w1252);
    if (admitted) {
        showNumberAndFormulaColumns(window, sheet, n + 1);
        appendRuleColumnRow(window, sheet, n);
    }
    window.setText(ids::Message, windows1252ToUtf16(line.message));
    if (admitted)
        admit(state, n);
    else
        refuseLine(state, n);
}

}  // namespace tessaro
