// The formula analysis written out plainly, step by step: each procedure re-scans a copy of
// its string and recurses once per component. The differential test and the formula fuzz
// target hold the indexed analysis against it on short strings, where the recursion stays
// shallow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaro::plain {

constexpr int Left = 1, Middle = 2, Right = 3;  // the slots as plain numbers

inline bool in(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }
// Infix signs are the connectives k, a, s and b, the relation signs and the term operators. Prefix
// signs are n, the quantifiers and the predicate and function letters.
inline bool infix(char c) { return in(c, "kasb=<>~R+*-/!"); }
inline bool prefix(char c) { return in(c, "nQqFETIOPGHJKetiopfgh"); }
inline bool quantifier(char c) { return c == 'Q' || c == 'q'; }
inline bool variable(char c) { return in(c, "cdjlmruvwxyz"); }

// Reading past the end gives '\0', so lookahead needs no bounds check.
inline char at(const std::string& f, int i) { return i < static_cast<int>(f.size()) ? f[i] : '\0'; }

// Both ends are inclusive, and a reversed range is empty: cut(f, 2, 1) is "".
inline std::string cut(const std::string& f, int from, int to) {  // f[from .. to]
    return to < from ? "" : f.substr(from, to - from + 1);
}

// Fails as soon as a ')' closes more than is open, so ")A(" is refused although its counts match.
inline bool bracketsBalanced(const std::string& f) {
    int depth = 0;
    for (char c : f) {
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return false;
    }
    return depth == 0;
}

// The first sign at the shallowest depth becomes the main sign, and 100 means there is none. A
// later infix at that same depth takes over only when the character at the index equal to that
// depth is a prefix sign; otherwise the result is 100. In (QxF(x)sA) the s at 7 wins because f[1]
// is Q. In (AsBkC) the k finds A at f[1] and gives 100.
inline int mainSignPosition(const std::string& f) {
    int depth = 0, minimum = 1000, result = 100;
    for (int i = 0; i < static_cast<int>(f.size()); ++i) {
        if (f[i] == '(') ++depth;
        if (f[i] == ')') --depth;
        if (!infix(f[i]) && !prefix(f[i])) continue;
        if (depth == minimum) {
            if (infix(f[i])) result = prefix(at(f, minimum)) ? i : 100;
        } else if (depth >= 0 && depth < minimum) {
            minimum = depth;
            result = i;
        }
    }
    return result;
}

// A three-place letter at the front is split at the commas of depth 1, and a one-place letter
// gives its bracket content. Any other sign splits the text around itself: for (AsB) at 2, Left
// turns (A into A and Right turns B) into B. A leading n or quantifier gets the marker L as Left,
// and a quantifier's Right skips its variable.
inline std::string componentOf(const std::string& f, int p, int slot) {
    const int n = static_cast<int>(f.size());
    if (p == 100 || p < 0 || p >= n) return "";
    if (p == 0 && in(f[0], "ETIOPetiop") && at(f, 1) == '(' && f[n - 1] == ')') {
        int counter = 0;
        std::vector<int> commas;
        for (int i = 0; i < n; ++i) {
            if (f[i] == '(') ++counter;
            if (f[i] == ')') --counter;
            if (f[i] == ',' && counter == 1) {
                // A third comma at depth 1 means more than three arguments, so there is no
                // component.
                if (commas.size() == 2) return "";
                commas.push_back(i);
            }
        }
        if (commas.size() < 2) return "";
        if (slot == Left) return cut(f, 2, commas[0] - 1);
        if (slot == Middle) return cut(f, commas[0] + 1, commas[1] - 1);
        if (slot == Right) return cut(f, commas[1] + 1, n - 2);
        return "";
    }
    if (p == 0 && in(f[0], "FGHJKfgh")) {
        if (n > 1 && f[1] == '(' && f[n - 1] == ')') return cut(f, 2, n - 2);
        return "";
    }
    const char sign = f[p];
    if (slot == Left) {
        std::string r = cut(f, 0, p - 1);
        if (infix(sign)) {
            if (r.empty() || r[0] != '(') return "";
            r.erase(0, 1);
        }
        if (p == 0) {
            if (sign == 'n' || (quantifier(sign) && variable(at(f, 1)))) r = "L";
        } else if (sign == 'n' || quantifier(sign)) {
            r = "";
        }
        if (quantifier(sign) && !variable(at(f, p + 1))) r = "";
        return r;
    }
    if (slot == Right) {
        if (p == n - 1) return "";
        std::string r = f.substr(p + 1);
        if (quantifier(sign) && variable(f[p + 1])) return f.substr(p + 2);
        if (infix(sign) && r.back() == ')') r.pop_back();
        return r;
    }
    return "";
}

// Single variables, digits and parameters are terms. Otherwise the main sign decides: in (x+y) the
// + at 2 has Left x and Right y, both terms.
inline bool isTerm(const std::string& t) {
    if (t.size() == 1 && (variable(t[0]) || in(t[0], "0123456789STUVWXYZ"))) return true;
    const int p = mainSignPosition(t);
    if (t.empty() || p == 100) return false;
    if (in(t[p], "fgh")) return isTerm(componentOf(t, p, Left));
    if (in(t[p], "+*-/!"))
        return isTerm(componentOf(t, p, Right)) && isTerm(componentOf(t, p, Left));
    if (in(t[p], "etiop"))
        return isTerm(componentOf(t, p, Left)) && isTerm(componentOf(t, p, Middle)) &&
               isTerm(componentOf(t, p, Right));
    return false;
}

// The five single letters are formulas, L among them since it stands as the Left of a prefix.
// Other strings must have balanced brackets and are judged by their main sign.
inline bool isWellFormedFormula(const std::string& f) {
    if (f == "A" || f == "B" || f == "C" || f == "D" || f == "L") return true;
    if (!bracketsBalanced(f)) return false;
    const int n = static_cast<int>(f.size());
    const int p = mainSignPosition(f);
    if (p != 100) {
        if (in(f[p], "FGHJK")) return isTerm(componentOf(f, p, Left));
        if (f[0] == '(' && f[n - 1] == ')' && in(f[p], "=R<>~"))
            return isTerm(componentOf(f, p, Left)) && isTerm(componentOf(f, p, Right));
        if (in(f[p], "ETIOP") && f[n - 1] == ')' && at(f, p + 1) == '(')
            return isTerm(componentOf(f, p, Left)) && isTerm(componentOf(f, p, Middle)) &&
                   isTerm(componentOf(f, p, Right));
        if (f[0] == '(' && f[n - 1] == ')' && in(f[p], "kasb"))
            return isWellFormedFormula(componentOf(f, p, Left)) &&
                   isWellFormedFormula(componentOf(f, p, Right));
    }
    // For a negation or a variable-binding quantifier at the front, the rest after the sign, or
    // after the bound variable, must be a formula: nA reduces to A.
    if (p == 0 && n >= 2 && (f[0] == 'n' || (quantifier(f[0]) && variable(f[1]))))
        return isWellFormedFormula(componentOf(f, 0, Right));
    return false;
}

// The free variable occurrences in order, the list cut off once it holds limit letters: a
// term in the place of a formula doubles its letters with each one-place letter around it.
inline void freeVariables(const std::string& f, std::string bound, std::size_t limit,
                          std::string& found) {
    // Stopping once the limit is reached keeps the doubling from growing further.
    if (found.size() >= limit) return;
    const int p = mainSignPosition(f);
    // bound is a copy, so a quantifier's variable stays bound only within this part and its
    // components.
    if (p != 100 && quantifier(f[p])) bound += at(f, p + 1);
    // Atomic or empty parts list each unbound variable letter in the order of the text, up to the
    // limit.
    if (f.empty() || (p != 100 && in(f[p], "ETIOP=<>R~FGHJK"))) {
        for (char c : f)
            if (variable(c) && bound.find(c) == std::string::npos && found.size() < limit)
                found += c;
        return;
    }
    // For a one-place function letter at the front, Left is its bracket content and Right is
    // everything after the letter. Both hold the argument, so each such letter doubles the scans
    // below it.
    freeVariables(componentOf(f, p, Left), bound, limit, found);
    freeVariables(componentOf(f, p, Right), bound, limit, found);
}

// npos as the limit means the list is never cut.
inline std::string freeVariables(const std::string& f, const std::string& bound) {
    std::string found;
    freeVariables(f, bound, std::string::npos, found);
    return found;
}

// Takes the right component of the right component, so nnA gives A.
inline std::string rightOfRight(const std::string& f) {
    const std::string r = componentOf(f, mainSignPosition(f), Right);
    return componentOf(r, mainSignPosition(r), Right);
}

}  // namespace tessaro::plain
