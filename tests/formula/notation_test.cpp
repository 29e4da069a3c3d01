/*
 * Tests the mapping between the one-byte internal formula text and UTF-16 display text in the
 * classic and textbook glyph sets. Also covers the variable and parameter letter classes, writing
 * integers and reading them back strictly, and the preview of the formula field as it is typed.
 */
#include "formula/notation.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/preview.h"

using namespace tessaro;

namespace {

// The letters s, n, q, k, a, b and Q get glyphs and every other character passes through.
TEST(notation, display_text_replaces_seven_letters_by_glyphs) {
    EXPECT_EQ(toDisplayText("(AsB)"), u"(A\u2192B)");
    EXPECT_EQ(toDisplayText("nqxF(x)"), u"\u00ACVxF(x)");
    EXPECT_EQ(toDisplayText("(AkB)(AaB)(AbB)QxA"), u"(A\u06F8B)(AvB)(A\u2194B)\u039BxA");
    EXPECT_EQ(toDisplayText(""), u"");
    // An explicit length keeps the embedded zero. Every other byte becomes the UTF-16 unit of the
    // same value, so E4 and 80 survive unchanged.
    EXPECT_EQ(toDisplayText(std::string("\xE4 \x80\x00", 4)),
              std::u16string(u"\u00E4 \u0080\u0000", 4));
}

TEST(notation, internal_text_takes_the_glyphs_back) {
    EXPECT_EQ(toInternalText(u"(A\u2192B)"), "(AsB)");
    EXPECT_EQ(toInternalText(u"\u00ACVxF(x)"), "nqxF(x)");
    EXPECT_EQ(toInternalText(u"\u0141"), "A");  // other characters keep their low eight bits
}

TEST(notation, the_variable_v_and_the_parameter_V_do_not_come_back) {
    // Classic glyphs show a as v and q as V. On the way back every v and V is read as a glyph, so
    // the formula's own variable v becomes a and its parameter V becomes q.
    EXPECT_EQ(toInternalText(toDisplayText("Qv(v=V)")), "Qa(a=q)");
}

// s, n and b look the same in both sets; k, a, Q and q differ. Only the textbook set is read back
// here, since the classic set loses v and V.
TEST(notation, the_two_glyph_sets_differ_in_four_letters) {
    struct Case {
        const char* formula;
        const char16_t* classic;
        const char16_t* textbook;
    };
    const Case cases[] = {
        {"(AsB)", u"(A\u2192B)", u"(A\u2192B)"},
        {"(AbnB)", u"(A\u2194\u00ACB)", u"(A\u2194\u00ACB)"},
        {"(AkB)", u"(A\u06F8B)", u"(A\u2227B)"},
        {"(AaB)", u"(AvB)", u"(A\u2228B)"},
        {"QxF(x)", u"\u039BxF(x)", u"\u22C0xF(x)"},
        {"qxF(x)", u"VxF(x)", u"\u22C1xF(x)"},
        {"Qv(v=V)", u"\u039Bv(v=V)", u"\u22C0v(v=V)"},
        {"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(toDisplayText(c.formula, GlyphSet::Classic), c.classic);
        EXPECT_EQ(toDisplayText(c.formula, GlyphSet::Textbook), c.textbook);
        EXPECT_EQ(toInternalText(c.textbook, GlyphSet::Textbook), c.formula);
    }
    EXPECT_EQ(toDisplayText("(AkB)"), toDisplayText("(AkB)", GlyphSet::Classic));  // the default
}

// The textbook glyphs share no letter, so the variable v and the parameter V come back; each set
// reads back only its own glyphs.
TEST(notation, each_set_reads_back_its_own_glyphs) {
    EXPECT_EQ(toInternalText(toDisplayText("Qv(v=V)", GlyphSet::Textbook), GlyphSet::Textbook),
              "Qv(v=V)");
    // The textbook reader maps its own glyphs and leaves v and V alone. Classic glyphs are not
    // recognised and keep their low eight bits, so U+039B becomes 9B and U+06F8 becomes F8.
    EXPECT_EQ(toInternalText(u"\u22C0v\u2228V", GlyphSet::Textbook), "QvaV");
    EXPECT_EQ(toInternalText(u"\u039Bv\u06F8V", GlyphSet::Textbook), std::string("\x9Bv\xF8V"));
    EXPECT_EQ(toInternalText(u"\u22C0v\u06F8V", GlyphSet::Classic),
              "\xC0"
              "akq");
}

TEST(notation, letter_classes) {
    // The explicit length 37 also feeds the NUL characters through the check.
    for (char c : std::string("cdjlmruvwxyz")) EXPECT_TRUE(isVariableLetter(c)) << c;
    for (char c : std::string("abeknqsABCDEFGHIJKLMNOPQRSTUVWXYZ0(\0", 37))
        EXPECT_FALSE(isVariableLetter(c)) << c;
    // Only S to Z are parameters; R just before them, lower case and digits are not.
    for (char c : std::string("STUVWXYZ")) EXPECT_TRUE(isParameterLetter(c)) << c;
    for (char c : std::string("Rabcdefghijklmnopqrstuvwxyz7"))
        EXPECT_FALSE(isParameterLetter(c)) << c;
}

TEST(notation, number_text) {
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(42), "42");
    EXPECT_EQ(numberText(-3), "-3");
}

TEST(notation, number_text_is_read_back_whole_or_not_at_all) {
    struct Case {
        const char* text;
        bool read;
        int value;
    };
    // A text is read only if all of it is an optional minus followed by decimal digits within int
    // range. Leading zeros and -0 are accepted. The lowest int is written as -2147483647 - 1
    // because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-3", true, -3},
        {"007", true, 7},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+5", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
        {"12a", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 99;
        EXPECT_EQ(parseNumberText(c.text, value), c.read);
        EXPECT_EQ(value, c.read ? c.value : 99);  // a refused text leaves the value alone
    }
}

// The preview shows half-typed formulas too, with the letters already turned into glyphs and
// blanks kept where they are.
TEST(notation, preview_shows_the_field_as_it_will_be_stored) {
    EXPECT_EQ(formulaPreviewText(u""), u"");
    EXPECT_EQ(formulaPreviewText(u"A"), u"A");
    EXPECT_EQ(formulaPreviewText(u"As"), u"A\u2192");
    EXPECT_EQ(formulaPreviewText(u"AsB"), u"A\u2192B");
    EXPECT_EQ(formulaPreviewText(u"(A s B)"), u"(A \u2192 B)");
    EXPECT_EQ(formulaPreviewText(u"\u00E4\u20AC"), u"\u00E4\u0080");  // bytes E4, 80 by their codes
    EXPECT_EQ(formulaPreviewText(u"A\u2192B"), u"A?B");               // a typed glyph is no letter
    EXPECT_EQ(formulaPreviewText(u"x\U0001F600y"), u"x?y");  // one substitute per character
}

}  // namespace
