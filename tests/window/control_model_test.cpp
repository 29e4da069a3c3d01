// The control model: the window as data.
#include "window/control_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "window/control_ids.h"

namespace tessaro {
namespace {

// The notifications run later and read the field as it is then: each changed field waits once.
TEST(control_model, changed_edit_fields_wait_once_in_the_order_they_first_changed) {
    ControlModel window;
    window.setText(ids::Rule, u"S");
    window.setText(ids::Formula, u"A");
    window.setText(ids::Rule, u"SE");
    window.setText(ids::ApplicationLine1, u"1");
    window.setText(ids::Message, u"viel Spaß");  // a static: no notification
    window.setText(ids::Performator, u"");       // unchanged: no notification
    window.setText(ids::ConcreteFormula, u"B");
    window.setText(ids::ConcreteFormula, u"");  // changed back, but it did change

    std::vector<int> waiting;
    while (const int id = window.takeChangedField()) waiting.push_back(id);
    EXPECT_EQ(waiting, (std::vector<int>{ids::Rule, ids::Formula, ids::ApplicationLine1,
                                         ids::ConcreteFormula}));

    window.setText(ids::Formula, u"AsB");  // taken fields wait again after their next change
    EXPECT_EQ(window.takeChangedField(), ids::Formula);
    EXPECT_EQ(window.takeChangedField(), 0);
}

TEST(control_model, lists_keep_the_selection_on_delete) {
    ControlModel window;
    for (const char16_t* row : {u"(AsA)", u"Über", u"qxF(x)"})
        window.appendRow(ids::LevelList, row);
    window.selectRow(ids::LevelList, 2);
    window.deleteRow(ids::LevelList, 0);
    EXPECT_EQ(window.selectedRowText(ids::LevelList), u"qxF(x)");
    window.deleteRow(ids::LevelList, 1);
    EXPECT_EQ(window.selectedRow(ids::LevelList), -1);
    window.deleteRow(ids::LevelList, 7);
    window.selectRow(ids::LevelList, 3);
    EXPECT_EQ(window.selectedRow(ids::LevelList), -1);
    EXPECT_EQ(window.rows(ids::LevelList), std::vector<std::u16string>{u"Über"});
}

// A front end takes what changed once per event: the first time the whole window, then only
// the controls that changed, and of a list only the rows that changed.
TEST(control_model, changes_name_only_what_changed_since_the_front_end_took_them) {
    ControlModel window;
    EXPECT_EQ(window.takeChanges().size(), window.ids().size());  // all of it, at first
    EXPECT_TRUE(window.takeChanges().empty());

    window.setText(ids::Message, u"");  // as it was: no change
    window.hide(ids::ErrorLabel);       // hidden already
    for (const char16_t* row : {u"0", u"1", u"2", u"3"}) window.appendRow(ids::NumberList, row);
    window.takeChanges();

    window.setRow(ids::NumberList, 1, u"1 neu");
    window.setRow(ids::NumberList, 3, u"3");  // its own text: no change
    window.appendRow(ids::NumberList, u"4");
    window.setText(ids::Message, u"Richtig!");
    window.setText(ids::Message, u"");  // changed and back: the front end looks again
    std::vector<ControlChange> changes = window.takeChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].id, ids::NumberList);
    EXPECT_EQ(changes[0].replacedRows, std::vector<int>{1});
    EXPECT_EQ(changes[0].rowsFrom, 4);
    EXPECT_FALSE(changes[0].text);
    EXPECT_EQ(changes[1].id, ids::Message);
    EXPECT_TRUE(changes[1].text);

    // A row replaced and then cut off is one of the new rows, not a replaced one.
    window.setRow(ids::NumberList, 2, u"2 neu");
    window.truncateRows(ids::NumberList, 1);
    window.appendRow(ids::NumberList, u"1");
    changes = window.takeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].replacedRows.empty());
    EXPECT_EQ(changes[0].rowsFrom, 1);

    // Rows set as a whole change from the first that differs.
    window.setRows(ids::NumberList, {u"0", u"1", u"x"});
    changes = window.takeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].rowsFrom, 2);
    window.setRows(ids::NumberList, {u"0", u"1", u"x"});
    EXPECT_TRUE(window.takeChanges().empty());
}

// Bars that only grew or ended change the rows from their last row on.
TEST(control_model, bars_change_from_the_first_row_whose_bars_look_different) {
    ControlModel window;
    window.setRowBars(ids::FormulaList, {{1, 5, 0, true}, {3, 5, 1, true}});
    window.takeChanges();
    window.setRowBars(ids::FormulaList, {{1, 6, 0, true}, {3, 5, 1, false}});
    std::vector<ControlChange> changes = window.takeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].bars);
    EXPECT_EQ(changes[0].barsFrom, 5);
    window.setRowBars(ids::FormulaList, {{1, 6, 0, true}, {3, 5, 1, false}, {6, 6, 1, true}});
    changes = window.takeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].barsFrom, 6);
}

// The undo history asks from which row on a list changed since the version it holds: the
// first row any change since touched, or 0 once the model no longer remembers that far back.
TEST(control_model, rows_changed_from_the_first_row_touched_since_a_version) {
    ControlModel window;
    for (const char16_t* row : {u"0", u"1", u"2", u"3"}) window.appendRow(ids::NumberList, row);
    const std::uint64_t four = window.rowsVersion(ids::NumberList);
    EXPECT_EQ(window.rowsChangedFrom(ids::NumberList, four), 4);  // nothing since

    window.appendRow(ids::NumberList, u"4");
    EXPECT_NE(window.rowsVersion(ids::NumberList), four);
    EXPECT_EQ(window.rowsChangedFrom(ids::NumberList, four), 4);
    window.setRow(ids::NumberList, 2, u"2 neu");
    EXPECT_EQ(window.rowsChangedFrom(ids::NumberList, four), 2);
    const std::uint64_t replaced = window.rowsVersion(ids::NumberList);
    window.deleteRow(ids::NumberList, 3);
    window.truncateRows(ids::NumberList, 1);
    EXPECT_EQ(window.rowsChangedFrom(ids::NumberList, replaced), 1);
    window.appendRow(ids::FormulaList, u"other list");  // no change of this one
    EXPECT_EQ(window.rowsChangedFrom(ids::NumberList, replaced), 1);

    for (int i = 0; i < 20; ++i) window.appendRow(ids::NumberList, u"row");
    EXPECT_EQ(window.rowsChangedFrom(ids::NumberList, replaced), 0);  // too long ago
}

// The undo history stores only the controls changed since its last snapshot: what a step
// holds changes the marks (texts, state, selection, rows), what no step holds does not (bars),
// and a front end taking its own changes leaves them.
TEST(control_model, marks_what_changed_since_the_snapshot_apart_from_the_front_ends_changes) {
    ControlModel window;
    window.markSnapshot();
    EXPECT_TRUE(window.changedSinceSnapshot().empty());
    const int formula = window.position(ids::Formula);
    const int numbers = window.position(ids::NumberList);
    ASSERT_EQ(window.ids()[static_cast<std::size_t>(formula)], ids::Formula);
    ASSERT_EQ(window.ids()[static_cast<std::size_t>(numbers)], ids::NumberList);

    window.setText(ids::Formula, u"A");
    window.appendRow(ids::NumberList, u"0");
    window.setText(ids::Formula, u"B");
    window.setRowBars(ids::FormulaList, {{0, 0, 0, true}});
    window.takeChanges();
    EXPECT_EQ(window.changedSinceSnapshot(), (std::vector<int>{formula, numbers}));

    window.markSnapshot();
    EXPECT_TRUE(window.changedSinceSnapshot().empty());
    window.selectRow(ids::NumberList, 0);
    window.disable(ids::Formula);
    EXPECT_EQ(window.changedSinceSnapshot(), (std::vector<int>{numbers, formula}));
}

// An id no control has (1044 lies in the gap of the numbering) fails its assert. Where asserts
// are off, as in a release build, it reads as an empty control and changes nothing the window has.
TEST(control_model_DeathTest, unknown_id_stops_a_debug_build_and_harms_nothing_in_release) {
    constexpr int Unknown = 1044;
    ControlModel window;
    EXPECT_FALSE(window.has(Unknown));
    EXPECT_DEBUG_DEATH(EXPECT_EQ(window.text(Unknown), u""), "no control has this id");
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(window.rows(Unknown).empty()), "no control has this id");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(window.selectedRowText(Unknown), u""), "no control has this id");
    EXPECT_DEBUG_DEATH(window.setText(Unknown, u"A"), "no control has this id");
    EXPECT_DEBUG_DEATH(window.appendRow(Unknown, u"A"), "no control has this id");
    EXPECT_DEBUG_DEATH(window.selectRow(Unknown, 0), "no control has this id");
    EXPECT_DEBUG_DEATH(window.setFocus(Unknown, true), "no control has this id");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(window.selectedRow(Unknown), -1), "no control has this id");

    // Nothing of it reached a control the window has.
    const ControlModel untouched;
    for (int id : window.ids()) {
        EXPECT_EQ(window.text(id), untouched.text(id)) << id;
        EXPECT_EQ(window.rows(id), untouched.rows(id)) << id;
    }
    EXPECT_EQ(window.focus(), untouched.focus());
    EXPECT_FALSE(window.focusSelectsAll());
    EXPECT_EQ(window.takeChangedField(), 0);
}

}  // namespace
}  // namespace tessaro
