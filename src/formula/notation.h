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

DisplayText toDisplayText(const FormulaText& formula);    // s k a b n Q q become glyphs
FormulaText toInternalText(const DisplayText& shown);     // the glyphs become letters again
bool isVariableLetter(char c);                            // c d j l m r u v w x y z
bool isParameterLetter(char c);                           // S to Z
std::string numberText(long long n);                      // shortest decimal text
bool parseNumberText(std::string_view text, int& value);  // an optional minus and decimal
                                                          // digits, within int; false otherwise

}  // namespace tessaro
