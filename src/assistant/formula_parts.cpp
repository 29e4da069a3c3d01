/*
 * Takes formulas apart as text by their main sign and follows the eliminations that lead from a
 * formula to its parts: both components of a 'k' or 'b', the right component of an 's', the
 * formula under a double 'n', and the instances of a 'Q' with each known term. reachable asks
 * whether one given formula lies on such a path, while collect gathers every formula it meets.
 * Both share a depth bound and a work counter weighted by length, and they stop once it runs out:
 * reachable then answers false, and collect leaves the parts found so far. Scanners for
 * parameters, digits and function terms supply the terms for the instances.
 */
#include "assistant/formula_parts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "formula/analysis.h"
#include "rules/occurrence_table.h"

namespace tessaro::assistant {
namespace {

constexpr int MaxPartDepth = 12;  // the nesting of parts looked into; level formulas need far less
// The work of a walk, counted per part looked at and weighted by its length, since each part
// is scanned for its main sign. Universal quantifications branch over every known term, so the
// walk can grow as terms^depth; past this much work it stops and reports what it has.
constexpr long MaxVisits = 4096;

// A part of 70 bytes costs 1 + 70/32 = 3.
long visitCost(const FormulaText& f) { return 1 + static_cast<long>(f.size() / 32); }

bool isTermLetter(const FormulaText& f, std::size_t i) {
    const char c = f[i];
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    // T also names a three-place predicate; a parameter is never followed by a bracket.
    return isParameterLetter(c) && (i + 1 == f.size() || f[i + 1] != '(');
}

bool reachable(const FormulaText& f, const FormulaText& part, const std::vector<FormulaText>& terms,
               int depth, long& visits) {
    // Tested before any work is counted, so finding the part itself costs nothing.
    if (f == part) return true;
    if ((visits += visitCost(f)) > MaxVisits) return false;
    // Components and the formula under "nn" are shorter than f, so once f is no longer than part
    // only a 'Q' can still lead there, its instances depending on the terms.
    if (depth == 0 || (f.size() <= part.size() && mainSign(f) != 'Q')) return false;
    switch (mainSign(f)) {
        case 'k':
        case 'b':
            return reachable(leftPart(f), part, terms, depth - 1, visits) ||
                   reachable(rightPart(f), part, terms, depth - 1, visits);
        // Only the right component follows from an 's'; the left one is what the elimination
        // needs, not what it gives.
        case 's': return reachable(rightPart(f), part, terms, depth - 1, visits);
        // Only a double negation eliminates, "nnA" leading to A; a single 'n' ends the path.
        case 'n': {
            const FormulaText inner = rightPart(f);
            return mainSign(inner) == 'n' &&
                   reachable(rightPart(inner), part, terms, depth - 1, visits);
        }
        case 'Q':
            // The first term whose instance leads to part ends the loop.
            for (const FormulaText& t : terms) {
                const FormulaText instance = instanceOf(f, t);
                if (!instance.empty() && reachable(instance, part, terms, depth - 1, visits))
                    return true;
            }
            return false;
        default: return false;
    }
}

void collect(const FormulaText& f, const std::vector<FormulaText>& terms,
             std::vector<FormulaText>& parts, int depth, long& visits) {
    // Work is counted before the duplicate test, so meeting a known part again still costs.
    if ((visits += visitCost(f)) > MaxVisits) return;
    // A formula already gathered is neither added nor walked again, which cuts off the repeats
    // that instancing with several terms produces.
    if (std::find(parts.begin(), parts.end(), f) != parts.end()) return;
    parts.push_back(f);
    // At depth 0 the formula is still recorded, but not opened.
    if (depth == 0) return;
    switch (mainSign(f)) {
        case 'k':
        case 'b':
            collect(leftPart(f), terms, parts, depth - 1, visits);
            collect(rightPart(f), terms, parts, depth - 1, visits);
            break;
        case 's': collect(rightPart(f), terms, parts, depth - 1, visits); break;
        case 'n': {
            const FormulaText inner = rightPart(f);
            if (mainSign(inner) == 'n') collect(rightPart(inner), terms, parts, depth - 1, visits);
            break;
        }
        case 'Q':
            for (const FormulaText& t : terms) {
                const FormulaText instance = instanceOf(f, t);
                if (!instance.empty()) collect(instance, terms, parts, depth - 1, visits);
            }
            break;
        default: break;
    }
}

}  // namespace

FormulaText leftPart(const FormulaText& f) { return componentOf(f, mainSignPosition(f), Left); }

FormulaText rightPart(const FormulaText& f) { return componentOf(f, mainSignPosition(f), Right); }

FormulaText joined(const FormulaText& left, char sign, const FormulaText& right) {
    return "(" + left + sign + right + ")";
}

FormulaText negated(const FormulaText& f) { return "n" + f; }

FormulaText instanceOf(const FormulaText& quantification, const FormulaText& term) {
    const char sign = mainSign(quantification);
    // Accepts 'q' as well as 'Q'; anything else, or a table that overflowed, gives the empty text.
    if (sign != 'Q' && sign != 'q') return {};
    const OccurrenceTable table = buildOccurrenceTable(quantification);
    if (table.overflowed) return {};
    FormulaText instance = rightPart(quantification);
    for (int slot = OccurrenceSlots - 1; slot >= 0; --slot)
        if (table.slots[slot] != EmptySlot) instance.replace(table.slots[slot], 1, term);
    return instance;
}

// New terms are appended in the order they first appear, and earlier entries keep their place.
void addTerms(const FormulaText& f, std::vector<FormulaText>& terms) {
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!isTermLetter(f, i)) continue;
        const FormulaText t(1, f[i]);
        if (std::find(terms.begin(), terms.end(), t) == terms.end()) terms.push_back(t);
    }
}

namespace {

constexpr std::string_view PrefixFunctions = "fghetiop";
constexpr std::string_view InfixFunctions = "+*-/!";
constexpr std::string_view Variables = "cdjlmruvwxyz";

// Counts brackets from the one at open; npos when it never closes.
std::size_t closingBracket(const FormulaText& f, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < f.size(); ++i) {
        if (f[i] == '(') ++depth;
        if (f[i] == ')' && --depth == 0) return i;
    }
    return FormulaText::npos;
}

// The first sign at the top level of the bracket that opens here.
char infixAt(const FormulaText& f, std::size_t open) {
    // In "((0+S)=1)" the bracket at 0 gives '=', the one at 1 gives '+'; nested brackets are
    // skipped, and '\0' comes back when the bracket closes before any listed sign.
    int depth = 0;
    for (std::size_t i = open + 1; i < f.size(); ++i) {
        if (f[i] == '(')
            ++depth;
        else if (f[i] == ')' && depth-- == 0)
            return '\0';
        else if (depth == 0 &&
                 std::string_view("kasb=<>~R+*-/!").find(f[i]) != std::string_view::npos)
            return f[i];
    }
    return '\0';
}

}  // namespace

std::vector<FormulaText> functionTerms(const FormulaText& f) {
    std::vector<FormulaText> terms;
    for (std::size_t i = 0; i < f.size(); ++i) {
        std::size_t start = FormulaText::npos, end = FormulaText::npos;
        // A prefix function sign counts only when a bracket follows right after it.
        if (PrefixFunctions.find(f[i]) != std::string_view::npos && i + 1 < f.size() &&
            f[i + 1] == '(') {
            start = i;
            end = closingBracket(f, i + 1);
        } else if (f[i] == '(' && InfixFunctions.find(infixAt(f, i)) != std::string_view::npos &&
                   infixAt(f, i) != '\0') {
            start = i;
            end = closingBracket(f, i);
        }
        // An unbalanced bracket yields no term.
        if (end == FormulaText::npos) continue;
        // Scanning by start position puts an outer term before the terms inside it: "f((0+S))"
        // gives "f((0+S))", then "(0+S)".
        const FormulaText term = f.substr(start, end - start + 1);
        if (std::find(terms.begin(), terms.end(), term) == terms.end()) terms.push_back(term);
    }
    return terms;
}

std::vector<char> boundVariablesIn(const FormulaText& term) {
    std::vector<char> variables;
    // Letters are kept in the order they first appear in the term; digits and parameters are not
    // among them.
    for (char c : term)
        if (Variables.find(c) != std::string_view::npos &&
            std::find(variables.begin(), variables.end(), c) == variables.end())
            variables.push_back(c);
    return variables;
}

std::vector<FormulaText> termsOf(const FormulaText& f) {
    std::vector<FormulaText> terms;
    addTerms(f, terms);
    return terms;
}

bool isReachablePart(const FormulaText& f, const FormulaText& part,
                     const std::vector<FormulaText>& terms, long& visits) {
    // A fresh counter lets MaxVisits bound this walk alone, whatever the caller has already spent;
    // the caller's total then grows by this walk's work.
    long walked = 0;
    const bool reached = reachable(f, part, terms, MaxPartDepth, walked);
    visits += walked;
    return reached;
}

void collectParts(const FormulaText& f, const std::vector<FormulaText>& terms,
                  std::vector<FormulaText>& parts, long& visits) {
    // As for isReachablePart: the limit holds per walk, and the work is added to the caller's
    // total.
    long walked = 0;
    collect(f, terms, parts, MaxPartDepth, walked);
    visits += walked;
}

}  // namespace tessaro::assistant
