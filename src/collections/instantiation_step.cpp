#include "collections/instantiation_step.h"

#include "formula/substitution.h"

namespace tessaro {
namespace {

// How many times substituteAll finds pattern in subject: non-overlapping, from the left.
std::size_t occurrences(const FormulaText& subject, std::string_view pattern) {
    if (pattern.empty()) return 0;
    std::size_t count = 0;
    for (std::size_t at = subject.find(pattern); at != FormulaText::npos;
         at = subject.find(pattern, at + pattern.size()))
        ++count;
    return count;
}

}  // namespace

std::optional<FormulaText> instantiateLetter(const FormulaText& working, std::string_view letter,
                                             const FormulaText& concrete) {
    // Measured before it is built, so that an instance far beyond the bound is never made,
    // and without a product that could overflow.
    const std::size_t found = occurrences(working, letter);
    const std::size_t kept = working.size() - found * letter.size();
    if (kept > MaxFormulaBytes) return std::nullopt;
    const std::size_t room = MaxFormulaBytes - kept;
    if (found > 0 && concrete.size() > room / found) return std::nullopt;
    return substituteAll(working, letter, concrete);
}

}  // namespace tessaro
