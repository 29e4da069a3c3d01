#include "commands/tessaro_state.h"

#include <algorithm>
#include <utility>

#include "commands/event_table.h"
#include "window/control_ids.h"

namespace tessaro {

TessaroState::TessaroState() {
    for (ProofLine& line : sheet.lines) line.applicationLines = {NoLine, NoLine, NoLine};
    // Once initialised the window shows no heading, label, preview or comment, whatever their
    // design captions say, and each application-line field shows 0.
    for (int id : {ids::Heading, ids::FormulaLabel, ids::Preview, ids::Comment})
        window.setText(id, u"");
    for (int field : ids::ApplicationLines) window.setText(field, u"0");
    initialiseWindow(*this);
    history.restart(*this);
}

void replaceSheet(TessaroState& state, ProofSheet sheet) {
    const ProofSheet& before = state.sheet;
    const bool same = before.lineCount == sheet.lineCount &&
                      std::equal(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount,
                                 before.lines.begin());
    state.sheet = std::move(sheet);
    if (!same) noteSheetChanged(state, 0);
}

}  // namespace tessaro
