#include "rules/occurrence_table.h"

#include <algorithm>
#include <vector>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/sign_classes.h"
#include "sheet/availability.h"

namespace tessaro {
namespace {

bool isQuantifier(char c) { return signs::is(c, signs::Quantifier); }
bool isFunctionLetter(char c) {
    return signs::is(c, signs::OnePlaceFunction | signs::ThreePlaceFunction);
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

    // The free places are those the closedness test finds free in the scope: a letter that an
    // inner quantifier binds again is not one, however that quantifier's scope is written.
    const std::vector<int> binders = bindingQuantifiers(scope);
    int used = 0;
    for (int i = 0; i < static_cast<int>(scope.size()); ++i) {
        if (scope[i] != v || binders[i] != FreeOccurrence) continue;
        if (used == OccurrenceSlots) {
            table.overflowed = true;
            break;
        }
        table.slots[used++] = i;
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

// Each variable of the term is tried at all the places at once; a variable letter in the
// place of another leaves every main sign and component where it was, so the closedness
// reading of the scope says whether a quantifier there would bind it.
bool termStaysFree(const OccurrenceTable& table, const FormulaText& term,
                   const FormulaText& scope) {
    const int n = static_cast<int>(scope.size());
    for (std::size_t k = 0; k < term.size(); ++k) {
        const char w = term[k];
        if (!isVariableLetter(w) || term.find(w) < k) continue;
        FormulaText probe = scope;
        for (int m : table.slots)
            if (m != EmptySlot && m < n) probe[m] = w;
        const std::vector<int> binders = bindingQuantifiers(probe);
        for (int m : table.slots)
            if (m != EmptySlot && m < n && binders[m] >= 0) return false;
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
