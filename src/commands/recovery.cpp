/*
 * Turns the running work into session file text and back. recoveryText gathers the unsaved flags,
 * game mode and level, the visibility of the collect buttons, seven entry fields, the rows in use,
 * the collections, the game progress and any open exercise. restoreRecoveryText parses the text,
 * resets the proof, restores collections, game and exercise, and then replays the rows through the
 * line check. startRecoveryFile, keepRecoveryFile and endRecoveryFile share state.recovery:
 * written holds the last bytes on disk, so a command that changed nothing causes no write.
 */
#include "commands/recovery.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "collections/level_progress.h"
#include "commands/collect.h"
#include "commands/command_texts.h"
#include "commands/event_table.h"
#include "commands/exercise_commands.h"
#include "commands/game_mode.h"
#include "commands/list_commands.h"
#include "commands/proof_kind_headings.h"
#include "commands/reset.h"
#include "commands/sheet_view.h"
#include "commands/strict_checking.h"
#include "commands/tessaro_state.h"
#include "files/session_file.h"
#include "files/text_file.h"
#include "formula/kinds.h"
#include "formula/notation.h"
#include "proof/replay.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The fields the file keeps and the window's controls, in the file's order.
std::array<std::pair<int, std::string*>, 7> fieldControls(SessionFields& fields) {
    // recoveryText and restoreRecoveryText both walk this array, so each control pairs with the
    // same field in both directions.
    return {{{ids::Performator, &fields.performator},
             {ids::Formula, &fields.formula},
             {ids::Rule, &fields.rule},
             {ids::ApplicationLine1, &fields.applicationLines[0]},
             {ids::ApplicationLine2, &fields.applicationLines[1]},
             {ids::ApplicationLine3, &fields.applicationLines[2]},
             {ids::ConcreteFormula, &fields.concreteFormula}}};
}

// The same steps as loading a list file, in the same order, only without reading a file.
void restoreCollections(TessaroState& state, const ListFileContent& lists) {
    noteCollectionsChanged(state);
    state.schemaCollection = {};
    for (const FormulaText& schema : lists.schemas) addEntry(state.schemaCollection, schema);
    state.theoremCollection = {};
    for (const FormulaText& theorem : lists.theorems) addEntry(state.theoremCollection, theorem);
    restoreProgress(state.game, lists.levelPoints);
    showCollections(state);
    showLoadedGame(state);
}

// The game view opens at the highest level reached; the level the student was on lies at or
// below it.
void restoreGameMode(TessaroState& state, int currentLevel) {
    state.window.setChecked(ids::GameMode, true);
    // The box is checked first and then toggleGameMode runs as after a click. The loop then steps
    // back from the highest level, for example from 5 to a saved 3 in two steps; a saved level
    // below 1 counts as 1.
    toggleGameMode(state);
    while (state.game.currentLevel > std::max(currentLevel, 1)) previousLevel(state);
}

// The fields as the student typed them: the rule opens its fields before the numbers go in.
void showTypedLine(TessaroState& state, const ProofLine& line) {
    ControlModel& window = state.window;
    window.setText(ids::Performator, windows1252ToUtf16(line.performator));
    window.setText(ids::Formula, windows1252ToUtf16(line.formula));
    window.setText(ids::Rule, windows1252ToUtf16(line.rule));
    // Settling lets the rule enable its application-line fields first, because the loop fills only
    // enabled fields. The second settle processes the numbers just typed.
    settle(state);
    for (std::size_t slot = 0; slot < ids::ApplicationLines.size(); ++slot)
        if (window.isEnabled(ids::ApplicationLines[slot]))
            window.setText(ids::ApplicationLines[slot],
                           windows1252ToUtf16(numberText(line.applicationLines[slot])));
    settle(state);
}

// The sheet as Enter leaves it after its last line: the columns, the kind, the last line's
// message, and the collect buttons after a line that finished the proof.
void showReplayedSheet(TessaroState& state, const ReplayOutcome& replay) {
    const ProofSheet& sheet = state.sheet;
    ControlModel& window = state.window;
    showSheetColumns(window, sheet, sheet.lineCount);
    if (replay.kind) showProofKind(state, *replay.kind);
    // An empty sheet has no last line, so the message stays as it is.
    if (sheet.lineCount > 0)
        window.setText(ids::Message, windows1252ToUtf16(sheet.lines[sheet.lineCount - 1].message));
    const bool schema = isPropositionalSchema(sheet.lines[0].formula);
    window.show(ids::CollectSchemaButton, replay.completes && schema);
    window.show(ids::CollectTheoremButton, replay.completes && !schema);
}

// A refused line waits in the fields with its message and "FEHLER:", as a refused Enter
// leaves it.
void showRefusedLine(TessaroState& state, const ProofLine& line, const std::string& message) {
    // The fields are rebuilt from the refused row, not from the saved field texts.
    showTypedLine(state, line);
    ControlModel& window = state.window;
    window.setText(ids::Message, windows1252ToUtf16(message));
    window.show(ids::ErrorLabel);
    window.setText(ids::Comment, u"");
}

}  // namespace

std::string recoveryText(const TessaroState& state) {
    const ControlModel& window = state.window;
    Session session;
    session.state = {.proofUnsaved = state.proofUnsaved,
                     .collectionsUnsaved = state.collectionsUnsaved,
                     .gameMode = window.isChecked(ids::GameMode),
                     .currentLevel = state.game.currentLevel,
                     .schemaCollectShown = window.isVisible(ids::CollectSchemaButton),
                     .theoremCollectShown = window.isVisible(ids::CollectTheoremButton)};
    // Control texts are UTF-16 and are stored in Windows-1252.
    for (auto [id, text] : fieldControls(session.fields))
        *text = utf16ToWindows1252(window.text(id));
    const ProofSheet& sheet = state.sheet;
    // Only rows 0 to lineCount - 1 are stored.
    session.rows.assign(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
    session.lists = listFileContent(state.schemaCollection, state.theoremCollection, state.game);
    if (state.exercise) session.exercise = exerciseOfSession(state);
    return sessionFileText(session);
}

Restoration restoreRecoveryText(TessaroState& state, std::string_view bytes) {
    // Bytes that do not parse return a Restoration with read false before anything has changed.
    std::optional<Session> session = parseSessionFile(bytes);
    if (!session) return {};
    const SessionState& saved = session->state;

    // The strict check holds the lines to the collections, so they come back first.
    resetProof(state);
    restoreCollections(state, session->lists);
    if (saved.gameMode) restoreGameMode(state, saved.currentLevel);
    if (session->exercise) restoreExerciseWork(state, *session->exercise);

    // Strictness comes from the window's current setting, not from the file.
    Replay replay = replayRows(session->rows, strictCollections(state));
    replaceSheet(state, std::move(replay.sheet));
    showReplayedSheet(state, replay);

    Restoration restoration;
    restoration.read = true;
    // later counts the session rows behind the refused one: with 10 rows and a refusal at row 6,
    // later is 10 - 6 - 1 = 3.
    if (const std::optional<RowRefusal>& refusal = replay.refusal) {
        const int later = static_cast<int>(session->rows.size()) - refusal->row - 1;
        restoration.refused = Restoration::RefusedRow{refusal->row, later};
        showRefusedLine(state, session->rows[refusal->row], refusal->verdict.message);
    } else {
        // The saved field texts and button visibility come back only when every row replayed, and
        // the saved visibility overrides what showReplayedSheet showed.
        for (auto [id, text] : fieldControls(session->fields))
            state.window.setText(id, windows1252ToUtf16(*text));
        settle(state);
        state.window.show(ids::CollectSchemaButton, saved.schemaCollectShown);
        state.window.show(ids::CollectTheoremButton, saved.theoremCollectShown);
    }
    state.window.setFocus(ids::Performator);
    // Lost lines make the proof count as unsaved even when the session had it saved.
    state.proofUnsaved = saved.proofUnsaved || restoration.refused;
    state.collectionsUnsaved = saved.collectionsUnsaved;
    // Restarting the history makes the restored state the earliest undo step.
    state.history.restart(state);
    return restoration;
}

void startRecoveryFile(TessaroState& state, const std::filesystem::path& file) {
    if (file.empty()) return;
    std::error_code error;
    // The error is ignored here.
    std::filesystem::create_directories(file.parent_path(), error);  // a failure shows at the
                                                                     // first write
    state.recovery.path = file;
    // Recording the current text as written means keepRecoveryFile writes only after the work
    // differs from it.
    state.recovery.written = recoveryText(state);
}

void keepRecoveryFile(TessaroState& state) {
    RecoveryFile& file = state.recovery;
    if (file.path.empty()) return;
    std::string text = recoveryText(state);
    // Unchanged work causes no write.
    if (text == file.written) return;
    const std::string problem = replaceFileContents(file.path, text);
    if (problem.empty()) {
        // written changes only on success, so a failed write is tried again after the next
        // command.
        file.written = std::move(text);
    } else if (!file.failureReported) {
        state.notices.push_back(command_texts::recoveryNotKept(file.path, problem));
        file.failureReported = true;
    }
}

void endRecoveryFile(TessaroState& state) {
    if (state.recovery.path.empty()) return;
    std::error_code error;
    // A removal error is ignored; clearing state.recovery empties the path, so later
    // keepRecoveryFile calls do nothing.
    std::filesystem::remove(state.recovery.path, error);
    state.recovery = {};
}

}  // namespace tessaro
