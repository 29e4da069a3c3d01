#include "formula/kinds.h"

#include <cstring>

#include "formula/analysis.h"

namespace tessaro {
namespace {

bool oneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

}  // namespace

FormulaText freeVariables(const FormulaText& f, const FormulaText& bound) {
    const int p = mainSignPosition(f);
    FormulaText extended = bound;
    if (p != NoMainSign && (f[p] == 'Q' || f[p] == 'q') && p + 1 < static_cast<int>(f.size()))
        extended += f[p + 1];
    if (f.empty() || (p != NoMainSign && oneOf(f[p], "ETIOP=<>R~FGHJK")))
        return unboundVariableLetters(f, extended);
    return freeVariables(componentOf(f, p, Left), extended) +
           freeVariables(componentOf(f, p, Right), extended);
}

FormulaText unboundVariableLetters(const FormulaText& s, const FormulaText& bound) {
    FormulaText result;
    for (char c : s)
        if (isVariableLetter(c) && bound.find(c) == FormulaText::npos) result += c;
    return result;
}

bool containsParameter(const FormulaText& f) {
    for (char c : f)
        if (isParameterLetter(c)) return true;
    return false;
}

bool hasNoSentenceLetter(const FormulaText& f) {
    for (char c : f)
        if (oneOf(c, "ABCD")) return false;
    return true;
}

bool isPropositionalSchema(const FormulaText& f) {
    for (char c : f)
        if (!oneOf(c, "ABCD()aksbn")) return false;
    return true;
}

FormulaText sentenceLettersOf(const FormulaText& f) {
    FormulaText letters;
    for (char c : f)
        if (oneOf(c, "ABCD") && letters.find(c) == FormulaText::npos) letters += c;
    return letters;
}

}  // namespace tessaro
