// Enters lines through the line check, and checks them again as a deletion does.
#pragma once

#include "proof/line_check.h"
#include "sheet_builder.h"

namespace tessaro::fixtures {

// Checks the row as line lineCount; an admitted line goes on the sheet, a refused one is put in
// its row as checked (unavailable, with its message) without extending the sheet. Returns the
// checked row.
inline const ProofLine& enterChecked(ProofSheet& sheet, const Row& row) {
    const int n = sheet.lineCount;
    const LineVerdict verdict = checkLine(sheet, lineOf(row), n);
    if (verdict.admitted)
        putOnSheet(sheet, n, verdict);
    else
        sheet.lines[n] = verdict.line;
    return sheet.lines[n];
}

// Checks lines 1 to lineCount - 1 again in order, as after a deletion; a refused line stays in
// its row, unavailable, with its message, and the lines after it are checked all the same.
inline void recheckLines(ProofSheet& sheet) {
    const int count = sheet.lineCount;
    for (int i = 1; i < count; ++i) {
        const LineVerdict verdict = checkLine(sheet, sheet.lines[i], i);
        if (verdict.admitted)
            putOnSheet(sheet, i, verdict);
        else
            sheet.lines[i] = verdict.line;
    }
    sheet.lineCount = count;
}

}  // namespace tessaro::fixtures
