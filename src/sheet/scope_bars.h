// The assumption sections of a proof as bars beside its lines: one bar per section, from the
// assumption ("Sei" or "Wäre") to the last line that still stands under it, so that nesting
// shows at a glance.
//
// A section closes when a line's rule closes the last open assumption (SE, NE, PB: the rule
// table says which; this layer cannot read it, so the caller passes the test). The closing
// line itself no longer depends on the assumption: the bar ends on the line before it. A
// section that nothing closed yet runs to the last entered line and is open. Lines drawn in
// with "Da" open no section: they depend on no assumption.
#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "sheet/proof_sheet.h"

namespace tessaro {

struct ScopeBar {
    int firstRow = 0;  // the assumption
    int lastRow = 0;   // the last line under it
    int depth = 0;     // 0 for an outermost section, one more per section around it
    bool open = false;
    bool operator==(const ScopeBar&) const = default;
};

using ClosesSection = bool (*)(std::string_view rule);

// The sections of the entered lines, in the order their assumptions stand. A closing rule
// with no section open (in a loaded file, which nobody checked) closes nothing.
std::vector<ScopeBar> scopeBars(const ProofSheet& sheet, ClosesSection closesSection);
// The same with the test's answer per line given: `closes[row]` for each entered row.
std::vector<ScopeBar> scopeBars(const ProofSheet& sheet, const std::bitset<MaxLines>& closes);

// Per entered line, how many sections it stands in: the bars beside it. An assumption stands
// in its own section; a line that closes one stands outside it.
std::vector<int> assumptionDepths(const ProofSheet& sheet, ClosesSection closesSection);

}  // namespace tessaro
