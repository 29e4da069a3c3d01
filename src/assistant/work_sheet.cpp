#include "assistant/work_sheet.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "proof/line_check.h"

namespace tessaro::assistant {

WorkSheet::WorkSheet(const ProofSheet& sheet, long stepBudget, const SearchStop& stop)
    : sheet_(sheet), firstNewLine_(sheet.lineCount), budget_(stepBudget), stop_(stop) {}

// Polled for every line, subgoal and walk over the parts of the available formulas; once it
// is reached no further line or walk is begun, so a stop ends the search with the walk under
// way (hint_search_bench: about 15 ms at most, for twelve quantifiers over six terms).
void WorkSheet::pollStop() {
    if (!stopped_ && stop_.reached()) stopped_ = true;
}

WorkSheet::Mark WorkSheet::mark() const {
    Mark m{sheet_.lineCount, {}};
    for (int i = 0; i < sheet_.lineCount; ++i) m.available[i] = sheet_.lines[i].available;
    return m;
}

// A check takes time in proportion to the formulas it reads: the line's and its cited lines'.
// Every line of a level proof costs one step; a line over a formula the size of the whole
// field costs hundreds, so that a search over such formulas ends within a fraction of a second
// instead of running through thousands of slow checks.
long WorkSheet::checkingCost(const FormulaText& formula, std::array<int, 3> cited) const {
    std::size_t characters = formula.size();
    for (int i : cited)
        if (i >= 0 && i < sheet_.lineCount) characters += sheet_.lines[i].formula.size();
    return std::max<long>(1, static_cast<long>(characters / CharactersPerStep));
}

void WorkSheet::undo(const Mark& m) {
    sheet_.lineCount = m.lineCount;
    for (int i = 0; i < m.lineCount; ++i) sheet_.lines[i].available = m.available[i];
}

int WorkSheet::enter(std::string_view performator, const FormulaText& formula,
                     std::string_view rule, int a, int b, int c, Idea idea, int partner) {
    const int n = sheet_.lineCount;
    if (spent() || n >= MaxLines) return -1;
    steps_ += checkingCost(formula, {a, b, c});
    pollStop();
    ProofLine line;
    line.performator = performator;
    line.formula = formula;
    line.rule = rule;
    line.applicationLines = {a, b, c};
    const LineVerdict verdict = checkLine(sheet_, line, n);
    // A line the checker rewrote closes a section the search did not plan to close.
    if (!verdict.admitted || verdict.line.rule != rule) return -1;
    putOnSheet(sheet_, n, verdict);
    notes_[n] = {idea, partner};
    return n;
}

int WorkSheet::findAvailable(const FormulaText& f) const {
    for (int i = sheet_.lineCount - 1; i >= 0; --i)
        if (sheet_.lines[i].available && sheet_.lines[i].formula == f) return i;
    return -1;
}

// Over the distinct formulas: a repeated line brings nothing new.
std::size_t WorkSheet::contextHash() const {
    std::vector<std::size_t> hashes;
    for (int i = 0; i < sheet_.lineCount; ++i)
        if (sheet_.lines[i].available)
            hashes.push_back(std::hash<std::string>{}(sheet_.lines[i].formula));
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    std::size_t h = hashes.size();
    for (std::size_t x : hashes) h = h * 1000003 + x;
    return h;
}

}  // namespace tessaro::assistant
