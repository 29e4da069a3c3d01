/*
 * Runs one candidate line through the admission checks on a LineUnderCheck, adds the statement
 * treatment for row 0 or the completion test for later rows, and packs the result into a
 * LineVerdict. putOnSheet writes that verdict back afterwards, so checking a line and changing the
 * sheet stay separate steps.
 */
#include "proof/line_check.h"

#include <cassert>

#include "proof/admission.h"
#include "proof/completion.h"
#include "proof/statement_line.h"
#include "sheet/line_under_check.h"

namespace tessaro {

LineVerdict checkLine(const ProofSheet& sheet, const ProofLine& candidate, int row,
                      const std::optional<StrictCollections>& strict) {
    assert(row >= 0 && row < MaxLines);
    LineVerdict verdict;
    if (row < 0 || row >= MaxLines) return verdict;
    LineUnderCheck check(sheet, candidate, row);
    checkAdmission(check, strict);
    ProofLine& line = check.line();
    if (row == 0) {
        const StatementOutcome outcome = treatStatementLine(line);
        // Row 0 is admitted either by the admission checks or by the statement treatment, whose
        // verdict may differ from `available`.
        verdict.admitted = line.available || outcome.statementAdmitted;
        verdict.kind = outcome.kind;
    } else {
        verdict.admitted = line.available;
        if (line.available && completesProof(check)) {
            verdict.completes = true;
            line.message = congratulation();
        }
    }
    verdict.message = line.message;
    verdict.line = line;
    verdict.availability = check.availability();
    return verdict;
}

void putOnSheet(ProofSheet& sheet, int row, const LineVerdict& verdict) {
    assert(verdict.admitted && row >= 0 && row < MaxLines);
    if (row < 0 || row >= MaxLines) return;
    for (int i = 0; i < row; ++i) sheet.lines[i].available = verdict.availability[i];
    sheet.lines[row] = verdict.line;
    sheet.lineCount = row + 1;
}

}  // namespace tessaro
