// Everything the program knows while it runs: one object, owned by the window (or a test),
// passed by reference to every command.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "collections/formula_collection.h"
#include "collections/game_state.h"
#include "collections/instantiation_state.h"
#include "commands/exercise_work.h"
#include "commands/file_questions.h"
#include "commands/front_end_requests.h"
#include "commands/hint_button.h"
#include "commands/recovery.h"
#include "commands/sheet_view.h"
#include "commands/undo_history.h"
#include "rules/comment_counters.h"
#include "sheet/proof_sheet.h"
#include "window/control_model.h"
#include "window/file_dialogs.h"
#include "window/sheet_shelf.h"

namespace tessaro {

struct TessaroState {
    TessaroState();  // the window initialised, nothing entered
    TessaroState(const TessaroState&) = delete;
    TessaroState& operator=(const TessaroState&) = delete;

    ProofSheet sheet;
    // Which version of the entered lines the sheet holds: every command that changes them
    // gives it a number no version had before (noteSheetChanged), and undo brings back the
    // number of the version it restores. Equal numbers, equal lines.
    std::uint64_t sheetRevision = 0;
    std::uint64_t revisionsGiven = 0;
    // The entered lines from this row on may differ, beyond their availability, from those of
    // the undo history's current step; the history sets it back to MaxLines at each step.
    int sheetChangedFrom = MaxLines;
    SectionCloserCache sectionClosers;  // the scope bars' view of the sheet's rules
    FormulaCollection schemaCollection;
    FormulaCollection theoremCollection;
    GameState game;
    // Which version of the collections and the game the program holds, as sheetRevision for
    // the lines: every command that may change them gives it a new number
    // (noteCollectionsChanged), and undo brings back the number of the version it restores.
    std::uint64_t collectionsRevision = 0;
    InstantiationState instantiation;
    CommentCounters commentCounters;
    ControlModel window;
    HintPlan hintPlan;  // the proof the last "Tipp" came from, and how much of it is shown
    std::optional<ExerciseWork> exercise;  // the exercise sheet in work; none: free work

    FileDialogs* fileDialogs = &cancellingDialogs;  // never null
    SheetShelf* sheetShelf = &shelfInMemory;        // never null
    std::vector<std::u16string> notices;  // messages for a message box; the window takes them
    FrontEndRequests requests;            // clipboard, help, printing; the window takes them

    bool proofUnsaved = false;        // lines entered or deleted since saved or loaded
    bool collectionsUnsaved = false;  // collections or game changed since saved or loaded
    bool commandRunning = false;      // a command's handler runs (dispatch says so)

    UndoHistory history;    // the steps "Rückgängig" and "Wiederholen" go through
    RecoveryFile recovery;  // the work kept against a crash; none unless the window asks
    std::filesystem::path settingsFile;  // where the settings are remembered; empty: nowhere
    RecentFiles recentFiles;             // where the file dialogs open, the names they propose

  private:
    CancellingFileDialogs cancellingDialogs;
    MemorySheetShelf shelfInMemory;
};

// The entered lines changed, from row `from` on (those before it at most in their
// availability): the sheet gets a new revision.
inline void noteSheetChanged(TessaroState& state, int from) {
    state.sheetRevision = ++state.revisionsGiven;
    state.sheetChangedFrom = std::min(state.sheetChangedFrom, from);
}

// The collections or the game (may) have changed: they get a new revision.
inline void noteCollectionsChanged(TessaroState& state) {
    state.collectionsRevision = ++state.revisionsGiven;
}

// The sheet becomes this one (a load, a restored session); a new revision only if its entered
// lines differ from those it had.
void replaceSheet(TessaroState& state, ProofSheet sheet);

}  // namespace tessaro
