// The three proof columns of the window as a view of the proof sheet.
#pragma once

#include "sheet/proof_sheet.h"
#include "window/control_model.h"

namespace tessaro {

// Number list 1010 and formula list 1000 rebuilt with rows 0 to count - 1.
void showNumberAndFormulaColumns(ControlModel& window, const ProofSheet& sheet, int count);
// Rule list 1011 gains row i.
void appendRuleColumnRow(ControlModel& window, const ProofSheet& sheet, int i);
// All three columns rebuilt with rows 0 to count - 1.
void showSheetColumns(ControlModel& window, const ProofSheet& sheet, int count);
// All three columns rebuilt with the sheet's lines as a loaded derivation shows them: two
// blanks after the number's full stop, until the next command rebuilds the number column.
void showLoadedSheetColumns(ControlModel& window, const ProofSheet& sheet);
// The bars of the assumption sections beside the rows the formula column 1000 shows. Settling
// runs it after every command, so that the bars follow the sheet whoever changed it (an entry,
// a deletion, "Reset", a load, an undo).
void showScopeBars(ControlModel& window, const ProofSheet& sheet);

}  // namespace tessaro
