#include "commands/derivation_commands.h"

#include "commands/command_texts.h"
#include "commands/exercise_work.h"
#include "commands/file_questions.h"
#include "commands/instantiation.h"
#include "commands/proof_kind_headings.h"
#include "commands/sheet_view.h"
#include "commands/strict_checking.h"
#include "commands/tessaro_state.h"
#include "commands/typed_line.h"
#include "files/derivation_file.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "formula/kinds.h"
#include "proof/replay.h"
#include "rules/rule_table.h"
#include "text/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The rows go onto an empty sheet through the line check, strictly while strict checking is
// on, as if typed and entered, up to the first that is refused. The sheet is as saved: the file
// holds no messages, and the availability is the check's, whatever the file says of it.
ReplayOutcome enterRows(TessaroState& state, const DerivationRows& rows) {
    Replay replay = replayRows(rows, strictCollections(state));
    for (int row = 0; row < replay.sheet.lineCount; ++row) replay.sheet.lines[row].message.clear();
    replaceSheet(state, std::move(replay.sheet));
    showNoProofKind(state);
    if (replay.kind) showProofKind(state, *replay.kind);
    return replay;
}

// A refused row waits in the fields as a refused Enter leaves a line, to be corrected, with
// its message and "FEHLER:". Every citation goes into its field; the fields the rule opens,
// which Enter reads, show an unused slot too, so that the line is entered as the file holds it.
void waitInFields(ControlModel& window, const ProofLine& line, const std::string& message) {
    window.setText(ids::Performator, windows1252ToUtf16(line.performator));
    window.setText(ids::Formula, windows1252ToUtf16(line.formula));
    window.setText(ids::Rule, windows1252ToUtf16(line.rule));
    const Rule* rule = findRule(line.rule);
    const int open = rule != nullptr ? rule->citedFields : 0;
    for (int slot = 0; slot < static_cast<int>(ids::ApplicationLines.size()); ++slot)
        if (slot < open || line.applicationLines[slot] != NoLine)
            showApplicationLine(window, slot, line.applicationLines[slot]);
    window.setText(ids::Message, windows1252ToUtf16(message));
    window.show(ids::ErrorLabel);
    window.setFocus(ids::Performator);
}

}  // namespace

void saveDerivation(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath(fileQuestion(state, FileKind::Derivation));
    if (!path) return;
    const std::string problem = replaceFileContents(*path, derivationFileText(state.sheet));
    if (!problem.empty()) {
        state.notices.push_back(file_texts::derivationSaveNotice(*path, problem));
        return;
    }
    rememberFile(state, FileKind::Derivation, *path);
    state.proofUnsaved = false;
}

void loadDerivation(TessaroState& state) {
    // The current proof is replaced only by a file read in full; a cancellation or a broken
    // file leaves it as it is.
    const auto path = state.fileDialogs->askOpenPath(openQuestion(state, FileKind::Derivation));
    if (!path) return;
    const FileReading<DerivationRows> reading = readDerivationFile(*path);
    if (!reading.ok()) {
        state.notices.push_back(file_texts::derivationLoadNotice(*path, reading.problem));
        return;
    }

    // Inside an exercise task the task's starting lines stay: a file must begin with them.
    if (const ExerciseTask* task = shownTask(state);
        task && !beginsWithStartingLines(reading.content, *task)) {
        state.notices.push_back(file_texts::derivationLoadNotice(
            *path, command_texts::lacksStartingLines(task->number)));
        return;
    }

    const ReplayOutcome entered = showRows(state, reading.content);
    if (entered.refusal) {
        const int row = entered.refusal->row;
        const int later = static_cast<int>(reading.content.size()) - row - 1;
        state.notices.push_back(command_texts::derivationRowRefused(
            *path, row, later, entered.refusal->verdict.message));
    }
    rememberFile(state, FileKind::Derivation, *path);
    state.proofUnsaved = false;
}

ReplayOutcome showRows(TessaroState& state, const DerivationRows& rows) {
    closeInstantiation(state);  // its working formula goes with the proof it was meant for
    const ReplayOutcome entered = enterRows(state, rows);
    ControlModel& window = state.window;
    showLoadedSheetColumns(window, state.sheet);
    const bool schema =
        state.sheet.lineCount > 0 && isPropositionalSchema(state.sheet.lines[0].formula);
    window.show(ids::CollectSchemaButton, entered.completes && schema);
    window.show(ids::CollectTheoremButton, entered.completes && !schema);

    window.setText(ids::Comment, u"");  // it spoke of the proof that is gone
    tidyApplicationLines(window);
    if (entered.refusal) {
        waitInFields(window, rows[entered.refusal->row], entered.refusal->verdict.message);
    } else {
        for (int field : {ids::Performator, ids::Formula, ids::Rule}) window.setText(field, u"");
        window.setText(ids::Message, u"");
        window.hide(ids::ErrorLabel);
    }
    return entered;
}

}  // namespace tessaro
