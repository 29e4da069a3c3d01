// The control model: the window as data, and the exchange with the window's data record.
#include "window/control_model.h"

#include <gtest/gtest.h>

#include "window/control_ids.h"

namespace tessaro {
namespace {

TEST(control_model, integer_fields_take_a_minus_sign_and_digits_only) {
    struct Case {
        const char16_t* text;
        bool accepted;
        int value;
    };
    const Case cases[] = {
        {u"0", true, 0},
        {u"42", true, 42},
        {u"-3", true, -3},
        {u"007", true, 7},
        {u"2147483647", true, 2147483647},
        {u"-2147483648", true, -2147483647 - 1},
        {u"2147483648", false, 0},
        {u"99999999999999999999", false, 0},
        {u"", false, 0},
        {u"-", false, 0},
        {u"+1", false, 0},
        {u" 1", false, 0},
        {u"1 ", false, 0},
        {u"1x", false, 0},
        {u"--1", false, 0},
        {u"١", false, 0},
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(parseInteger(c.text, value), c.accepted) << c.value;
        if (c.accepted) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(control_model, only_an_enabled_integer_field_without_integer_fails_the_read) {
    ControlModel window;
    window.setText(ids::ApplicationLine1, u"abc");  // disabled at start
    EXPECT_TRUE(window.readAll());

    window.enable(ids::ApplicationLine1);
    window.setText(ids::ApplicationLine2, u"5");
    std::u16string problem;
    EXPECT_FALSE(window.readAll(&problem));
    EXPECT_EQ(problem,
              u"Keine gültige Anwendungszeile: Im Feld der 1. Anwendungszeile steht keine ganze "
              u"Zahl.");
    EXPECT_EQ(window.data.applicationLines[1], 5);
}

TEST(control_model, write_all_notifies_changed_fields_only) {
    ControlModel window;
    window.writeAll();  // the integer fields show their 0
    std::vector<int> changed;
    window.textChanged = [&changed](int id) { changed.push_back(id); };
    window.readAll();
    window.data.formula = u"A";
    window.data.comment = u"Angenommen.";  // a static: no notification
    window.writeAll();
    EXPECT_EQ(changed, std::vector<int>{ids::Formula});
}

TEST(control_model, lists_find_by_prefix_ignoring_case_and_keep_the_selection_on_delete) {
    ControlModel window;
    for (const char16_t* row : {u"(AsA)", u"Über", u"qxF(x)"})
        window.appendRow(ids::LevelList, row);
    EXPECT_EQ(window.findRowWithPrefix(ids::LevelList, u"üB"), 1);
    EXPECT_EQ(window.findRowWithPrefix(ids::LevelList, u"QX"), 2);
    EXPECT_EQ(window.findRowWithPrefix(ids::LevelList, u"(AsA)x"), -1);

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

}  // namespace
}  // namespace tessaro
