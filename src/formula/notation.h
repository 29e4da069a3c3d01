// The internal letter notation of formulas, its display glyphs and number texts.
#pragma once

#include <string>

namespace tessaro {

// A formula, term or component in the internal notation: Windows-1252 bytes,
// one character per sign, no blanks. Compared by plain byte equality.
using FormulaText = std::string;

// The same formula as shown in the window: UTF-16, seven letters replaced by glyphs.
using DisplayText = std::u16string;

DisplayText toDisplayText(const FormulaText& formula);    // s k a b n Q q become glyphs
FormulaText toInternalText(const DisplayText& shown);     // the glyphs become letters again
bool isVariableLetter(char c);                            // c d j l m r u v w x y z
bool isParameterLetter(char c);                           // S to Z
std::string numberText(long long n);                      // shortest decimal text

}  // namespace tessaro
