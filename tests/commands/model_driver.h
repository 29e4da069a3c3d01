// Drives the control model as a student drives the window: typing into fields, clicking,
// selecting list rows. Texts come back as UTF-8 so that assertions read like the window.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "commands/event_table.h"
#include "commands/hint_search.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro::fixtures {

// Types text into a field; the field's change notification runs after it, as in the window.
inline void type(TessaroState& state, int id, std::string_view utf8) {
    state.window.setText(id, utf8ToUtf16(utf8));
    settle(state);
}

inline bool click(TessaroState& state, int id) { return dispatch(state, id, Event::Click); }

// Answers the search a command asked for at once, on this thread, as a front end answers it
// from another.
inline void answerSearch(TessaroState& state) {
    if (!state.requests.search) return;
    const SearchRequest request = *state.requests.search;
    state.requests.search.reset();
    finishHintSearch(state, request.id, runHintSearch(request.job));
}

// "Tipp", with the search it may start answered.
inline void pressHint(TessaroState& state) {
    click(state, ids::HintButton);
    answerSearch(state);
}

// Selects a row of a list box and reports the selection change.
inline bool select(TessaroState& state, int id, int row) {
    state.window.selectRow(id, row);
    return dispatch(state, id, Event::SelectionChanged);
}

// Types a line (the rule first opens its application-line fields, then the numbers go into
// the first fields in order) and presses "Enter". True when the line was admitted.
inline bool enter(TessaroState& state, std::string_view performator, std::string_view formula,
                  std::string_view rule, std::initializer_list<int> applicationLines = {}) {
    type(state, ids::Performator, performator);
    type(state, ids::Formula, formula);
    type(state, ids::Rule, rule);
    std::size_t slot = 0;
    for (int line : applicationLines)
        type(state, ids::ApplicationLines[slot++], std::to_string(line));
    const int before = state.sheet.lineCount;
    click(state, ids::EnterButton);
    return state.sheet.lineCount == before + 1;
}

// What a control shows, and the rows of a list, in UTF-8.
inline std::string shown(const TessaroState& state, int id) {
    return utf16ToUtf8(state.window.text(id));
}

inline std::vector<std::string> rowsOf(const TessaroState& state, int id) {
    std::vector<std::string> rows;
    for (const std::u16string& row : state.window.rows(id)) rows.push_back(utf16ToUtf8(row));
    return rows;
}

// The proof of (AsA) as a student enters it: statement, assumption, SE closing it.
inline void enterProofOfSelfImplication(TessaroState& state) {
    enter(state, "Es-gilt", "(AsA)", "Beh");
    enter(state, "Sei", "A", "AR");
    enter(state, "Also", "(AsA)", "SE", {1, 1});
}

}  // namespace tessaro::fixtures
