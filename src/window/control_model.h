// The main window as plain data: per control its text, visibility, enabled state, list rows,
// selection and check state, and which control has the focus. It is the one place the window's
// values are kept.
// Commands read and write only this; the Qt dialog mirrors it onto real widgets.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

enum class ControlKind { Static, Edit, IntegerEdit, Button, CheckBox, ListBox, ComboBox };

// A vertical bar beside the rows of a list, from firstRow to lastRow; bars with a higher depth
// stand further in. An open bar runs on to the last row and may grow.
struct RowBar {
    int firstRow = 0;
    int lastRow = 0;
    int depth = 0;
    bool open = false;
    bool operator==(const RowBar&) const = default;
};

// A text an edit field offers while the student types, and what choosing it puts into the
// field ("KB – Konjunktorbeseitigung" puts "KB").
struct Completion {
    std::u16string shown;
    std::u16string inserted;
    bool operator==(const Completion&) const = default;
};

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::u16string text;  // caption or field text, UTF-16 as in a widget
    bool visible = true;
    bool enabled = true;
    std::vector<std::u16string> rows;     // list and combo boxes
    int selectedRow = -1;                 // -1: no row selected
    bool checked = false;                 // check box
    std::u16string tooltip;               // what the control does, and its keys
    std::vector<RowBar> rowBars;          // list box: bars beside its rows
    std::vector<Completion> completions;  // edit field: texts offered while typing
    std::u16string placeholder;           // edit field: shown greyed while it is empty
};

// What changed in one control since the front end last took the changes. Rows: the list keeps
// its rows before `rowsFrom` (those in `replacedRows` with a new text), loses the others, and
// shows its rows from `rowsFrom` on as new. Bars: those beside the rows before `barsFrom` look
// as they did.
struct ControlChange {
    static constexpr int None = std::numeric_limits<int>::max();

    int id = 0;
    bool text = false;
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    bool selection = false;
    bool tooltip = false;
    bool bars = false;
    bool completions = false;
    bool placeholder = false;
    int rowsFrom = None;
    std::vector<int> replacedRows;  // ascending, each below rowsFrom
    int barsFrom = None;

    bool rowsChanged() const { return rowsFrom != None || !replacedRows.empty(); }
};

class ControlModel {
  public:
    ControlModel();  // every control as the window starts

    // An id without a control is a programming error: it fails an assert. Where asserts are off,
    // reading it gives an empty static and changing it changes a control that no one shows.
    bool has(int id) const;
    const Control& control(int id) const;
    const std::vector<int>& ids() const { return order_; }  // in tab order
    int position(int id) const;  // in ids(); -1 for an id without a control

    const std::u16string& text(int id) const;
    void setText(int id, std::u16string_view text);  // an edit field that changes waits
                                                     // for its change notification
    void show(int id, bool visible = true);
    void hide(int id) { show(id, false); }
    bool isVisible(int id) const;
    void enable(int id, bool enabled = true);
    void disable(int id) { enable(id, false); }
    bool isEnabled(int id) const;
    bool isChecked(int id) const;
    void setChecked(int id, bool checked);

    void clearList(int id);  // empty a list or combo box
    void appendRow(int id, std::u16string_view row);
    void setRow(int id, int row, std::u16string_view text);  // an existing row
    void truncateRows(int id, int count);  // the rows from count on go; a selection of one too
    // The list shows these rows; the rows it had before the first that differs stay.
    void setRows(int id, const std::vector<std::u16string>& rows);
    const std::vector<std::u16string>& rows(int id) const;
    // Changes whenever the rows change, to a number no rows of this model had before.
    std::uint64_t rowsVersion(int id) const;
    // The first row that may differ between the rows of that version and the rows now; 0 when
    // the model no longer knows (only the last few changes of each list are remembered).
    int rowsChangedFrom(int id, std::uint64_t version) const;
    void setRowBars(int id, std::vector<RowBar> bars);
    void setCompletions(int id, std::vector<Completion> completions);
    int selectedRow(int id) const;                 // -1 when none
    void selectRow(int id, int row);               // -1 clears; does not notify
    std::u16string selectedRowText(int id) const;  // empty when none
    void deleteRow(int id, int row);

    // An edit field's greyed hint while it is empty; never the field's text.
    void setPlaceholder(int id, std::u16string_view placeholder);

    void setFocus(int id, bool selectAll = false);  // focus, optionally selecting all text
    int focus() const { return focus_; }
    bool focusSelectsAll() const { return focusSelectsAll_; }

    // Change notifications run after the handler that changed a field, never inside it: an
    // edit field whose text changed waits here until the commands take it, whoever changed it
    // (typing or a command). Each field waits once, in the order of its first change: the
    // notifications read the field as it is then, so one run stands for any number of changes.
    int takeChangedField();  // the oldest waiting field, no longer
                             // waiting; 0 when none waits

    // What changed since the last call, per control in the order of its first change; the
    // model starts with every control changed, so the first call gives the whole window. The
    // focus is not in it: front ends compare it with the focus before the event.
    std::vector<ControlChange> takeChanges();
    bool hasChanges() const { return !changed_.empty(); }

    // The controls whose text, visibility, enabled or check state, selection or rows changed
    // since the last markSnapshot, as positions in ids(), each once. Apart from takeChanges,
    // so that the undo history stores only what changed while the front ends take theirs.
    const std::vector<int>& changedSinceSnapshot() const { return sinceSnapshot_; }
    void markSnapshot();  // what the window shows now is what the snapshot holds

  private:
    // One change of a list's rows: from which version to which, and the first row it touched.
    struct RowEdit {
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        int firstRow = 0;
    };
    static constexpr int RowEditsKept = 8;
    struct Entry {
        Control control;
        ControlChange change;
        bool waiting = false;        // in changed_
        bool sinceSnapshot = false;  // in sinceSnapshot_
        std::uint64_t rowsVersion = 0;
        std::array<RowEdit, RowEditsKept> rowEdits{};  // a ring, the newest at rowEditCount - 1
        int rowEditCount = 0;                          // ever made
    };
    // changeOf, and the rows, changed from firstRow on, get a new version
    ControlChange& rowsChange(int id, int firstRow);
    Control& at(int id);
    ControlChange& changeOf(int id);  // listed as changed
    // changeOf, and listed as changed since the snapshot: what an undo step holds changed
    ControlChange& heldChange(int id);
    const Entry* find(int id) const;  // null: no control has this id
    Entry* find(int id);
    std::vector<Entry> entries_;  // in the order of order_
    std::vector<int> slotOfId_;   // id - firstId_ -> index into entries_, -1: none
    int firstId_ = 0;
    std::vector<int> changed_;
    std::vector<int> sinceSnapshot_;  // positions in order_
    std::uint64_t rowVersions_ = 0;
    std::vector<int> order_;
    std::vector<int> changedFields_;
    Control unshown_;  // what a change of an unknown id hits
    ControlChange unshownChange_;
    int focus_ = 0;
    bool focusSelectsAll_ = false;
};

}  // namespace tessaro
