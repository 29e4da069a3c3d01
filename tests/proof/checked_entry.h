// Enters lines through the admission checks, and checks them again as a deletion does.
#pragma once

#include "proof/admission.h"
#include "sheet_builder.h"

namespace tessaro::fixtures {

// Checks the row as line lineCount; an admitted line is kept. Returns the checked row.
inline const ProofLine& enterChecked(ProofSheet& sheet, const Row& row) {
    const int n = sheet.lineCount;
    putUnderEntry(sheet, row);
    checkLine(sheet);
    if (sheet.lines[n].available) ++sheet.lineCount;
    return sheet.lines[n];
}

// Checks lines 1 to lineCount - 1 again in order, each starting available, as after a deletion.
inline void recheckLines(ProofSheet& sheet) {
    const int count = sheet.lineCount;
    for (int i = 1; i < count; ++i) {
        sheet.lineCount = i;
        sheet.lines[i].available = true;
        checkLine(sheet);
    }
    sheet.lineCount = count;
}

}  // namespace tessaro::fixtures
