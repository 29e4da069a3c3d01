// The proof assistant: proofs of all 84 level formulas from an empty sheet in one process, and
// single "Tipp" calls on sheets a student has begun.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "assistant/prover.h"
#include "level_formulas.h"
#include "proof/line_check.h"

namespace {

using namespace tessaro;

void BM_ProveAllLevelFormulas(benchmark::State& state) {
    const std::vector<fixtures::LevelFormula> levels = fixtures::levelFormulas();
    for (auto _ : state) {
        for (const fixtures::LevelFormula& level : levels) {
            const auto proof = findProof(level.formula);
            if (!proof) state.SkipWithError(("no proof of " + level.formula).c_str());
            benchmark::DoNotOptimize(proof);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(levels.size()));
}
BENCHMARK(BM_ProveAllLevelFormulas)->Unit(benchmark::kMillisecond);

struct Line {
    const char* performator;
    const char* formula;
    const char* rule;
    int a = NoLine;
};

// The statement and the lines a student has entered, each through the line check.
ProofSheet begunSheet(const char* statement, std::initializer_list<Line> lines) {
    ProofSheet sheet = statementSheet(statement);
    for (const Line& typed : lines) {
        ProofLine line;
        line.performator = typed.performator;
        line.formula = typed.formula;
        line.rule = typed.rule;
        line.applicationLines = {typed.a, NoLine, NoLine};
        const LineVerdict verdict = checkLine(sheet, line, sheet.lineCount);
        if (verdict.admitted) putOnSheet(sheet, sheet.lineCount, verdict);
    }
    return sheet;
}

void tipp(benchmark::State& state, const ProofSheet& sheet) {
    for (auto _ : state) {
        const auto continuation = findContinuation(sheet);
        if (!continuation) state.SkipWithError("no continuation");
        benchmark::DoNotOptimize(continuation);
    }
}

// A propositional sheet: two assumptions opened for SE.
void BM_TippPropositional(benchmark::State& state) {
    tipp(state,
         begunSheet("((AsB)s((BsC)s(AsC)))", {{"Sei", "(AsB)", "AR"}, {"Sei", "(BsC)", "AR"}}));
}
BENCHMARK(BM_TippPropositional)->Unit(benchmark::kMillisecond);

// The hardest level formula of the quantifiers, its first assumption made.
void BM_TippQuantifiers(benchmark::State& state) {
    tipp(state, begunSheet("((QxF(x)sQxG(x))sqx(F(x)sG(x)))", {{"Sei", "(QxF(x)sQxG(x))", "AR"}}));
}
BENCHMARK(BM_TippQuantifiers)->Unit(benchmark::kMillisecond);

// A statement with no proof: the call ends at the search bound.
void BM_TippWithoutProof(benchmark::State& state) {
    const ProofSheet sheet =
        begunSheet("(Qx(F(x)aG(x))s(QxF(x)aQxG(x)))", {{"Sei", "Qx(F(x)aG(x))", "AR"}});
    for (auto _ : state) benchmark::DoNotOptimize(findContinuation(sheet));
}
BENCHMARK(BM_TippWithoutProof)->Unit(benchmark::kMillisecond);

}  // namespace
