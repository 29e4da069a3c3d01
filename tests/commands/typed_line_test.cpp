// The entry fields read as one line, and the window's values as it starts.
#include "commands/typed_line.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commands/tessaro_state.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// Builds the refusal for the field with the given 1-based number; the digit is made by offsetting
// from '0', which is right for slots 1 to 3.
std::u16string noInteger(int slot) {
    return u"Keine gültige Anwendungszeile: Im Feld der " +
           std::u16string(1, static_cast<char16_t>(u'0' + slot)) +
           u". Anwendungszeile steht keine ganze Zahl.";
}

// Only an optional leading ASCII minus followed by ASCII digits is accepted, and the value must
// fit an int. So 2147483647 passes and 2147483648 fails. The lowest value is written as
// -2147483647 - 1 because 2147483648 alone is no int literal.
TEST(typed_line, integer_fields_take_a_minus_sign_and_digits_only) {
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
        // The pointer difference gives the case's index for the trace.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Every case is tried in each of the three fields, each time in a fresh window with only
        // that field enabled.
        for (int slot = 0; slot < 3; ++slot) {
            ControlModel window;
            const int field = ids::ApplicationLines[slot];
            window.enable(field);
            window.setText(field, c.text);
            const TypedLine typed = readTypedLine(window);
            EXPECT_EQ(typed.ok(), c.accepted);
            // The refusal names the field by its 1-based number.
            EXPECT_EQ(typed.refusal, c.accepted ? u"" : noInteger(slot + 1));
            if (c.accepted) EXPECT_EQ(typed.line.applicationLines[slot], c.value);
        }
    }
}

TEST(typed_line, only_an_open_integer_field_without_integer_refuses_the_line) {
    ControlModel window;
    // Fields start closed, and the text of a closed field is never read as an integer.
    window.setText(ids::ApplicationLine1, u"abc");  // closed at start
    EXPECT_TRUE(readTypedLine(window).ok());

    window.enable(ids::ApplicationLine1);
    EXPECT_EQ(readTypedLine(window).refusal, noInteger(1));
}

TEST(typed_line, the_first_field_without_integer_names_the_refusal) {
    ControlModel window;
    for (int field : ids::ApplicationLines) window.enable(field);
    window.setText(ids::ApplicationLine1, u"2");
    window.setText(ids::ApplicationLine2, u"x");
    window.setText(ids::ApplicationLine3, u"");
    // The second field is named even though the third is empty too, since the first failing field
    // decides.
    EXPECT_EQ(readTypedLine(window).refusal, noInteger(2));
}

TEST(typed_line, holds_the_texts_in_windows_1252_and_closed_fields_cite_nothing) {
    ControlModel window;
    window.setText(ids::Performator, u"Wäre");
    window.setText(ids::Formula, u"(AsA)");
    window.setText(ids::Rule, u"SE");
    window.setText(ids::ApplicationLine1, u"3");
    window.setText(ids::ApplicationLine2, u"-7");
    window.setText(ids::ApplicationLine3, u"0012");
    window.enable(ids::ApplicationLine1);
    window.enable(ids::ApplicationLine2);

    const TypedLine typed = readTypedLine(window);
    ASSERT_TRUE(typed.ok());
    // The performator is converted to Windows-1252, so "ä" becomes the single byte 0xE4.
    EXPECT_EQ(typed.line.performator, "W\xE4re");
    EXPECT_EQ(typed.line.formula, "(AsA)");
    EXPECT_EQ(typed.line.rule, "SE");
    // The third field is closed, so it cites NoLine whatever its text says.
    EXPECT_EQ(typed.line.applicationLines, (std::array<int, 3>{3, -7, NoLine}));
}

TEST(typed_line, tidying_shows_integers_in_their_shortest_form_and_keeps_other_texts) {
    ControlModel window;
    window.setText(ids::ApplicationLine1, u"007");
    window.setText(ids::ApplicationLine2, u"-0");
    window.setText(ids::ApplicationLine3, u"");
    // Drains the changes made by setText, so only the changes from tidying are counted below.
    while (window.takeChangedField() != 0) {
    }
    tidyApplicationLines(window);
    EXPECT_EQ(window.text(ids::ApplicationLine1), u"7");
    // "-0" is shortened to "0", while the empty text is left alone because it holds no integer.
    EXPECT_EQ(window.text(ids::ApplicationLine2), u"0");
    EXPECT_EQ(window.text(ids::ApplicationLine3), u"");
    std::vector<int> changed;
    while (const int id = window.takeChangedField()) changed.push_back(id);
    // Only fields whose text actually changed are reported, in field order.
    EXPECT_EQ(changed, (std::vector<int>{ids::ApplicationLine1, ids::ApplicationLine2}));
}

TEST(typed_line, the_initialised_window_shows_empty_texts_and_zeros_with_nothing_waiting) {
    TessaroState state;
    // Each application line field starts at "0" rather than empty.
    for (int field : ids::ApplicationLines) EXPECT_EQ(state.window.text(field), u"0") << field;
    for (int id : {ids::Performator, ids::Formula, ids::Rule, ids::Preview, ids::Comment,
                   ids::Heading, ids::FormulaLabel, ids::ConcreteFormula})
        EXPECT_EQ(state.window.text(id), u"") << id;
    EXPECT_FALSE(state.window.isChecked(ids::GameMode));
    // Starting the window leaves no changed field waiting to be taken.
    EXPECT_EQ(state.window.takeChangedField(), 0);
}

}  // namespace
}  // namespace tessaro
