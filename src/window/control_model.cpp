/*
 * Holds every window control, built from a design table in tab order, and turns each changed value
 * into a pending ControlChange for the front ends. Setters record nothing when the value stays as
 * stored; otherwise they mark the control through changeOf, or through heldChange when the undo
 * snapshot must hold the change. Row edits get a version from one counter and a ring of recent
 * edits, so a front end holding an old version can ask from which row to rebuild. takeChanges,
 * takeChangedField and markSnapshot each empty their own list.
 */
#include "window/control_model.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>

#include "window/control_ids.h"
#include "window/control_tooltips.h"

namespace tessaro {
namespace {

// One row of the design table below: the values a control starts with, which the constructor
// copies into its Control.
struct ControlDesign {
    int id;
    ControlKind kind;
    const char16_t* caption;
    bool visible;
    bool enabled;
};

using K = ControlKind;

// Every control with an id, with its design caption and initial state, in tab order: the order
// a student reads the window in, which Tab and Return follow. The entry fields and their
// buttons come first, as the focus starts in the performator field; then the proof columns, the
// collections (each collect button before its list, the instantiation row above the schema
// list), the option buttons row by row, the check boxes and the level controls.
constexpr ControlDesign Designs[] = {
    {ids::Performator, K::Edit, u"", true, true},
    {ids::Formula, K::Edit, u"", true, true},
    {ids::Rule, K::Edit, u"", true, true},
    {ids::ApplicationLine1, K::IntegerEdit, u"", true, false},
    {ids::ApplicationLine2, K::IntegerEdit, u"", true, false},
    {ids::ApplicationLine3, K::IntegerEdit, u"", true, false},
    {ids::EnterButton, K::Button, u"Enter", true, true},
    {ids::HintButton, K::Button, u"Tipp", true, false},
    {ids::DeleteLineButton, K::Button, u"Zeile löschen", true, true},
    {ids::ResetButton, K::Button, u"Reset", true, true},
    {ids::UndoButton, K::Button, u"Rückgängig", false, false},
    {ids::RedoButton, K::Button, u"Wiederholen", false, false},
    {ids::NumberList, K::ListBox, u"", true, true},
    {ids::FormulaList, K::ListBox, u"", true, true},
    {ids::RuleList, K::ListBox, u"", true, true},
    {ids::CollectSchemaButton, K::Button,
     u">>>>>>>> Aussage in Schema- sammlung aufnehmen >>>>>>>>", false, true},
    {ids::ConcreteFormula, K::Edit, u"", false, true},
    {ids::AcceptConcreteButton, K::Button, u"Eingabe", false, true},
    {ids::CancelInstantiationButton, K::Button, u"Abbrechen", false, true},
    {ids::SchemaList, K::ListBox, u"", true, true},
    {ids::CollectTheoremButton, K::Button,
     u">>>>>>>> Aussage in Theorem- sammlung aufnehmen >>>>>>>>", false, true},
    {ids::TheoremList, K::ListBox, u"", true, true},
    {ids::SaveDerivationButton, K::Button, u"Ableitung speichern", true, true},
    {ids::LoadDerivationButton, K::Button, u"Ableitung laden", true, true},
    {ids::SaveListButton, K::Button, u"Schema- / Theoremliste speichern", true, true},
    {ids::LoadListButton, K::Button, u"Schema- / Theoremliste laden", true, true},
    {ids::CopyProofButton, K::Button, u"Beweis kopieren", true, false},
    {ids::LatexExportButton, K::Button, u"Als LaTeX exportieren", true, false},
    {ids::PrintButton, K::Button, u"Drucken...", true, false},
    {ids::PdfExportButton, K::Button, u"Als PDF speichern", true, false},
    {ids::OpenSheetButton, K::Button, u"Übungsblatt öffnen", true, true},
    {ids::TaskList, K::ListBox, u"", false, true},
    {ids::StudentName, K::Edit, u"", false, true},
    {ids::StudentNumber, K::Edit, u"", false, true},
    {ids::SaveSubmissionButton, K::Button, u"Abgabe speichern", false, true},
    {ids::CloseSheetButton, K::Button, u"Übungsblatt schließen", false, true},
    {ids::GameMode, K::CheckBox, u"Spielmodus", true, true},
    {ids::StrictCheck, K::CheckBox, u"Strenge Prüfung", true, true},
    {ids::TextbookGlyphs, K::CheckBox, u"Lehrbuchzeichen", true, true},
    {ids::HelpButton, K::Button, u"Hilfe", false, true},
    {ids::PreviousLevelButton, K::Button, u"<<", false, true},
    {ids::NextLevelButton, K::Button, u">>", false, true},
    {ids::LevelList, K::ComboBox, u"", false, true},
    {ids::Heading, K::Static, u"Beweis / Beweisschema / Ableitung / Ableitungsschema:", true, true},
    {ids::CombinedHeading, K::Static, u"Beweis / Beweisschema / Ableitung / Ableitungsschema:",
     true, true},
    {ids::Preview, K::Static, u"", true, true},
    {ids::ErrorLabel, K::Static, u"FEHLER:", false, true},
    {ids::Message, K::Static, u"", true, true},
    {ids::FormulaLabel, K::Static, u"Formel:", true, true},
    {ids::CombinedLabel, K::Static, u"Aussage / Aussagenschema:", true, true},
    {ids::PremiseSectionCaption, K::Static, u"Prämissenabschnitt von   bis", false, true},
    {ids::Comment, K::Static, u"", true, true},
    {ids::SchemaCaption, K::Static, u"Schemasammlung:", true, true},
    {ids::LetterAsked, K::Static, u"Statisch", false, true},
    {ids::LevelLabel, K::Static, u"Level 1:", false, true},
    {ids::LevelName, K::Static, u"Der Konjunktor:", false, true},
    {ids::LevelPercent, K::Static, u"0%", false, true},
    {ids::SheetTitle, K::Static, u"", false, true},
    {ids::TaskHint, K::Static, u"", false, true},
    {ids::StudentNameCaption, K::Static, u"Name:", false, true},
    {ids::StudentNumberCaption, K::Static, u"Matrikelnummer:", false, true},
    {ids::LevelHint, K::Static,
     u"Beweise diese Aussagenschemata um das nächste Level freizuschalten:", false, true},
};

// What reading an unknown id gives where asserts are off.
const Control NoControl{};

}  // namespace

ControlModel::ControlModel() {
    const auto [lowest, highest] = std::minmax_element(
        std::begin(Designs), std::end(Designs),
        [](const ControlDesign& a, const ControlDesign& b) { return a.id < b.id; });
    firstId_ = lowest->id;
    // slotOfId_ covers every number from the lowest to the highest id, e.g. 1000 to 1079 gives 80
    // slots; numbers without a design entry keep -1.
    slotOfId_.assign(static_cast<std::size_t>(highest->id - firstId_ + 1), -1);
    entries_.reserve(std::size(Designs));
    for (const ControlDesign& design : Designs) {
        // The slot is set before emplace_back, so it is the index the new entry gets; a second
        // design with the same id would overwrite it.
        slotOfId_[static_cast<std::size_t>(design.id - firstId_)] =
            static_cast<int>(entries_.size());
        Entry& entry = entries_.emplace_back();
        Control& control = entry.control;
        control.id = design.id;
        control.kind = design.kind;
        control.text = design.caption;
        control.visible = design.visible;
        control.enabled = design.enabled;
        control.tooltip = controlTooltip(design.id);
        order_.push_back(design.id);
        // The front end has shown nothing yet: everything is new to it.
        ControlChange& change = changeOf(design.id);
        change.text = change.visible = change.enabled = change.checked = change.selection =
            change.tooltip = change.bars = change.completions = change.placeholder = true;
        change.rowsFrom = 0;
        change.barsFrom = 0;
    }
    // The focus starts on the first control in tab order, the performator field.
    focus_ = order_.front();
}

// Looked up through a table by id, not a search: commands ask for controls all the time.
const ControlModel::Entry* ControlModel::find(int id) const {
    const auto slot = static_cast<std::size_t>(id - firstId_);
    // An id below firstId_ gives a negative difference; the first test rejects it, and ids past
    // the highest fail the size test.
    if (id < firstId_ || slot >= slotOfId_.size() || slotOfId_[slot] < 0) return nullptr;
    return &entries_[static_cast<std::size_t>(slotOfId_[slot])];
}

ControlModel::Entry* ControlModel::find(int id) {
    // The non-const lookup reuses the const one, so both share one range check.
    return const_cast<Entry*>(static_cast<const ControlModel*>(this)->find(id));
}

bool ControlModel::has(int id) const { return find(id) != nullptr; }

int ControlModel::position(int id) const {
    const Entry* found = find(id);
    // Entries are stored in tab order, so the index into entries_ is also the position in ids().
    return found != nullptr ? static_cast<int>(found - entries_.data()) : -1;
}

const Control& ControlModel::control(int id) const {
    const Entry* found = find(id);
    assert(found != nullptr && "no control has this id");
    // Where asserts are off an unknown id reads the empty NoControl.
    return found != nullptr ? found->control : NoControl;
}

// An unknown id gets a fresh control each time, so nothing written to one is read back.
Control& ControlModel::at(int id) {
    Entry* found = find(id);
    assert(found != nullptr && "no control has this id");
    if (found != nullptr) return found->control;
    unshown_ = Control{};
    return unshown_;
}

ControlChange& ControlModel::changeOf(int id) {
    Entry* found = find(id);
    if (found == nullptr) {
        // An unknown id gets a reset scratch change that is never queued, so what is written to it
        // reaches no front end.
        unshownChange_ = ControlChange{};
        return unshownChange_;
    }
    Entry& entry = *found;
    // Only the first change since the last takeChanges queues the id; later changes set more flags
    // in the same pending ControlChange.
    if (!entry.waiting) {
        entry.waiting = true;
        entry.change.id = id;
        changed_.push_back(id);
    }
    return entry.change;
}

ControlChange& ControlModel::heldChange(int id) {
    // The entry's position, not its id, is listed once, until markSnapshot clears the flags.
    if (Entry* found = find(id); found != nullptr && !found->sinceSnapshot) {
        found->sinceSnapshot = true;
        sinceSnapshot_.push_back(static_cast<int>(found - entries_.data()));
    }
    return changeOf(id);
}

void ControlModel::markSnapshot() {
    for (int position : sinceSnapshot_)
        entries_[static_cast<std::size_t>(position)].sinceSnapshot = false;
    sinceSnapshot_.clear();
}

ControlChange& ControlModel::rowsChange(int id, int firstRow) {
    if (Entry* found = find(id)) {
        Entry& entry = *found;
        const std::uint64_t before = entry.rowsVersion;
        // One counter serves all lists, so no two row states of the model share a number; the edit
        // goes into slot rowEditCount % 8, the ninth edit overwriting the first.
        entry.rowsVersion = ++rowVersions_;
        entry.rowEdits[entry.rowEditCount++ % RowEditsKept] = {before, entry.rowsVersion, firstRow};
    }
    // Row edits also count for the undo snapshot.
    return heldChange(id);
}

// Walks the kept edits from newest to oldest, taking the lowest firstRow, until it meets the edit
// that started at `version`. Example: edits 5→7 at row 3, then 7→9 at row 1, asked for 5: the
// newest gives 1, the next has before 5 and returns min(1, 3) = 1.
int ControlModel::rowsChangedFrom(int id, std::uint64_t version) const {
    const Entry* found = find(id);
    if (found == nullptr) return 0;
    const Entry& entry = *found;
    // The rows are still those of that version: no row differs, so the answer is the row count.
    if (entry.rowsVersion == version) return static_cast<int>(entry.control.rows.size());
    int first = static_cast<int>(entry.control.rows.size());
    const int kept = std::min(entry.rowEditCount, RowEditsKept);
    for (int back = 1; back <= kept; ++back) {
        const RowEdit& edit = entry.rowEdits[(entry.rowEditCount - back) % RowEditsKept];
        first = std::min(first, edit.firstRow);
        if (edit.before == version) return first;
    }
    // The version is older than the kept edits or unknown: the whole list may differ.
    return 0;
}

std::uint64_t ControlModel::rowsVersion(int id) const {
    const Entry* found = find(id);
    return found != nullptr ? found->rowsVersion : 0;
}

std::vector<ControlChange> ControlModel::takeChanges() {
    std::vector<ControlChange> changes;
    changes.reserve(changed_.size());
    for (int id : changed_) {
        // changed_ holds only ids that changeOf found, so this lookup cannot miss.
        Entry& entry = *find(id);
        ControlChange& change = entry.change;
        // Rows replaced and then cut off or replaced again from an earlier row on are new rows.
        std::erase_if(change.replacedRows, [&](int row) { return row >= change.rowsFrom; });
        changes.push_back(std::move(change));
        // Resetting the change and waiting lets the next changeOf queue the control afresh.
        change = ControlChange{};
        entry.waiting = false;
    }
    changed_.clear();
    return changes;
}

const std::u16string& ControlModel::text(int id) const { return control(id).text; }

void ControlModel::setText(int id, std::u16string_view text) {
    Control& control = at(id);
    if (control.text == text) return;
    control.text = text;
    heldChange(id).text = true;
    // Captions and buttons only record the change; an edit field also joins changedFields_ once,
    // in the order of its first change.
    const bool isField =
        control.kind == ControlKind::Edit || control.kind == ControlKind::IntegerEdit;
    if (isField &&
        std::find(changedFields_.begin(), changedFields_.end(), id) == changedFields_.end())
        changedFields_.push_back(id);
}

int ControlModel::takeChangedField() {
    // 0 cannot clash with a control, as every design id is 1000 or more.
    if (changedFields_.empty()) return 0;
    const int id = changedFields_.front();
    // Taken from the front, so fields come out in the order of their first change.
    changedFields_.erase(changedFields_.begin());
    return id;
}

// Like enable and setChecked, records only a real change, through heldChange so the undo snapshot
// holds it.
void ControlModel::show(int id, bool visible) {
    Control& control = at(id);
    if (control.visible == visible) return;
    control.visible = visible;
    heldChange(id).visible = true;
}

bool ControlModel::isVisible(int id) const { return control(id).visible; }

void ControlModel::enable(int id, bool enabled) {
    Control& control = at(id);
    if (control.enabled == enabled) return;
    control.enabled = enabled;
    heldChange(id).enabled = true;
}

bool ControlModel::isEnabled(int id) const { return control(id).enabled; }
bool ControlModel::isChecked(int id) const { return control(id).checked; }

void ControlModel::setChecked(int id, bool checked) {
    Control& control = at(id);
    if (control.checked == checked) return;
    control.checked = checked;
    heldChange(id).checked = true;
}

void ControlModel::clearList(int id) {
    truncateRows(id, 0);
    selectRow(id, -1);
}

void ControlModel::appendRow(int id, std::u16string_view row) {
    Control& control = at(id);
    // The new row's index is the old row count, e.g. a 3-row list appends row 3; rowsFrom drops to
    // 3 at most, so the front end shows it as new.
    ControlChange& change = rowsChange(id, static_cast<int>(control.rows.size()));
    change.rowsFrom = std::min(change.rowsFrom, static_cast<int>(control.rows.size()));
    control.rows.emplace_back(row);
}

void ControlModel::setRow(int id, int row, std::u16string_view text) {
    Control& control = at(id);
    // An index out of range or an unchanged text records nothing.
    if (row < 0 || row >= static_cast<int>(control.rows.size()) || control.rows[row] == text)
        return;
    control.rows[row].assign(text);
    ControlChange& change = rowsChange(id, row);
    // A row at or past rowsFrom is sent whole anyway; a row before it enters replacedRows once,
    // inserted where they stay ascending.
    if (row < change.rowsFrom &&
        !std::binary_search(change.replacedRows.begin(), change.replacedRows.end(), row))
        change.replacedRows.insert(
            std::upper_bound(change.replacedRows.begin(), change.replacedRows.end(), row), row);
}

void ControlModel::truncateRows(int id, int count) {
    Control& control = at(id);
    // A negative count means 0; a count at or past the row count cuts nothing and records nothing.
    count = std::max(count, 0);
    if (count >= static_cast<int>(control.rows.size())) return;
    control.rows.resize(static_cast<std::size_t>(count));
    ControlChange& change = rowsChange(id, count);
    change.rowsFrom = std::min(change.rowsFrom, count);
    // A selection in the cut rows is cleared, e.g. row 4 selected with count 3.
    if (control.selectedRow >= count) selectRow(id, -1);
}

void ControlModel::setRows(int id, const std::vector<std::u16string>& rows) {
    const std::vector<std::u16string>& shown = at(id).rows;
    const std::size_t common = std::min(shown.size(), rows.size());
    std::size_t first = 0;
    while (first < common && shown[first] == rows[first]) ++first;
    if (first == rows.size() && first == shown.size()) return;
    truncateRows(id, static_cast<int>(first));
    for (std::size_t row = first; row < rows.size(); ++row) appendRow(id, rows[row]);
}

namespace {

// The first row beside which the bars may look different: a bar that only grew or ended
// changes from its old or new last row on, any other from its first.
// The bars the two lists begin with alike are the same bars in both and are passed over: a
// command that changed the last rows compares only the last few bars.
int firstChangedBarRow(const std::vector<RowBar>& before, const std::vector<RowBar>& after) {
    // Leading bars that are equal pair by pair are skipped; only the rests are compared, each way.
    const auto [beforeRest, afterRest] =
        std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    using Bars = std::vector<RowBar>::const_iterator;
    int first = ControlChange::None;
    const auto note = [&](Bars these, Bars theseEnd, Bars others, Bars othersEnd) {
        for (; these != theseEnd; ++these) {
            const RowBar& bar = *these;
            // A bar found unchanged in the other rest is skipped.
            if (std::find(others, othersEnd, bar) != othersEnd) continue;
            const auto same = std::find_if(others, othersEnd, [&](const RowBar& other) {
                return other.firstRow == bar.firstRow && other.depth == bar.depth;
            });
            // A bar with the same firstRow and depth only grew or ended, so the bars differ from
            // the lower of the two last rows, e.g. lastRow 5 becoming 7 gives 5; any other bar
            // differs from its first row.
            first = std::min(
                first, same != othersEnd ? std::min(bar.lastRow, same->lastRow) : bar.firstRow);
        }
    };
    // Both directions: a bar only in before and a bar only in after each lower the result.
    note(beforeRest, before.end(), afterRest, after.end());
    note(afterRest, after.end(), beforeRest, before.end());
    // None when both rests hold the same bars.
    return first;
}

}  // namespace

void ControlModel::setRowBars(int id, std::vector<RowBar> bars) {
    Control& control = at(id);
    if (control.rowBars == bars) return;
    // Through changeOf, not heldChange: bars, completions and placeholders never enter the undo
    // snapshot list.
    ControlChange& change = changeOf(id);
    change.bars = true;
    // The minimum keeps the earliest row when the bars change several times before takeChanges.
    change.barsFrom = std::min(change.barsFrom, firstChangedBarRow(control.rowBars, bars));
    control.rowBars = std::move(bars);
}

void ControlModel::setCompletions(int id, std::vector<Completion> completions) {
    Control& control = at(id);
    if (control.completions == completions) return;
    control.completions = std::move(completions);
    changeOf(id).completions = true;
}

void ControlModel::setPlaceholder(int id, std::u16string_view placeholder) {
    Control& control = at(id);
    if (control.placeholder == placeholder) return;
    control.placeholder = placeholder;
    changeOf(id).placeholder = true;
}

const std::vector<std::u16string>& ControlModel::rows(int id) const { return control(id).rows; }

int ControlModel::selectedRow(int id) const { return control(id).selectedRow; }

void ControlModel::selectRow(int id, int row) {
    Control& control = at(id);
    // A row out of range, e.g. 5 in a 3-row list, clears the selection.
    const int selected = (row >= 0 && row < static_cast<int>(control.rows.size())) ? row : -1;
    if (control.selectedRow == selected) return;
    control.selectedRow = selected;
    heldChange(id).selection = true;
}

std::u16string ControlModel::selectedRowText(int id) const {
    const Control& c = control(id);
    // Indexing relies on selectedRow staying within the rows, which selectRow, truncateRows and
    // deleteRow keep.
    return c.selectedRow < 0 ? std::u16string() : c.rows[c.selectedRow];
}

void ControlModel::deleteRow(int id, int row) {
    Control& control = at(id);
    if (row < 0 || row >= static_cast<int>(control.rows.size())) return;
    ControlChange& change = rowsChange(id, row);
    // The deleted row and every row after it are sent as new.
    change.rowsFrom = std::min(change.rowsFrom, row);
    control.rows.erase(control.rows.begin() + row);
    // A selection after the deleted row moves up one, e.g. 4 becomes 3; one before it stays, and
    // then no selection change is recorded.
    if (control.selectedRow == row)
        control.selectedRow = -1;
    else if (control.selectedRow > row)
        --control.selectedRow;
    else
        return;
    // Set on the change that rowsChange returned, which already counts for the snapshot.
    change.selection = true;
}

// The focus is only stored here; no ControlChange records it.
void ControlModel::setFocus(int id, bool selectAll) {
    assert(has(id) && "no control has this id");
    if (!has(id)) return;  // the focus stays on a control the window has
    focus_ = id;
    focusSelectsAll_ = selectAll;
}

}  // namespace tessaro
