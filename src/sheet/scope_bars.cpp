#include "sheet/scope_bars.h"

#include <algorithm>
#include <array>

#include "sheet/availability.h"

namespace tessaro {

std::vector<ScopeBar> scopeBars(const ProofSheet& sheet, ClosesSection closesSection) {
    std::bitset<MaxLines> closes;
    for (int row = 0; row < std::clamp(sheet.lineCount, 0, MaxLines); ++row)
        closes[row] = closesSection(sheet.lines[row].rule);
    return scopeBars(sheet, closes);
}

std::vector<ScopeBar> scopeBars(const ProofSheet& sheet, const std::bitset<MaxLines>& closes) {
    const int count = std::clamp(sheet.lineCount, 0, MaxLines);
    // The window works the bars out after every change of the sheet: one allocation, the
    // result's, however many bars there are.
    std::vector<ScopeBar> bars;
    bars.reserve(static_cast<std::size_t>(count));
    std::array<std::size_t, MaxLines> openBars{};  // indices into bars, the innermost last
    std::size_t open = 0;
    for (int row = 0; row < count; ++row) {
        const ProofLine& line = sheet.lines[row];
        // An assumption that a rule closes on the same line is no line of a proof; it is read
        // as closing the section before and then opening its own.
        if (closes[row] && open > 0) {
            ScopeBar& closed = bars[openBars[--open]];
            closed.lastRow = row - 1;
            closed.open = false;
        }
        if (isAssumption(line) &&
            line.rule == "AR") {  // on unchecked input, nothing else opens one
            openBars[open++] = bars.size();
            bars.push_back({row, row, static_cast<int>(open) - 1, true});
        }
    }
    for (std::size_t i = 0; i < open; ++i) bars[openBars[i]].lastRow = count - 1;
    return bars;
}

std::vector<int> assumptionDepths(const ProofSheet& sheet, ClosesSection closesSection) {
    std::vector<int> depths(static_cast<std::size_t>(std::clamp(sheet.lineCount, 0, MaxLines)));
    for (const ScopeBar& bar : scopeBars(sheet, closesSection))
        for (int row = bar.firstRow; row <= bar.lastRow; ++row) ++depths[row];
    return depths;
}

}  // namespace tessaro
