/*
 * Answers row queries by position. Rows below row_ come from the sheet and the copied flags, row_
 * from the candidate, and rows beyond it from an empty line or false.
 */
#include "sheet/line_under_check.h"

#include <cassert>

namespace tessaro {

LineUnderCheck::LineUnderCheck(const ProofSheet& sheet, const ProofLine& candidate, int row)
    : sheet_(sheet), row_(row), line_(candidate) {
    assert(row >= 0 && row < MaxLines);
    line_.available = true;
    line_.message.clear();
    for (int i = 0; i < row_ && i < MaxLines; ++i) available_[i] = sheet.lines[i].available;
}

const ProofLine& LineUnderCheck::lineAt(int i) const {
    static const ProofLine nothing;
    if (i == row_) return line_;
    // The result is a reference, so an out-of-range row needs a line that outlives the call. A
    // default ProofLine has empty texts and is unavailable.
    if (i < 0 || i > row_ || i >= MaxLines) return nothing;
    return sheet_.lines[i];
}

bool LineUnderCheck::isAvailable(int i) const {
    if (i == row_) return line_.available;
    return i >= 0 && i < row_ && available_[i];
}

void LineUnderCheck::markUnavailable(int i) {
    if (i == row_)
        line_.available = false;
    else if (i >= 0 && i < row_)
        available_[i] = false;
}

}  // namespace tessaro
