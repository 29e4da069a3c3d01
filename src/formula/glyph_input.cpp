#include "formula/glyph_input.h"

namespace tessaro {
namespace {

struct GlyphLetter {
    char16_t glyph;
    char16_t letter;
};

// The glyphs of both display sets and the usual ones of logic textbooks.
constexpr GlyphLetter GlyphLetters[] = {
    {u'\u00AC', u'n'},  // NOT SIGN
    {u'\u2192', u's'},  // RIGHTWARDS ARROW
    {u'\u2194', u'b'},  // LEFT RIGHT ARROW
    {u'\u2227', u'k'},  // LOGICAL AND
    {u'\u06F8', u'k'},  // EXTENDED ARABIC-INDIC DIGIT EIGHT, the classic display's Konjunktor
    {u'\u2228', u'a'},  // LOGICAL OR
    {u'\u2200', u'Q'},  // FOR ALL
    {u'\u22C0', u'Q'},  // N-ARY LOGICAL AND
    {u'\u039B', u'Q'},  // GREEK CAPITAL LETTER LAMDA, the classic display's Universalquantor
    {u'\u2203', u'q'},  // THERE EXISTS
    {u'\u22C1', u'q'},  // N-ARY LOGICAL OR
};

}  // namespace

char16_t letterForGlyph(char16_t c) {
    for (const GlyphLetter& entry : GlyphLetters)
        if (entry.glyph == c) return entry.letter;
    return c;
}

std::u16string withGlyphsAsLetters(std::u16string_view text) {
    std::u16string letters(text);
    for (char16_t& c : letters) c = letterForGlyph(c);
    return letters;
}

}  // namespace tessaro
