// The control model: the window as data.
#include "window/control_model.h"

#include <gtest/gtest.h>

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
