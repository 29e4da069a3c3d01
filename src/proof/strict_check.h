// Strict checking: "Anz" and "ZR1" carry no inference of their own, so a line with either can
// state anything. Checked strictly, they may only bring in what the collections hold, which is
// what a graded exercise or a fair game needs.
#pragma once

#include <span>
#include <string>

#include "formula/notation.h"
#include "sheet/proof_sheet.h"

namespace tessaro {

// The collected statements a strict check holds the lines to.
struct StrictCollections {
    std::span<const FormulaText> theorems;  // in a proof, "Anz" repeats one of these exactly
    std::span<const FormulaText> schemas;   // "ZR1" states one of these or an instance of one
    // A task of an exercise sheet: "Anz" repeats one of the theorems in a derivation too, and
    // the refusals name the task's texts instead of the collections.
    bool exerciseTask = false;
};

// Why the line, under the line 0 given, does not pass the strict check, or nullptr when it
// does. In a proof (line 0 "Es-gilt") a line with "Anz" must repeat a theorem; in a derivation
// "Anz" draws in premises and stays free. A line with "ZR1" must be a schema or an instance of
// one in either. Every other rule passes. Inside an exercise task "Anz" is held to the theorems
// in a derivation as well, since there they are the task's premises.
const std::string* strictFault(const ProofLine& line, const ProofLine& line0,
                               const StrictCollections& collections);

// Every entered line of the sheet, line 0 included, passes the strict check as it stands on the
// sheet: a "ZR1" line that was promoted to a discharging rule stands there with that rule.
bool passesStrictCheck(const ProofSheet& sheet, const StrictCollections& collections);

}  // namespace tessaro
