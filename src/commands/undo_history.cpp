#include "commands/undo_history.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "commands/display_glyphs.h"
#include "commands/list_commands.h"
#include "commands/tessaro_state.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

constexpr int RingSize = UndoSteps + 1;  // the steps to go back to, and the current one

// The fields whose texts are work in hand rather than the window's answer to it.
constexpr int EntryFields[] = {ids::Performator,      ids::Formula,          ids::Rule,
                               ids::ApplicationLine1, ids::ApplicationLine2, ids::ApplicationLine3,
                               ids::ConcreteFormula};

// A setting is no work: undo and redo leave it as the student set it.
bool isSetting(const ControlModel& window, int id) {
    return window.control(id).kind == ControlKind::CheckBox && id != ids::GameMode;
}

SharedValue<std::u16string> packedBlock(const std::vector<std::u16string>& rows, std::size_t first,
                                        std::size_t end) {
    std::size_t size = 0;
    for (std::size_t row = first; row < end; ++row) size += 2 + rows[row].size();
    std::u16string saved;
    saved.reserve(size);
    for (std::size_t row = first; row < end; ++row) {
        const auto length = static_cast<std::uint32_t>(rows[row].size());
        saved += static_cast<char16_t>(length >> 16);
        saved += static_cast<char16_t>(length & 0xFFFF);
        saved += rows[row];
    }
    return SharedValue<std::u16string>::make(std::move(saved));
}

// The rows into `saved`'s blocks. Those before `keep` rows are the same as in `before`'s
// blocks, whose blocks that lie wholly before it are shared.
void saveRows(SavedRows& saved, const std::vector<std::u16string>& rows, const SavedRows& before,
              int keep) {
    constexpr std::size_t PerBlock = SavedRows::RowsPerBlock;
    const std::size_t blocks = (rows.size() + PerBlock - 1) / PerBlock;
    const std::size_t kept = std::min(
        {static_cast<std::size_t>(std::max(keep, 0)) / PerBlock, before.blocks.size(), blocks});
    saved.blocks.assign(before.blocks.begin(), before.blocks.begin() + kept);
    for (std::size_t block = kept; block < blocks; ++block)
        saved.blocks.push_back(
            packedBlock(rows, block * PerBlock, std::min(rows.size(), (block + 1) * PerBlock)));
}

std::vector<std::u16string> rowsOf(const SavedRows& saved) {
    std::vector<std::u16string> rows;
    for (const SharedValue<std::u16string>& block : saved.blocks) {
        const std::u16string_view packed = *block;
        for (std::size_t pos = 0; pos + 2 <= packed.size();) {
            const std::size_t length = (std::size_t{packed[pos]} << 16) | packed[pos + 1];
            rows.emplace_back(packed.substr(pos + 2, length));
            pos += 2 + length;
        }
    }
    return rows;
}

bool sameCollections(const Snapshot& before, const TessaroState& state) {
    return before.collectionsRevision == state.collectionsRevision ||
           (before.schemaCollection->count == state.schemaCollection.count &&
            before.theoremCollection->count == state.theoremCollection.count &&
            *before.game == state.game && *before.schemaCollection == state.schemaCollection &&
            *before.theoremCollection == state.theoremCollection);
}

// The step before's copy when it holds the same, else a copy of its own.
template <typename T>
void share(SharedValue<T>& saved, const T& now, const SharedValue<T>* before) {
    if (before != nullptr && *before && **before == now) {
        if (!(saved == *before)) saved = *before;
    } else {
        saved = SharedValue<T>::make(now);
    }
}

// The entered lines: those the sheet's revision says are unchanged since `before` (the step
// before, or null) are shared with it, the others copied.
void takeSheet(SheetState& saved, const TessaroState& state, const SheetState* before) {
    constexpr int PerBlock = SheetState::LinesPerBlock;
    const ProofSheet& sheet = state.sheet;
    const int count = std::clamp(sheet.lineCount, 0, MaxLines);
    if (before != nullptr && before->revision == state.sheetRevision &&
        before->lineCount == count) {
        if (&saved != before) saved.lineBlocks = before->lineBlocks;
    } else {
        const int shared =
            before != nullptr ? std::min({state.sheetChangedFrom, before->lineCount, count}) : 0;
        // In place: a slot written over holds the blocks of a step a hundred steps before,
        // which mostly are the very blocks to share.
        std::vector<SharedValue<SheetState::LineBlock>>& blocks = saved.lineBlocks;
        const std::size_t kept = static_cast<std::size_t>(shared / PerBlock);
        if (before != nullptr && &saved != before)
            for (std::size_t b = 0; b < kept; ++b) {
                if (b == blocks.size())
                    blocks.push_back(before->lineBlocks[b]);
                else if (!(blocks[b] == before->lineBlocks[b]))
                    blocks[b] = before->lineBlocks[b];
            }
        // A block is read from `before` before it is replaced: `before` may be `saved` itself.
        for (int first = shared / PerBlock * PerBlock; first < count; first += PerBlock) {
            SheetState::LineBlock block;
            block.reserve(PerBlock);
            for (int i = first; i < std::min(count, first + PerBlock); ++i)
                if (i < shared)
                    block.push_back((*before->lineBlocks[i / PerBlock])[i % PerBlock]);
                else
                    block.push_back(SharedValue<ProofLine>::make(sheet.lines[i]));
            auto made = SharedValue<SheetState::LineBlock>::make(std::move(block));
            const auto b = static_cast<std::size_t>(first / PerBlock);
            if (b < blocks.size())
                blocks[b] = std::move(made);
            else
                blocks.push_back(std::move(made));
        }
        blocks.resize(static_cast<std::size_t>((count + PerBlock - 1) / PerBlock));
    }
    saved.revision = state.sheetRevision;
    saved.lineCount = count;
    // Gathered in two words held in registers: the marks of 99 lines are a step's to take on
    // every change of the sheet, and a bit set written mark by mark waits for each write.
    static_assert(MaxLines <= 128);
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    for (int i = 0; i < std::min(count, 64); ++i)
        low |= std::uint64_t{sheet.lines[i].available} << i;
    for (int i = 64; i < count; ++i) high |= std::uint64_t{sheet.lines[i].available} << (i - 64);
    saved.available = std::bitset<MaxLines>(high) << 64 | std::bitset<MaxLines>(low);
    if (count < MaxLines) saved.underEntry = sheet.lines[count];
}

void restoreSheet(const SheetState& saved, TessaroState& state) {
    constexpr int PerBlock = SheetState::LinesPerBlock;
    ProofSheet& sheet = state.sheet;
    sheet.lineCount = saved.lineCount;
    for (int i = 0; i < saved.lineCount; ++i) {
        sheet.lines[i] = *(*saved.lineBlocks[i / PerBlock])[i % PerBlock];
        sheet.lines[i].available = saved.available[i];
    }
    if (saved.lineCount < MaxLines) sheet.lines[saved.lineCount] = saved.underEntry;
    state.sheetRevision = saved.revision;
}

std::string proofText(const TessaroState& state) { return derivationFileText(state.sheet); }

std::string collectionsText(const TessaroState& state) {
    return listFileText(
        listFileContent(state.schemaCollection, state.theoremCollection, state.game));
}

}  // namespace

// What commands change most is compared first; the whole sheet only when all else is alike.
bool UndoHistory::sameWork(const Snapshot& before, const TessaroState& state) const {
    const ControlModel& window = state.window;
    for (int id : EntryFields)
        if (texts_[before.controls[window.position(id)].text] != window.text(id)) return false;
    return before.controls[window.position(ids::GameMode)].checked ==
               window.isChecked(ids::GameMode) &&
           before.sheet.revision == state.sheetRevision &&
           before.sheet.lineCount == state.sheet.lineCount &&
           before.instantiation == state.instantiation && sameCollections(before, state);
}

// The number of the text held, or of a new one when the text is another.
std::uint32_t UndoHistory::savedText(std::uint32_t held, const std::u16string& text) {
    if (text.empty()) return 0;
    if (texts_[held] == text) return held;
    const std::uint32_t saved = texts_.add();
    texts_[saved] = text;
    return saved;
}

// The number of the rows held, or of new rows that share with them what did not change.
std::uint32_t UndoHistory::savedRows(std::uint32_t held, const ControlModel& window, int id) {
    const std::uint64_t version = window.rowsVersion(id);
    if (lists_[held].version == version) return held;
    const std::uint32_t saved = lists_.add();
    saveRows(lists_[saved], window.rows(id), lists_[held],
             window.rowsChangedFrom(id, lists_[held].version));
    lists_[saved].version = version;
    return saved;
}

// Before a snapshot adds up to `items` texts and lists: once a store has grown well past what
// the steps hold, what no step holds goes back. Every step held is read, the one being written
// over excepted, which is no longer held (the ring's slot after the last step).
void UndoHistory::makeRoom(std::size_t items) {
    const auto held = [this](int step) -> const std::vector<ControlState>& {
        return ring_[static_cast<std::size_t>((first_ + step) % RingSize)].controls;
    };
    if (texts_.wantsCollection(items)) {
        texts_.beginCollection();
        for (int step = 0; step < count_; ++step)
            for (const ControlState& control : held(step)) texts_.keep(control.text);
        texts_.endCollection([](std::u16string&) {});  // a text keeps its memory for the next
    }
    if (lists_.wantsCollection(listPositions_.size())) {
        lists_.beginCollection();
        for (int step = 0; step < count_; ++step)
            for (int i : listPositions_) lists_.keep(held(step)[static_cast<std::size_t>(i)].rows);
        lists_.endCollection([](SavedRows& rows) { rows.blocks.clear(); });
    }
}

// Assigned into a snapshot taken before, whose vectors keep their memory. What did not change
// since `before` (the step before, or null) is shared with it: the controls the window did not
// change since the last snapshot are copied as they stand there, as a few numbers each.
void UndoHistory::take(Snapshot& snapshot, const TessaroState& state, const Snapshot* before) {
    takeSheet(snapshot.sheet, state, before ? &before->sheet : nullptr);
    if (before != nullptr && before->collectionsRevision == state.collectionsRevision) {
        // A slot written over mostly held these very values a hundred steps before.
        if (!(snapshot.schemaCollection == before->schemaCollection))
            snapshot.schemaCollection = before->schemaCollection;
        if (!(snapshot.theoremCollection == before->theoremCollection))
            snapshot.theoremCollection = before->theoremCollection;
        if (!(snapshot.game == before->game)) snapshot.game = before->game;
    } else {
        share(snapshot.schemaCollection, state.schemaCollection,
              before ? &before->schemaCollection : nullptr);
        share(snapshot.theoremCollection, state.theoremCollection,
              before ? &before->theoremCollection : nullptr);
        share(snapshot.game, state.game, before ? &before->game : nullptr);
    }
    snapshot.collectionsRevision = state.collectionsRevision;
    snapshot.instantiation = state.instantiation;

    const ControlModel& window = state.window;
    const std::vector<int>& order = window.ids();
    const bool whole = before == nullptr || before->controls.size() != order.size();
    if (whole)
        snapshot.controls.assign(order.size(), ControlState{});
    else if (&snapshot != before)
        snapshot.controls = before->controls;
    const auto takeControl = [&](std::size_t i) {
        const Control& control = window.control(order[i]);
        ControlState& saved = snapshot.controls[i];
        saved.text = savedText(saved.text, control.text);
        saved.rows = savedRows(saved.rows, window, control.id);
        saved.visible = control.visible;
        saved.enabled = control.enabled;
        saved.checked = control.checked;
        saved.selectedRow = control.selectedRow;
    };
    if (whole) {
        for (std::size_t i = 0; i < order.size(); ++i) takeControl(i);
    } else {
        for (int i : window.changedSinceSnapshot()) takeControl(static_cast<std::size_t>(i));
    }
    snapshot.focus = window.focus();
    snapshot.focusSelectsAll = window.focusSelectsAll();
}

// Between two commands only typing changes the window: the fields' texts and what their
// notifications show, open or hide, and the focus. The work, the lists, a ticked box and a
// chosen row change only in commands. (The window ticks a box or chooses a row just before the
// command of that click runs: that is the command's doing, and stays out.) Only the controls
// changed since the last snapshot can differ from it; they stay marked for the command's end,
// which takes the rest of them.
void UndoHistory::takeTyping(Snapshot& snapshot, const ControlModel& window) {
    for (int i : window.changedSinceSnapshot()) {
        const Control& control = window.control(window.ids()[static_cast<std::size_t>(i)]);
        ControlState& saved = snapshot.controls[static_cast<std::size_t>(i)];
        saved.text = savedText(saved.text, control.text);
        saved.visible = control.visible;
        saved.enabled = control.enabled;
    }
    snapshot.focus = window.focus();
    snapshot.focusSelectsAll = window.focusSelectsAll();
}

// Through the model's own operations, which keep it whole. A field set here is no change the
// student made: its notification does not run, the snapshot holds what it wrote, and the
// window shows the snapshot.
void UndoHistory::restore(const Snapshot& snapshot, TessaroState& state) {
    restoreSheet(snapshot.sheet, state);
    state.schemaCollection = *snapshot.schemaCollection;
    state.theoremCollection = *snapshot.theoremCollection;
    state.game = *snapshot.game;
    state.collectionsRevision = snapshot.collectionsRevision;
    state.instantiation = snapshot.instantiation;
    ControlModel& window = state.window;
    const std::vector<int>& order = window.ids();
    for (std::size_t i = 0; i < order.size() && i < snapshot.controls.size(); ++i) {
        const int id = order[i];
        const ControlState& saved = snapshot.controls[i];
        if (isSetting(window, id)) continue;
        window.setText(id, texts_[saved.text]);
        window.show(id, saved.visible);
        window.enable(id, saved.enabled);
        window.setChecked(id, saved.checked);
        SavedRows& rows = lists_[saved.rows];
        if (window.rowsVersion(id) != rows.version) {
            window.setRows(id, rowsOf(rows));
            // The saved rows are the model's rows again, at its version now: the next step
            // shares their blocks up to the first row a command changes, instead of packing
            // them all anew. Item 0, the rows of every control that never had any, stays.
            if (saved.rows != 0) rows.version = window.rowsVersion(id);
        }
        window.selectRow(id, saved.selectedRow);
    }
    window.setFocus(snapshot.focus, snapshot.focusSelectsAll);
    while (window.takeChangedField() != 0) {
    }
    window.markSnapshot();
}

Snapshot& UndoHistory::at(int step) {
    const int slot = (first_ + step) % RingSize;
    ring_.reserve(RingSize);  // a snapshot stays where it is while the ring fills
    if (slot >= static_cast<int>(ring_.size())) ring_.resize(slot + 1);
    return ring_[slot];
}

void UndoHistory::restart(TessaroState& state) {
    first_ = 0;
    position_ = 0;
    count_ = 0;
    texts_.clear();
    lists_.clear();
    listPositions_.clear();
    const std::vector<int>& order = state.window.ids();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ControlKind kind = state.window.control(order[i]).kind;
        if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox)
            listPositions_.push_back(static_cast<int>(i));
    }
    take(at(0), state, nullptr);
    state.window.markSnapshot();
    state.sheetChangedFrom = MaxLines;
    count_ = 1;
    moved_ = false;
    savedProof_.reset();
    savedCollections_.reset();
    if (!state.proofUnsaved) savedProof_ = proofText(state);
    if (!state.collectionsUnsaved) savedCollections_ = collectionsText(state);
    showButtons(state);
}

// The current snapshot follows the window up to the command: what was typed since the last
// command comes back with an undo of this one.
void UndoHistory::beginCommand(const TessaroState& state) {
    makeRoom(state.window.ids().size());
    takeTyping(at(position_), state.window);
    moved_ = false;
    proofUnsavedBefore_ = state.proofUnsaved;
    collectionsUnsavedBefore_ = state.collectionsUnsaved;
}

void UndoHistory::endCommand(TessaroState& state) {
    if (!moved_) {
        const bool stepped = !sameWork(at(position_), state);
        if (stepped) {
            push(state);
        } else {
            makeRoom(state.window.ids().size());
            take(at(position_), state, &at(position_));  // the window as the command left it
        }
        state.window.markSnapshot();
        state.sheetChangedFrom = MaxLines;
        noteSavedWork(state, stepped);
    }
    moved_ = false;
    showButtons(state);
}

void UndoHistory::undo(TessaroState& state) {
    if (canUndo()) moveTo(state, position_ - 1);
}

void UndoHistory::redo(TessaroState& state) {
    if (canRedo()) moveTo(state, position_ + 1);
}

// A new step ends the way forward: the steps undone before it are gone.
void UndoHistory::push(TessaroState& state) {
    count_ = position_ + 1;
    if (count_ == RingSize) {
        first_ = (first_ + 1) % RingSize;
        --count_;
    }
    makeRoom(state.window.ids().size());  // before the slot of the new step counts as held
    Snapshot& next = at(count_);
    take(next, state, &at(count_ - 1));  // the step before, shared where it is alike
    position_ = count_++;
}

// Whether the work differs from what was saved is a comparison with the saved files' text,
// so an undo back to the saved state asks no question at the end, and one past a save does.
void UndoHistory::moveTo(TessaroState& state, int step) {
    position_ = step;
    restore(at(step), state);
    state.sheetChangedFrom = MaxLines;
    showFormulasAgain(state);  // the step may have been shown in the other glyphs
    moved_ = true;
    state.proofUnsaved = savedProof_ != proofText(state);
    state.collectionsUnsaved = savedCollections_ != collectionsText(state);
}

// A command that leaves nothing unsaved (a save, a load, "Reset") makes the work as it stands
// the saved work.
void UndoHistory::noteSavedWork(const TessaroState& state, bool stepped) {
    if (!state.proofUnsaved && (stepped || proofUnsavedBefore_)) savedProof_ = proofText(state);
    if (!state.collectionsUnsaved &&
        ((stepped && !collectionsAsBefore()) || collectionsUnsavedBefore_))
        savedCollections_ = collectionsText(state);
}

// The new step holds the collections and the game of the step before: a step that leaves them
// as they were saved leaves their saved text as it was.
bool UndoHistory::collectionsAsBefore() {
    if (position_ == 0) return false;
    const Snapshot& now = at(position_);
    const Snapshot& before = at(position_ - 1);
    return now.schemaCollection == before.schemaCollection &&
           now.theoremCollection == before.theoremCollection && now.game == before.game;
}

void UndoHistory::showButtons(TessaroState& state) const {
    state.window.enable(ids::UndoButton, canUndo());
    state.window.enable(ids::RedoButton, canRedo());
}

void undoChange(TessaroState& state) { state.history.undo(state); }
void redoChange(TessaroState& state) { state.history.redo(state); }

}  // namespace tessaro
