/*
 * Routes each window event to its command: a control id and an event kind pick a handler from one
 * constant table, and dispatch wraps the handler in an undo step, a settling pass and a refresh of
 * the recovery file. settle drains the text fields the commands changed, runs the TextChanged
 * handlers they have, and then brings the hint button, export buttons, scope bars, placeholders
 * and task list in line with the sheet. pickRow is the way a list choice enters, so that the proof
 * columns keep one shared row. initialiseWindow runs the same settling once before any event
 * arrives.
 */
#include "commands/event_table.h"

#include <algorithm>
#include <utility>

#include "commands/collect.h"
#include "commands/derivation_commands.h"
#include "commands/display_glyphs.h"
#include "commands/entry_placeholders.h"
#include "commands/exercise_commands.h"
#include "commands/formula_copy.h"
#include "commands/formula_preview.h"
#include "commands/game_mode.h"
#include "commands/help_topic.h"
#include "commands/hint_button.h"
#include "commands/hint_search.h"
#include "commands/input_aids.h"
#include "commands/instantiation.h"
#include "commands/line_deletion.h"
#include "commands/line_entry.h"
#include "commands/list_commands.h"
#include "commands/proof_export_commands.h"
#include "commands/recovery.h"
#include "commands/reset.h"
#include "commands/rule_completions.h"
#include "commands/settings.h"
#include "commands/sheet_view.h"
#include "commands/tessaro_state.h"
#include "commands/undo_history.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// Every event the window reacts to. Events not listed (changes of the performator and
// application-line fields, clicks on the message) are received and ignored.
constexpr EventEntry Events[] = {
    {ids::EnterButton, Event::Click, enterLine},
    {ids::HintButton, Event::Click, showHint},
    {ids::Rule, Event::TextChanged, watchRuleField},
    {ids::Formula, Event::TextChanged, updateFormulaPreview},
    {ids::FormulaList, Event::SelectionChanged, appendLineFormula},
    {ids::FormulaList, Event::Copy, copyFormulaListRow},
    {ids::ConcreteFormula, Event::TextChanged, watchConcreteFormulaField},
    {ids::NumberList, Event::FocusReceived, focusPerformatorField},
    {ids::DeleteLineButton, Event::Click, deleteLine},
    {ids::ResetButton, Event::Click, resetProof},
    {ids::SaveDerivationButton, Event::Click, saveDerivation},
    {ids::LoadDerivationButton, Event::Click, loadDerivation},
    {ids::SaveListButton, Event::Click, saveCollections},
    {ids::LoadListButton, Event::Click, loadCollections},
    {ids::SchemaList, Event::SelectionChanged, takeSchema},
    {ids::TheoremList, Event::SelectionChanged, takeTheorem},
    {ids::CollectSchemaButton, Event::Click, collectIntoSchemaCollection},
    {ids::CollectTheoremButton, Event::Click, collectIntoTheoremCollection},
    {ids::AcceptConcreteButton, Event::Click, acceptConcreteFormula},
    {ids::CancelInstantiationButton, Event::Click, cancelInstantiation},
    {ids::GameMode, Event::Click, toggleGameMode},
    {ids::StrictCheck, Event::Click, toggleStrictCheck},
    {ids::TextbookGlyphs, Event::Click, toggleTextbookGlyphs},
    {ids::LevelList, Event::SelectionChanged, startLevelFormula},
    {ids::NextLevelButton, Event::Click, nextLevel},
    {ids::PreviousLevelButton, Event::Click, previousLevel},
    {ids::UndoButton, Event::Click, undoChange},
    {ids::RedoButton, Event::Click, redoChange},
    {ids::CopyProofButton, Event::Click, copyProof},
    {ids::LatexExportButton, Event::Click, exportLatex},
    {ids::PrintButton, Event::Click, printProof},
    {ids::PdfExportButton, Event::Click, exportPdf},
    {ids::HelpButton, Event::Click, showHelp},
    {ids::OpenSheetButton, Event::Click, openExerciseSheet},
    {ids::TaskList, Event::SelectionChanged, pickExerciseTask},
    {ids::SaveSubmissionButton, Event::Click, saveSubmission},
    {ids::CloseSheetButton, Event::Click, closeExerciseSheet},
};

// A linear search that takes the first entry matching both id and event; nullptr means the pair is
// ignored.
Handler handlerOf(int controlId, Event event) {
    for (const EventEntry& entry : Events)
        if (entry.controlId == controlId && entry.event == event) return entry.handler;
    return nullptr;
}

}  // namespace

// The same table the dispatch searches, so a caller sees exactly the pairs that run a handler.
std::span<const EventEntry> eventTable() { return Events; }

// Returns false for an ignored pair, and then nothing is recorded, settled or saved.
bool dispatch(TessaroState& state, int controlId, Event event) {
    const Handler handler = handlerOf(controlId, event);
    if (!handler) return false;
    state.history.beginCommand(state);
    // Only the outermost dispatch sets and later clears the flag; a dispatch run from inside a
    // handler leaves it set and skips the held hint answer, which waits for the outer command.
    const bool outerCommand = !std::exchange(state.commandRunning, true);
    handler(state);
    // Settling comes before endCommand so that the step records the work as the refreshes leave
    // it.
    settle(state);
    if (outerCommand) state.commandRunning = false;
    state.history.endCommand(state);  // a step when the work changed
    keepRecoveryFile(state);
    if (outerCommand) deliverHeldHintAnswer(state);  // a Tipp answer that came meanwhile
    return true;
}

// A row picked in any proof column is selected in all of them, so number, formula and rule stay
// side by side. The selection changes even when the list has no SelectionChanged handler and
// dispatch returns false.
bool pickRow(TessaroState& state, int listId, int row) {
    const bool proofColumn = std::find(ids::ProofColumns.begin(), ids::ProofColumns.end(),
                                       listId) != ids::ProofColumns.end();
    if (proofColumn) {
        for (int column : ids::ProofColumns) state.window.selectRow(column, row);
    } else {
        state.window.selectRow(listId, row);
    }
    return dispatch(state, listId, Event::SelectionChanged);
}

void settle(TessaroState& state) {
    // The loop stops when takeChangedField yields 0. A handler may change further fields, which
    // this same loop then picks up; changed fields without a TextChanged entry are taken and
    // dropped.
    while (const int field = state.window.takeChangedField())
        if (const Handler notification = handlerOf(field, Event::TextChanged)) notification(state);
    restartHintsOnSheetChange(state);  // before the button, which shows whether a search runs
    refreshHintButton(state);          // whatever the commands did to the sheet, the button follows
    refreshExportButtons(state);
    showScopeBars(state.window, state.sheet, state.sheetRevision,
                  state.sectionClosers);  // and so do the bars
    showEntryPlaceholders(state);         // and the hints in the empty entry fields
    followExerciseWork(state);            // and the task list
}

// Settling here gives the buttons, bars and placeholders their state for the empty sheet before
// the first event.
void initialiseWindow(TessaroState& state) {
    initLevelList(state);
    state.window.setCompletions(ids::Rule, ruleCompletions());
    settle(state);
}

}  // namespace tessaro
