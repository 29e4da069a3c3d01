/*
 * Replaces each pattern occurrence in one forward scan over a copy of the subject.
 */
#include "formula/substitution.h"

namespace tessaro {

FormulaText substituteAll(const FormulaText& subject, std::string_view pattern,
                          const FormulaText& replacement) {
    if (pattern.empty()) return subject;
    FormulaText result = subject;
    std::size_t position = result.find(pattern);
    while (position != FormulaText::npos) {
        result.replace(position, pattern.size(), replacement);
        // The search resumes after the inserted text, so replacing "x" with "xx" in "x" gives "xx"
        // and ends.
        position = result.find(pattern, position + replacement.size());
    }
    return result;
}

}  // namespace tessaro
