// The internal letter notation of formulas, its display glyphs and number texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// A formula, term or component in the internal notation: Windows-1252 bytes,
// one character per sign, no blanks. Compared by plain byte equality.
using FormulaText = std::string;

// The same formula as shown in the window: UTF-16, seven letters replaced by glyphs.
using DisplayText = std::u16string;

// The longest text a field, either file or an instantiated schema may hold: beyond it a formula
// could no longer be shown, saved and loaded again.
inline constexpr std::size_t MaxFormulaBytes = 32767;

// The two sets of display glyphs. Both show s, b and n as U+2192, U+2194 and U+00AC. The
// classic set shows Q, q, k and a as U+039B, "V", U+06F8 and "v", as the program always has;
// the textbook set ("Lehrbuchzeichen") as U+22C0, U+22C1, U+2227 and U+2228, which no letter
// of the notation shares, so that its display form is read back exactly.
enum class GlyphSet { Classic, Textbook };

// s k a b n Q q become glyphs; every other byte the character of the same code.
DisplayText toDisplayText(const FormulaText& formula, GlyphSet glyphs = GlyphSet::Classic);
// The glyphs of the set become letters again; every other character its low eight bits. In
// the classic set this turns the variable v and the parameter V into a and q.
FormulaText toInternalText(const DisplayText& shown, GlyphSet glyphs = GlyphSet::Classic);
bool isVariableLetter(char c);                            // c d j l m r u v w x y z
bool isParameterLetter(char c);                           // S to Z
std::string numberText(long long n);                      // shortest decimal text
bool parseNumberText(std::string_view text, int& value);  // an optional minus and decimal
                                                          // digits, within int; false otherwise

}  // namespace tessaro
