#include "formula/glyph_input.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/notation.h"

using namespace tessaro;

namespace {

TEST(glyph_input, every_logic_glyph_becomes_its_letter) {
    struct Case {
        char16_t glyph;
        char16_t letter;
    };
    const Case cases[] = {
        {u'\u00AC', u'n'}, {u'\u2192', u's'}, {u'\u2194', u'b'}, {u'\u2227', u'k'},
        {u'\u06F8', u'k'}, {u'\u2228', u'a'}, {u'\u2200', u'Q'}, {u'\u22C0', u'Q'},
        {u'\u039B', u'Q'}, {u'\u2203', u'q'}, {u'\u22C1', u'q'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.glyph));
        EXPECT_EQ(letterForGlyph(c.glyph), c.letter);
    }
}

TEST(glyph_input, letters_and_other_characters_stay) {
    // v and V are a variable and a parameter, never the classic display's Adjunktor and
    // Partikularquantor; the other characters are no glyphs of logic.
    for (char16_t c : std::u16string(u"vVaqQnskb(),=AxS \u00E4\u2190\u2229")) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(letterForGlyph(c), c);
    }
}

TEST(glyph_input, a_text_keeps_its_length_and_order) {
    EXPECT_EQ(withGlyphsAsLetters(u""), u"");
    EXPECT_EQ(withGlyphsAsLetters(u"(A\u2192B)"), u"(AsB)");
    EXPECT_EQ(withGlyphsAsLetters(u"\u2200x\u2203y(x=y)"), u"Qxqy(x=y)");
    EXPECT_EQ(withGlyphsAsLetters(u"\u00AC\u22C1v(F(v)\u2227G(V))"), u"nqv(F(v)kG(V))");
    EXPECT_EQ(withGlyphsAsLetters(u"(A\u06F8B)\u2228\u039BxC"), u"(AkB)aQxC");
}

// Whatever either display set shows, typed back in, gives the formula again, except that the
// classic set's "V" and "v" stay letters.
TEST(glyph_input, the_textbook_display_reads_back_exactly) {
    for (const char* formula :
         {"(AsB)", "nqxF(x)", "((AkB)a(AbnB))", "Qv(v=V)", "QxQyQz(((x=y)k(y=z))s(x=z))"}) {
        SCOPED_TRACE(formula);
        const std::u16string typed =
            withGlyphsAsLetters(toDisplayText(formula, GlyphSet::Textbook));
        EXPECT_EQ(std::string(typed.begin(), typed.end()), formula);
    }
    const std::u16string classic = withGlyphsAsLetters(toDisplayText("(AaqxF(x))"));
    EXPECT_EQ(classic, u"(AvVxF(x))");
}

}  // namespace
