/*
 * Converts between the one-byte internal notation and the UTF-16 text of the window through one
 * table of seven letters, each with a classic and a textbook glyph. Display goes byte by byte,
 * widening each byte and swapping a table letter for its glyph in the chosen set. Reading back
 * goes character by character, keeping the low byte unless the character is a glyph of that set.
 * Both directions keep the length. The file also holds letter-class tests and decimal number
 * texts.
 */
#include "formula/notation.h"

#include <charconv>

#include "formula/sign_classes.h"

namespace tessaro {
namespace {

struct Glyph {
    char letter;
    char16_t classic;
    char16_t textbook;
};

// The seven letters that the window shows as glyphs, in either set.
constexpr Glyph Glyphs[] = {
    {'s', u'\u2192', u'\u2192'}, {'b', u'\u2194', u'\u2194'}, {'n', u'\u00AC', u'\u00AC'},
    {'k', u'\u06F8', u'\u2227'}, {'a', u'v', u'\u2228'},      {'Q', u'\u039B', u'\u22C0'},
    {'q', u'V', u'\u22C1'},
};

char16_t glyphIn(const Glyph& glyph, GlyphSet glyphs) {
    return glyphs == GlyphSet::Textbook ? glyph.textbook : glyph.classic;
}

}  // namespace

DisplayText toDisplayText(const FormulaText& formula, GlyphSet glyphs) {
    DisplayText shown;
    shown.reserve(formula.size());
    for (char c : formula) {
        // Widening through unsigned char keeps bytes above 0x7F in the Latin-1 range, so byte 0xE4
        // shows as U+00E4 and does not become U+FFE4.
        char16_t character = static_cast<char16_t>(static_cast<unsigned char>(c));
        for (const Glyph& glyph : Glyphs)
            if (glyph.letter == c) character = glyphIn(glyph, glyphs);
        shown += character;
    }
    return shown;
}

FormulaText toInternalText(const DisplayText& shown, GlyphSet glyphs) {
    FormulaText formula;
    formula.reserve(shown.size());
    for (char16_t c : shown) {
        char letter = static_cast<char>(c & 0xFF);
        for (const Glyph& glyph : Glyphs)
            if (glyphIn(glyph, glyphs) == c) letter = glyph.letter;
        formula += letter;
    }
    return formula;
}

bool isVariableLetter(char c) { return signs::is(c, signs::Variable); }

bool isParameterLetter(char c) { return signs::is(c, signs::Parameter); }

std::string numberText(long long n) { return std::to_string(n); }

bool parseNumberText(std::string_view text, int& value) {
    if (text.empty() || text.front() == '+') return false;  // from_chars takes no plus anyway
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // A stop short of the end rejects trailing characters such as "12a", and an out-of-range
    // number fails with an error, so value changes only on success.
    if (error != std::errc{} || stop != end) return false;
    value = parsed;
    return true;
}

}  // namespace tessaro
