// Syntax of the formula language: main sign, components, well-formedness.
// Every operation works on the internal notation and gives a defined result for any string,
// in time close to linear and with a call stack of fixed depth, however deep the nesting.
#pragma once

#include "formula/notation.h"

namespace tessaro {

inline constexpr char NoSign =
    '\0';  // the main sign of a formula without one; no letter of the notation
inline constexpr int NoMainSign = 100;  // also what a main sign at index 100 looks like

enum ComponentSlot { Left = 1, Middle = 2, Right = 3 };

bool bracketsBalanced(const FormulaText& f);                     // no prefix closes more than opens
int mainSignPosition(const FormulaText& f);                      // lowest-depth sign, or NoMainSign
char mainSign(const FormulaText& f);                             // the sign there, or NoSign
FormulaText componentOf(const FormulaText& f, int p, int slot);  // the part around the sign at p
bool isTerm(const FormulaText& t);
bool isWellFormedFormula(const FormulaText& f);
FormulaText rightOfRight(const FormulaText& f);  // Right of the Right component

// Sign classes of the notation.
bool isInfixSign(char c);         // k a s b = < > ~ R + * - / !
bool isPrefixSign(char c);        // n Q q F E T I O P G H J K e t i o p f g h
bool isThreePlaceLetter(char c);  // E T I O P e t i o p
bool isOnePlaceLetter(char c);    // F G H J K f g h

}  // namespace tessaro
