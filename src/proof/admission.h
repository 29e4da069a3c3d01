// The admission checks every line passes: performator and rule, syntax, rule name, schema
// against object language, cited lines, mixed signs, closedness, then the inference itself.
#pragma once

#include <optional>

#include "proof/strict_check.h"
#include "sheet/line_under_check.h"

namespace tessaro {

// Afterwards the line's `available` is the verdict and its `message` holds the texts of every
// failed check, in the order the checks ran. Sections the line closes end in the check's flags.
// With collections given, a line that passed every check is last held to them, as it would go
// on the sheet: a "ZR1" line promoted to a discharging rule is justified by that rule.
void checkAdmission(LineUnderCheck& check,
                    const std::optional<StrictCollections>& strict = std::nullopt);

// The extra performator check of line 0; false refuses the line.
bool checkFirstLine(ProofLine& line0);

// Well formed, and one word: the syntax takes anything behind a term and a one-place letter
// ("1F 2"), but both files keep each value as one word between blanks, tabs and line ends.
bool isEnterableFormula(const FormulaText& f);

}  // namespace tessaro
