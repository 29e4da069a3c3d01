/*
 * Decides whether a string in the internal notation is a term or a well-formed formula, and
 * answers main-sign, component and bracket questions, all through one FormulaScan of the string
 * per call. Each test step checks one slice and turns it into goals for its components, which wait
 * on an explicit list, so deep nesting costs list entries instead of stack frames. Slices that
 * FormulaScan hands out as placeholders read as "L" and so pass as formulas.
 */
#include "formula/analysis.h"

#include <vector>

#include "formula/formula_scan.h"
#include "formula/sign_classes.h"

namespace tessaro {
namespace {

enum class Reading { Term, Formula };

// One pending check: a slice of the scanned string and whether it must be a term or a formula.
struct Goal {
    Slice slice;
    Reading as;
};

// One step of the term test: false if the slice is no term; otherwise true, after adding
// the components that must be terms in their turn (none for an atomic term) to the goals.
bool stepTerm(const FormulaScan& scan, Slice t, std::vector<Goal>& goals) {
    const std::string_view text = scan.text(t);
    // A single atomic-term character is settled without any main-sign search.
    if (text.size() == 1 && signs::is(text[0], signs::AtomicTerm)) return true;
    const int p = scan.mainSign(t);
    if (text.empty() || p == NoMainSign) return false;
    const char sign = text[p];
    auto require = [&](int slot) { goals.push_back({scan.component(t, p, slot), Reading::Term}); };
    if (signs::is(sign, signs::OnePlaceFunction)) {
        require(Left);
    } else if (signs::is(sign, signs::FunctionSign)) {
        require(Right);
        require(Left);
    } else if (signs::is(sign, signs::ThreePlaceFunction)) {
        require(Left);
        require(Middle);
        require(Right);
    } else {
        return false;
    }
    return true;
}

// The same for the formula test, step by step in its order.
bool stepFormula(const FormulaScan& scan, Slice f, std::vector<Goal>& goals) {
    const std::string_view text = scan.text(f);
    const int n = static_cast<int>(text.size());
    // These letters are whole formulas; "L" is also the text of a placeholder slice, so a
    // placeholder left of a negation or quantifier passes.
    if (text == "A" || text == "B" || text == "C" || text == "D" || text == "L") return true;
    // An unbalanced slice fails before its main sign is looked at.
    if (!scan.balanced(f)) return false;
    const int p = scan.mainSign(f);
    auto require = [&](int slot, Reading as) { goals.push_back({scan.component(f, p, slot), as}); };
    if (p != NoMainSign) {
        const char sign = text[p];
        // Non-empty here, since mainSign gives NoMainSign for an empty slice, so text[0] is in
        // range.
        const bool bracketed = text[0] == '(' && text[n - 1] == ')';
        if (signs::is(sign, signs::OnePlacePredicate)) {
            require(Left, Reading::Term);
            return true;
        }
        if (bracketed && signs::is(sign, signs::Relation)) {
            require(Left, Reading::Term);
            require(Right, Reading::Term);
            return true;
        }
        // FormulaScan only splits a three-place sign at position 0 with exactly two commas one
        // bracket deeper; otherwise its components are empty slices.
        if (signs::is(sign, signs::ThreePlacePredicate) && text[n - 1] == ')' && p + 1 < n &&
            text[p + 1] == '(') {
            require(Left, Reading::Term);
            require(Middle, Reading::Term);
            require(Right, Reading::Term);
            return true;
        }
        if (bracketed && signs::is(sign, signs::Connective)) {
            require(Left, Reading::Formula);
            require(Right, Reading::Formula);
            return true;
        }
    }
    const bool quantification =
        n >= 2 && signs::is(text[0], signs::Quantifier) && signs::is(text[1], signs::Variable);
    // Negation and quantification keep only their Right component as a goal; for a quantifier that
    // starts after the variable.
    if (p == 0 && n >= 2 && (text[0] == 'n' || quantification)) {
        require(Right, Reading::Formula);
        return true;
    }
    return false;
}

// Both tests are conjunctions all the way down, so a string passes exactly when no goal
// fails, whatever the order; the goals wait on a list instead of the call stack.
bool passes(const FormulaText& s, Reading as) {
    const FormulaScan scan(s);
    // The first failing step ends the test at once; the goals still on the list are dropped
    // unchecked.
    std::vector<Goal> goals{{scan.whole(), as}};
    while (!goals.empty()) {
        const Goal goal = goals.back();
        goals.pop_back();
        const bool settled = goal.as == Reading::Term ? stepTerm(scan, goal.slice, goals)
                                                      : stepFormula(scan, goal.slice, goals);
        if (!settled) return false;
    }
    return true;
}

}  // namespace

bool isInfixSign(char c) { return signs::is(c, signs::Infix); }
bool isPrefixSign(char c) { return signs::is(c, signs::Prefix); }
bool isThreePlaceLetter(char c) { return signs::is(c, signs::ThreePlace); }
bool isOnePlaceLetter(char c) { return signs::is(c, signs::OnePlace); }

// Besides no prefix closing more than it opens, the counts must match at the end: "())(" fails at
// its third character, "(()" at the end.
bool bracketsBalanced(const FormulaText& f) {
    long depth = 0;
    for (char c : f) {
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return false;
    }
    return depth == 0;
}

// Each of these public calls builds a whole FormulaScan, so repeated calls on one string pay for a
// full scan each time.
int mainSignPosition(const FormulaText& f) {
    const FormulaScan scan(f);
    return scan.mainSign(scan.whole());
}

char mainSign(const FormulaText& f) {
    const int p = mainSignPosition(f);
    return p == NoMainSign ? NoSign : f[p];
}

FormulaText componentOf(const FormulaText& f, int p, int slot) {
    const FormulaScan scan(f);
    return FormulaText(scan.text(scan.component(scan.whole(), p, slot)));
}

bool isTerm(const FormulaText& t) { return passes(t, Reading::Term); }

bool isWellFormedFormula(const FormulaText& f) { return passes(f, Reading::Formula); }

FormulaText rightOfRight(const FormulaText& f) {
    const FormulaScan scan(f);
    // The inner main sign is searched within r alone, so its depths count from r's start; a Right
    // without a main sign gives an empty result.
    const Slice r = scan.component(scan.whole(), scan.mainSign(scan.whole()), Right);
    return FormulaText(scan.text(scan.component(r, scan.mainSign(r), Right)));
}

}  // namespace tessaro
