// The window's data record and the fields: one read and one write, each of all of them.
#include "commands/window_data.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// Pops ids until takeChangedField returns 0, the value for nothing waiting, keeping the model's
// order.
std::vector<int> takeChangedFields(ControlModel& window) {
    std::vector<int> fields;
    while (const int id = window.takeChangedField()) fields.push_back(id);
    return fields;
}

// Each text is tried in each of the three application-line fields. The fields start at -99, so a
// refused text can be seen to leave the stored value as it was.
TEST(window_data, integer_fields_take_a_minus_sign_and_digits_only) {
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
        {u"١", false, 0},   // ARABIC-INDIC DIGIT ONE
        {u"１", false, 0},  // FULLWIDTH DIGIT ONE
        {u"¹", false, 0},   // a Windows-1252 character, but no digit
        {u"4²", false, 0},
        {u"−1", false, 0},  // MINUS SIGN
    };
    for (const Case& c : cases) {
        // The case's index comes from its distance to the array start.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        for (int slot = 0; slot < 3; ++slot) {
            ControlModel window;
            window.data.applicationLines = {-99, -99, -99};
            const int field = ids::ApplicationLines[slot];
            // The field is enabled because a disabled field's text does not fail the read.
            window.enable(field);
            window.setText(field, c.text);
            std::u16string problem;
            EXPECT_EQ(readWindowData(window, &problem), c.accepted);
            EXPECT_EQ(window.data.applicationLines[slot], c.accepted ? c.value : -99);
            if (c.accepted) {
                EXPECT_EQ(problem, u"");
            } else {
                // u'1' + slot gives the field's ordinal, 1 to 3.
                EXPECT_EQ(problem, u"Keine gültige Anwendungszeile: Im Feld der " +
                                       std::u16string(1, static_cast<char16_t>(u'1' + slot)) +
                                       u". Anwendungszeile steht keine ganze Zahl.");
            }
        }
    }
}

// Field 1 fails once enabled, yet field 2's 5 is stored as well, so a failed read still takes the
// other fields' values.
TEST(window_data, only_an_enabled_integer_field_without_integer_fails_the_read) {
    ControlModel window;
    window.setText(ids::ApplicationLine1, u"abc");  // disabled at start
    EXPECT_TRUE(readWindowData(window));

    window.enable(ids::ApplicationLine1);
    window.setText(ids::ApplicationLine2, u"5");
    std::u16string problem;
    EXPECT_FALSE(readWindowData(window, &problem));
    EXPECT_EQ(problem,
              u"Keine gültige Anwendungszeile: Im Feld der 1. Anwendungszeile steht keine ganze "
              u"Zahl.");
    EXPECT_EQ(window.data.applicationLines[1], 5);
}

// Field 3 is empty and fails too, but the problem names only field 2, the first failure; field 1's
// 2 is stored.
TEST(window_data, the_first_field_without_integer_names_the_problem) {
    ControlModel window;
    for (int field : ids::ApplicationLines) window.enable(field);
    window.setText(ids::ApplicationLine1, u"2");
    window.setText(ids::ApplicationLine2, u"x");
    window.setText(ids::ApplicationLine3, u"");
    std::u16string problem;
    EXPECT_FALSE(readWindowData(window, &problem));
    EXPECT_EQ(problem,
              u"Keine gültige Anwendungszeile: Im Feld der 2. Anwendungszeile steht keine ganze "
              u"Zahl.");
    EXPECT_EQ(window.data.applicationLines[0], 2);
    EXPECT_FALSE(readWindowData(window));  // nobody asked for the text
}

// "0012" is read as 12 and written back as "12"; the checked game box is read as 1.
TEST(window_data, read_and_write_carry_every_value_of_the_record) {
    ControlModel window;
    const std::pair<int, const char16_t*> texts[] = {
        {ids::Performator, u"Wäre"},
        {ids::Formula, u"(AsA)"},
        {ids::Rule, u"AR"},
        {ids::Preview, u"(A→A)"},
        {ids::Comment, u"Angenommen."},
        {ids::Heading, u"Beweis:"},
        {ids::FormulaLabel, u"Aussage:"},
        {ids::ConcreteFormula, u"nB"},
    };
    for (const auto& [id, text] : texts) window.setText(id, text);
    window.setText(ids::ApplicationLine1, u"3");
    window.setText(ids::ApplicationLine2, u"-7");
    window.setText(ids::ApplicationLine3, u"0012");
    window.setChecked(ids::GameMode, true);

    ASSERT_TRUE(readWindowData(window));
    const WindowData read = window.data;
    EXPECT_EQ(read.performator, u"Wäre");
    EXPECT_EQ(read.formula, u"(AsA)");
    EXPECT_EQ(read.rule, u"AR");
    EXPECT_EQ(read.applicationLines, (std::array<int, 3>{3, -7, 12}));
    EXPECT_EQ(read.preview, u"(A→A)");
    EXPECT_EQ(read.comment, u"Angenommen.");
    EXPECT_EQ(read.gameMode, 1);
    EXPECT_EQ(read.heading, u"Beweis:");
    EXPECT_EQ(read.formulaLabel, u"Aussage:");
    EXPECT_EQ(read.concreteFormula, u"nB");

    ControlModel other;
    other.data = read;
    writeWindowData(other);
    for (const auto& [id, text] : texts) EXPECT_EQ(other.text(id), text) << id;
    EXPECT_EQ(other.text(ids::ApplicationLine1), u"3");
    EXPECT_EQ(other.text(ids::ApplicationLine2), u"-7");
    EXPECT_EQ(other.text(ids::ApplicationLine3), u"12");  // the shortest decimal text
    EXPECT_TRUE(other.isChecked(ids::GameMode));
}

// The first write puts "0" into the integer fields and its notifications are drained. The read
// then takes every text back, so the second write differs only in formula and comment.
TEST(window_data, write_notifies_changed_fields_only) {
    ControlModel window;
    writeWindowData(window);  // the integer fields show their 0
    takeChangedFields(window);
    readWindowData(window);
    window.data.formula = u"A";
    window.data.comment = u"Angenommen.";  // a static: no notification
    writeWindowData(window);
    EXPECT_EQ(takeChangedFields(window), std::vector<int>{ids::Formula});
}

// A fresh state shows "0" in the integer fields and empty text elsewhere, with no changed field
// waiting.
TEST(window_data, the_initialised_window_shows_an_empty_record_with_nothing_waiting) {
    TessaroState state;
    for (int field : ids::ApplicationLines) EXPECT_EQ(state.window.text(field), u"0") << field;
    for (int id : {ids::Performator, ids::Formula, ids::Rule, ids::Preview, ids::Comment,
                   ids::Heading, ids::FormulaLabel, ids::ConcreteFormula})
        EXPECT_EQ(state.window.text(id), u"") << id;
    EXPECT_EQ(state.window.takeChangedField(), 0);
}

}  // namespace
}  // namespace tessaro
