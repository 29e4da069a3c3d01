// Undo and redo: the work and the window as they stood after each of the last changes, and the
// way back and forth between them ("Rückgängig" 1047, "Wiederholen" 1048).
//
// Every command runs between beginCommand and endCommand (dispatch does it). A command that
// changes the work (the sheet, the collections, the game, a running instantiation, the texts of
// the entry fields, the game mode) becomes a step. Undo goes back to the window as it was just
// before the undone command, with whatever had been typed since the step before; redo comes
// forward again. Saves are no steps, and neither are the settings: a check box other than
// "Spielmodus" keeps its state.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collections/formula_collection.h"
#include "collections/game_state.h"
#include "collections/instantiation_state.h"
#include "commands/shared_value.h"
#include "commands/step_store.h"
#include "sheet/proof_sheet.h"
#include "window/control_model.h"

namespace tessaro {

struct TessaroState;

inline constexpr int UndoSteps = 100;  // the steps that can be undone; the oldest goes first

// A control as a snapshot holds it: its text and rows by their number in the history's
// stores, so that a step copies a control its command left alone as a few numbers.
struct ControlState {
    std::uint32_t text = 0;  // in the history's texts; 0: empty
    std::uint32_t rows = 0;  // in the history's lists; 0: no rows, as a list never filled
    int selectedRow = -1;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
};

// The rows of a list as the steps hold them. They stand in blocks of RowsPerBlock rows, each
// row behind its length, so that a list of a hundred rows is a few blocks of memory and not a
// hundred; the rows of a step share the blocks its command left alone with the step before.
struct SavedRows {
    static constexpr int RowsPerBlock = 16;

    std::uint64_t version = 0;  // the model's version of the rows held
    // per row: its length in two units, high then low, then the row
    std::vector<SharedValue<std::u16string>> blocks;
};

// The proof sheet as a snapshot holds it: the entered lines in shared, unchanging storage, so
// that a step shares every line its command did not touch with the step before, and their
// availability apart, which a closing line changes above it. The lines stand in blocks of
// LinesPerBlock, and a step shares the blocks before its first changed line whole.
struct SheetState {
    static constexpr int LinesPerBlock = 16;
    using LineBlock = std::vector<SharedValue<ProofLine>>;

    std::uint64_t revision = 0;
    int lineCount = 0;
    std::bitset<MaxLines> available;
    std::vector<SharedValue<LineBlock>> lineBlocks;  // the entered lines
    ProofLine underEntry;                            // the row under entry, if any
};

// The work and the window at one moment. The comment counters and the last hint's plan stay
// out: the counters run for the whole program run, and a plan is checked against the sheet
// before it is followed.
struct Snapshot {
    SheetState sheet;
    // Shared with the step before while they are alike: most steps leave them alone. Equal
    // revisions, equal collections and game.
    std::uint64_t collectionsRevision = 0;
    SharedValue<FormulaCollection> schemaCollection;
    SharedValue<FormulaCollection> theoremCollection;
    SharedValue<GameState> game;
    InstantiationState instantiation;
    std::vector<ControlState> controls;  // in the model's order, ids()
    int focus = 0;
    bool focusSelectsAll = false;
};

class UndoHistory {
  public:
    // The state as it stands becomes the only snapshot; nothing to undo or redo. The saved
    // work is this state's unless it holds unsaved work.
    void restart(TessaroState& state);

    // Around every command. The current snapshot follows the window: after a command it holds
    // the window as the command left it, before the next one it takes over what was typed.
    void beginCommand(const TessaroState& state);  // before a command's handler
    void endCommand(TessaroState& state);          // after it and its notifications

    // Handlers of 1047 and 1048, run between beginCommand and endCommand; nothing to go
    // back or forth to changes nothing.
    void undo(TessaroState& state);
    void redo(TessaroState& state);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < count_; }

  private:
    Snapshot& at(int step);  // 0: the oldest step kept
    void take(Snapshot& snapshot, const TessaroState& state, const Snapshot* before);
    void takeTyping(Snapshot& snapshot, const ControlModel& window);
    void restore(const Snapshot& snapshot, TessaroState& state);
    bool sameWork(const Snapshot& before, const TessaroState& state) const;
    std::uint32_t savedText(std::uint32_t held, const std::u16string& text);
    std::uint32_t savedRows(std::uint32_t held, const ControlModel& window, int id);
    void makeRoom(std::size_t items);
    void push(TessaroState& state);
    void moveTo(TessaroState& state, int step);
    void noteSavedWork(const TessaroState& state, bool stepped);
    bool collectionsAsBefore();
    void showButtons(TessaroState& state) const;

    // The ring of snapshots: a slot once filled is kept and overwritten, so a snapshot after
    // the first hundred steps reuses the memory of the one it replaces.
    std::vector<Snapshot> ring_;
    // The controls' texts and lists the steps hold, each once.
    StepStore<std::u16string> texts_{8, 1024};
    StepStore<SavedRows> lists_{4, 256};
    std::vector<int> listPositions_;  // of the lists and combo boxes among the controls
    int first_ = 0;                   // the slot of step 0
    int count_ = 0;                   // steps held, the current one and any redo steps included
    int position_ = 0;                // the current step
    bool moved_ = false;
    bool proofUnsavedBefore_ = false;
    bool collectionsUnsavedBefore_ = false;

    // The files' text of the work as last saved or loaded; nullopt: unknown, never equal.
    std::optional<std::string> savedProof_;
    std::optional<std::string> savedCollections_;
};

// Event handlers of "Rückgängig" (1047) and "Wiederholen" (1048).
void undoChange(TessaroState& state);
void redoChange(TessaroState& state);

}  // namespace tessaro
