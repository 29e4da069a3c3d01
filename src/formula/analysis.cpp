#include "formula/analysis.h"

#include <cstring>

namespace tessaro {
namespace {

bool oneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

bool isMainSignCharacter(char c) { return isInfixSign(c) || isPrefixSign(c); }
bool isQuantifier(char c) { return c == 'Q' || c == 'q'; }

FormulaText slice(const FormulaText& f, int from, int to) {  // f[from .. to], empty when to < from
    if (from < 0) from = 0;
    if (to >= static_cast<int>(f.size())) to = static_cast<int>(f.size()) - 1;
    if (to < from) return {};
    return f.substr(from, to - from + 1);
}

}  // namespace

bool isInfixSign(char c) { return oneOf(c, "kasb=<>~R+*-/!"); }
bool isPrefixSign(char c) { return oneOf(c, "nQqFETIOPGHJKetiopfgh"); }
bool isThreePlaceLetter(char c) { return oneOf(c, "ETIOPetiop"); }
bool isOnePlaceLetter(char c) { return oneOf(c, "FGHJKfgh"); }

bool isAtomicTerm(const FormulaText& t) {
    return t.size() == 1 &&
           (isVariableLetter(t[0]) || isParameterLetter(t[0]) || (t[0] >= '0' && t[0] <= '9'));
}

bool bracketsBalanced(const FormulaText& f) {
    long depth = 0;
    for (char c : f) {
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return false;
    }
    return depth == 0;
}

int mainSignPosition(const FormulaText& f) {
    const int n = static_cast<int>(f.size());
    int depth = 0;
    int minimum = 1000;
    int result = NoMainSign;
    for (int i = 0; i < n; ++i) {
        if (f[i] == '(') ++depth;
        if (f[i] == ')') --depth;
        if (!isMainSignCharacter(f[i])) continue;
        if (depth == minimum) {
            if (isInfixSign(f[i]))
                result = (minimum < n && isPrefixSign(f[minimum])) ? i : NoMainSign;
        } else if (depth >= 0 && depth < minimum) {
            minimum = depth;
            result = i;
        }
    }
    return result;
}

FormulaText componentOf(const FormulaText& f, int p, int slot) {
    const int n = static_cast<int>(f.size());
    if (p == NoMainSign || p < 0 || p >= n) return {};

    if (p == 0 && isThreePlaceLetter(f[0]) && n > 1 && f[1] == '(' && f[n - 1] == ')') {
        int counter = 0;
        int commas[2] = {0, 0};
        int found = 0;
        for (int i = 0; i < n; ++i) {
            if (f[i] == '(') ++counter;
            if (f[i] == ')') --counter;
            if (f[i] == ',' && counter == 1) {
                if (found == 2) return {};
                commas[found++] = i;
            }
        }
        if (found < 2) return {};
        if (slot == Left) return slice(f, 2, commas[0] - 1);
        if (slot == Middle) return slice(f, commas[0] + 1, commas[1] - 1);
        return slice(f, commas[1] + 1, n - 2);
    }

    if (p == 0 && isOnePlaceLetter(f[0])) {
        if (n > 1 && f[1] == '(' && f[n - 1] == ')') return slice(f, 2, n - 2);
        return {};
    }

    const char sign = f[p];
    const bool variableFollows = p + 1 < n && isVariableLetter(f[p + 1]);
    if (slot == Left) {
        FormulaText r = slice(f, 0, p - 1);
        if (isInfixSign(sign)) {
            if (r.empty() || r[0] != '(') return {};
            r.erase(0, 1);
        }
        if (p == 0) {
            if (sign == 'n' || (isQuantifier(sign) && variableFollows)) r = "L";
        } else if (sign == 'n' || isQuantifier(sign)) {
            r.clear();
        }
        if (isQuantifier(sign) && !variableFollows) r.clear();
        return r;
    }
    if (slot == Right) {
        if (p == n - 1) return {};
        if (isQuantifier(sign) && variableFollows) return slice(f, p + 2, n - 1);
        FormulaText r = slice(f, p + 1, n - 1);
        if (isInfixSign(sign) && r.back() == ')') r.pop_back();
        return r;
    }
    return {};
}

bool isTerm(const FormulaText& t) {
    if (isAtomicTerm(t)) return true;
    const int p = mainSignPosition(t);
    if (t.empty() || p == NoMainSign) return false;
    const char sign = t[p];
    if (oneOf(sign, "fgh")) return isTerm(componentOf(t, p, Left));
    if (oneOf(sign, "+*-/!")) return isTerm(componentOf(t, p, Right)) && isTerm(componentOf(t, p, Left));
    if (oneOf(sign, "etiop"))
        return isTerm(componentOf(t, p, Left)) && isTerm(componentOf(t, p, Middle)) &&
               isTerm(componentOf(t, p, Right));
    return false;
}

bool isWellFormedFormula(const FormulaText& f) {
    if (f == "A" || f == "B" || f == "C" || f == "D" || f == "L") return true;
    if (!bracketsBalanced(f)) return false;
    const int n = static_cast<int>(f.size());
    const int p = mainSignPosition(f);
    if (p != NoMainSign) {
        const char sign = f[p];
        const bool bracketed = f[0] == '(' && f[n - 1] == ')';
        if (oneOf(sign, "FGHJK")) return isTerm(componentOf(f, p, Left));
        if (bracketed && oneOf(sign, "=R<>~"))
            return isTerm(componentOf(f, p, Left)) && isTerm(componentOf(f, p, Right));
        if (oneOf(sign, "ETIOP") && f[n - 1] == ')' && p + 1 < n && f[p + 1] == '(')
            return isTerm(componentOf(f, p, Left)) && isTerm(componentOf(f, p, Middle)) &&
                   isTerm(componentOf(f, p, Right));
        if (bracketed && oneOf(sign, "kasb"))
            return isWellFormedFormula(componentOf(f, p, Left)) &&
                   isWellFormedFormula(componentOf(f, p, Right));
    }
    if (p == 0 && n >= 2 && (f[0] == 'n' || (isQuantifier(f[0]) && isVariableLetter(f[1]))))
        return isWellFormedFormula(componentOf(f, 0, Right));
    return false;
}

FormulaText rightOfRight(const FormulaText& f) {
    const FormulaText r = componentOf(f, mainSignPosition(f), Right);
    return componentOf(r, mainSignPosition(r), Right);
}

}  // namespace tessaro
