// Logic glyphs typed or pasted into a formula field become the letters of the notation as
// they arrive, so that a formula copied from a textbook, a web page or the proof list itself
// can be entered as it is. One character in, one character out: the text keeps its length,
// and a caret in it keeps its place.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// The letter a glyph stands for: U+00AC n, U+2192 s, U+2194 b, U+2227 and U+06F8 k, U+2228 a,
// U+2200, U+22C0 and U+039B Q, U+2203 and U+22C1 q. Every other character comes back as it is;
// "v" and "V" above all, which are a variable and a parameter of their own.
char16_t letterForGlyph(char16_t c);

// The text with every glyph replaced by its letter.
std::u16string withGlyphsAsLetters(std::u16string_view text);

}  // namespace tessaro
