// The checking engine on a full sheet: one line, and the re-check of every line that a
// deletion near the top of the proof causes.
#include <benchmark/benchmark.h>

#include <cassert>

#include "proof/line_check.h"
#include "sheet_builder.h"

namespace {

using namespace tessaro;
using fixtures::Row;

// 99 correct lines: a statement, then cycles of assumption, two KB, KE and the closing SE.
ProofSheet fullProof() {
    // Each cycle assumes conjunction, splits it into p and q with KB, rejoins them swapped with
    // KE, and closes with SE to claim.
    const FormulaText p = "(As(BaC))";
    const FormulaText q = "n(DknA)";
    const FormulaText conjunction = "(" + p + "k" + q + ")";
    const FormulaText swapped = "(" + q + "k" + p + ")";
    const FormulaText claim = "(" + conjunction + "s" + swapped + ")";

    ProofSheet sheet = fixtures::sheetOf({{"Es-gilt", claim, "Beh"}});
    auto enter = [&sheet](const Row& row) {
        const LineVerdict verdict = checkLine(sheet, fixtures::lineOf(row), sheet.lineCount);
        // Only active without NDEBUG; in a release build a rejected row is silently skipped.
        assert(verdict.admitted && verdict.line.available);
        putOnSheet(sheet, sheet.lineCount, verdict);
    };
    // With k as the assumption's row, the cycle rows are k to k+4: for k = 1, KE cites 3 and 2,
    // and SE cites 1 and 4.
    while (sheet.lineCount < MaxLines) {
        const int k = sheet.lineCount;
        const Row cycle[] = {{"Sei", conjunction, "AR"},
                             {"Also", p, "KB", {k, NoLine, NoLine}},
                             {"Also", q, "KB", {k, NoLine, NoLine}},
                             {"Also", swapped, "KE", {k + 2, k + 1, NoLine}},
                             {"Also", claim, "SE", {k, k + 3, NoLine}}};
        // The check per row stops a cycle midway once the sheet is full.
        for (const Row& row : cycle)
            if (sheet.lineCount < MaxLines) enter(row);
    }
    return sheet;
}

// Checks the last row, 98, against all the rows above it; the sheet is never changed.
void checkOneLine(benchmark::State& state) {
    ProofSheet sheet = fullProof();
    for (auto _ : state) {
        const LineVerdict verdict = checkLine(sheet, sheet.lines[98], 98);
        benchmark::DoNotOptimize(verdict.admitted);
    }
}
BENCHMARK(checkOneLine);

// Rows 1 to MaxLines-1 are rechecked top to bottom, each against rows already re-entered above it;
// row 0, the statement, is left alone.
void recheckAfterDeletion(benchmark::State& state) {
    ProofSheet sheet = fullProof();
    for (auto _ : state) {
        for (int row = 1; row < MaxLines; ++row) {
            const LineVerdict verdict = checkLine(sheet, sheet.lines[row], row);
            if (verdict.admitted) putOnSheet(sheet, row, verdict);
        }
        benchmark::DoNotOptimize(sheet.lines[98].available);
    }
    // Counts every row rechecked, so the rate is lines per second.
    state.SetItemsProcessed(state.iterations() * (MaxLines - 1));
}
BENCHMARK(recheckAfterDeletion)->Unit(benchmark::kMicrosecond);

}  // namespace
