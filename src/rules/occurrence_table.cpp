#include "rules/occurrence_table.h"

#include <algorithm>

#include "formula/analysis.h"
#include "formula/sign_classes.h"
#include "sheet/availability.h"

namespace tessaro {
namespace {

bool isQuantifier(char c) { return signs::is(c, signs::Quantifier); }
bool isFunctionLetter(char c) {
    return signs::is(c, signs::OnePlaceFunction | signs::ThreePlaceFunction);
}
// A sign that the scope of a quantifier may run through before its bracketed or atomic end.
bool isFormulaStart(char c) {
    return signs::is(c, signs::Negator | signs::Quantifier | signs::OnePlacePredicate |
                            signs::ThreePlacePredicate | signs::Variable);
}

// The last index of the scope of the quantifier whose variable stands at index i of x:
// a run of prefix signs and variables, then one bracketed or predicate part.
int scopeEnd(const FormulaText& x, int i) {
    const int n = static_cast<int>(x.size());
    int depth = 0;
    do {
        if (++i >= n) return n - 1;
        if (x[i] == '(') ++depth;
        if (x[i] == ')') --depth;
    } while (depth != 0 || isFormulaStart(x[i]));
    return i;
}

// Whether a quantifier of the scope binds variable w at index m.
bool boundAt(const FormulaText& scope, int m, char w) {
    for (int j = 0; j + 1 < std::min(m, static_cast<int>(scope.size())); ++j)
        if (isQuantifier(scope[j]) && scope[j + 1] == w && m <= scopeEnd(scope, j + 1)) return true;
    return false;
}

bool holdsAt(const FormulaText& f, int m, const FormulaText& part) {
    return m >= 0 && static_cast<size_t>(m) + part.size() <= f.size() &&
           f.compare(m, part.size(), part) == 0;
}

}  // namespace

OccurrenceTable buildOccurrenceTable(const FormulaText& quantification) {
    OccurrenceTable table;
    table.slots.fill(EmptySlot);
    const int p = mainSignPosition(quantification);
    if (p == NoMainSign || !isQuantifier(quantification[p]) ||
        p + 1 >= static_cast<int>(quantification.size()))
        return table;
    const char v = quantification[p + 1];
    const FormulaText scope = componentOf(quantification, p, Right);

    int used = 0;
    for (int i = 0; i < static_cast<int>(scope.size()); ++i) {
        if (scope[i] != v) continue;
        if (i >= 1 && isQuantifier(scope[i - 1])) {
            i = scopeEnd(scope, i);  // v is bound again in there
        } else if (used == OccurrenceSlots) {
            table.overflowed = true;
            break;
        } else {
            table.slots[used++] = i;
        }
    }
    return table;
}

FormulaText termAt(const OccurrenceTable& table, const FormulaText& f) {
    const int start = table.slots[0];
    if (start == EmptySlot) return {};
    int depth = 0;
    for (int i = start; i < static_cast<int>(f.size()); ++i) {
        if (f[i] == '(') ++depth;
        if (f[i] == ')') --depth;
        if (depth == 0 && !isFunctionLetter(f[i])) return f.substr(start, i - start + 1);
    }
    return start < static_cast<int>(f.size()) ? f.substr(start) : FormulaText{};
}

bool isInstanceOf(const OccurrenceTable& table, const FormulaText& candidate,
                  const FormulaText& term, const FormulaText& scope) {
    if (table.overflowed) return false;
    FormulaText c = candidate;
    for (int m : table.slots) {
        if (m == EmptySlot) break;
        if (!holdsAt(c, m, term) || table.slots[0] >= static_cast<int>(scope.size())) return false;
        c.replace(m, term.size(), 1, scope[table.slots[0]]);
    }
    return c == scope;
}

bool termStaysFree(const OccurrenceTable& table, const FormulaText& term,
                   const FormulaText& scope) {
    for (int m : table.slots) {
        if (m == EmptySlot) break;
        for (char w : term)
            if (isVariableLetter(w) && boundAt(scope, m, w)) return false;
    }
    return true;
}

bool termAbsent(const FormulaText& f, const FormulaText& term) {
    if (term.empty()) return false;
    return std::none_of(term.begin(), term.end(), [&](char c) {
        return c != '(' && c != ')' && c != ',' && f.find(c) != FormulaText::npos;
    });
}

bool termAbsentFromAvailableAssumptions(const LineUnderCheck& check, const FormulaText& term) {
    for (int i = 0; i < check.row(); ++i) {
        const ProofLine& line = check.lineAt(i);
        if (check.isAvailable(i) && isAssumption(line) && !termAbsent(line.formula, term))
            return false;
    }
    return true;
}

bool termAbsentFromLines(const LineUnderCheck& check, int first, int last,
                         const FormulaText& term) {
    for (int i = std::max(first, 0); i <= std::min(last, MaxLines - 1); ++i)
        if (!termAbsent(check.lineAt(i).formula, term)) return false;
    return true;
}

}  // namespace tessaro
