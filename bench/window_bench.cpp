// The window's commands as a student meets them, on the control model: a keystroke in the
// formula field, one Enter at the end of a full proof, a deletion that re-checks the proof,
// and the hardest formula the field can hold through the whole line entry.
// Replacing the global allocation functions with malloc/free is exactly what GCC warns about.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <cassert>
#include <cstdlib>
#include <new>
#include <string>

#include "commands/line_deletion.h"
#include "commands/model_driver.h"
#include "commands/reset.h"
#include "formula/long_formulas.h"
#include "proof/line_check.h"

// Counts heap allocations while a benchmark asks for it, to show what a keystroke allocates.
namespace {
bool countingAllocations = false;
long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (countingAllocations) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace tessaro;
using namespace tessaro::fixtures;

// 60 characters, every glyph letter in it.
const std::string KeystrokeFormula = "((Qx(F(x)sG(x))k(nQx(F(x)aG(x))s(AbnB)))kQxnqy((x=y)b(y>x)))";

// A statement and cycles of assumption, two KB, KE and the closing SE, up to line 97; line 98,
// the last row of the sheet, is left for the benchmark to enter.
const std::string P = "(As(BaC))";
const std::string Q = "n(DknA)";
const std::string Conjunction = "(" + P + "k" + Q + ")";
const std::string Swapped = "(" + Q + "k" + P + ")";
const std::string Claim = "(" + Conjunction + "s" + Swapped + ")";

void enterProofUpToLine97(TessaroState& state) {
    enter(state, "Es-gilt", Claim, "Beh");
    while (state.sheet.lineCount < 98) {
        const int k = state.sheet.lineCount;
        const bool admitted =
            enter(state, "Sei", Conjunction, "AR") && enter(state, "Also", P, "KB", {k}) &&
            (state.sheet.lineCount == 98 || enter(state, "Also", Q, "KB", {k})) &&
            (state.sheet.lineCount == 98 || enter(state, "Also", Swapped, "KE", {k + 2, k + 1})) &&
            (state.sheet.lineCount == 98 || enter(state, "Also", Claim, "SE", {k, k + 3}));
        assert(admitted);
        (void)admitted;
    }
}

void keystroke(benchmark::State& state) {
    TessaroState window;
    const std::u16string full = utf8ToUtf16(KeystrokeFormula);
    const std::u16string typed = full.substr(0, full.size() - 1);
    assert(full.size() == 60);
    long long keystrokes = 0;
    allocations = 0;
    for (auto _ : state) {
        countingAllocations = true;
        window.window.setText(ids::Formula, (keystrokes++ % 2) ? typed : full);
        settle(window);  // the preview follows the field, as after a key press in the window
        countingAllocations = false;
        benchmark::DoNotOptimize(window.window.text(ids::Preview).data());
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(keystrokes));
}
BENCHMARK(keystroke);

void enterOnLine98(benchmark::State& state) {
    TessaroState window;
    enterProofUpToLine97(window);
    const int k = window.sheet.lineCount;
    for (auto _ : state) {
        type(window, ids::Performator, "Also");
        type(window, ids::Formula, Q);
        type(window, ids::Rule, "KB");
        type(window, ids::ApplicationLine1, std::to_string(k - 2));
        click(window, ids::EnterButton);
        state.PauseTiming();
        assert(window.sheet.lineCount == 99);
        window.sheet.lineCount = 98;  // take the line back without a re-check
        for (int list : {ids::NumberList, ids::FormulaList, ids::RuleList})
            window.window.deleteRow(list, 98);
        state.ResumeTiming();
    }
}
BENCHMARK(enterOnLine98)->Unit(benchmark::kMicrosecond);

// The same Enter taken back with "Rückgängig" between the timed ones, as the page's figure
// does it: the WebAssembly Enter is put against this one.
void enterOnLine98AfterUndo(benchmark::State& state) {
    TessaroState window;
    enterProofUpToLine97(window);
    const int k = window.sheet.lineCount;
    long long enters = 0;
    allocations = 0;
    for (auto _ : state) {
        countingAllocations = true;
        type(window, ids::Performator, "Also");
        type(window, ids::Formula, Q);
        type(window, ids::Rule, "KB");
        type(window, ids::ApplicationLine1, std::to_string(k - 2));
        click(window, ids::EnterButton);
        countingAllocations = false;
        ++enters;
        state.PauseTiming();
        assert(window.sheet.lineCount == 99);
        window.window.takeChanges();  // as a front end does after every event
        click(window, ids::UndoButton);
        window.window.takeChanges();
        state.ResumeTiming();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(enters));
}
BENCHMARK(enterOnLine98AfterUndo)->Unit(benchmark::kMicrosecond);

// The line check alone, on the same sheet and the same line 98 as the Enter above, so that the
// Enter's ratio to it comes from one run.
void checkOneLineOnLine98(benchmark::State& state) {
    TessaroState window;
    enterProofUpToLine97(window);
    const bool admitted = enter(window, "Also", Q, "KB", {window.sheet.lineCount - 2});
    assert(admitted && window.sheet.lineCount == 99);
    (void)admitted;
    for (auto _ : state) {
        const LineVerdict verdict = checkLine(window.sheet, window.sheet.lines[98], 98);
        benchmark::DoNotOptimize(verdict.admitted);
    }
}
BENCHMARK(checkOneLineOnLine98)->Unit(benchmark::kMicrosecond);

// "Zeile löschen" on line 2 of a full sheet whose lines all cite line 1: the 96 rows below
// move up and are checked again, and every one of them stays correct.
void enterLinesCitingOneAssumption(TessaroState& state) {
    enter(state, "Es-gilt", Claim, "Beh");
    enter(state, "Sei", Conjunction, "AR");
    while (state.sheet.lineCount < MaxLines)
        enter(state, "Also", state.sheet.lineCount % 2 ? P : Q, "KB", {1});
}

void deleteLineOfFullSheet(benchmark::State& state) {
    TessaroState window;
    for (auto _ : state) {
        state.PauseTiming();
        resetProof(window);
        enterLinesCitingOneAssumption(window);
        select(window, ids::FormulaList, 2);
        state.ResumeTiming();
        click(window, ids::DeleteLineButton);
    }
    state.counters["lines"] = window.sheet.lineCount;  // 98: every moved line admitted again
}
BENCHMARK(deleteLineOfFullSheet)->Unit(benchmark::kMicrosecond);

// The whole Enter of line 0 with a field-sized formula: typing it (preview), then the checks,
// the statement treatment, the headings and the proof columns.
void enterLongStatement(benchmark::State& state, const std::string& formula) {
    TessaroState window;
    for (auto _ : state) {
        type(window, ids::Performator, "Es-gilt");
        type(window, ids::Formula, formula);
        type(window, ids::Rule, "Beh");
        click(window, ids::EnterButton);
        state.PauseTiming();
        resetProof(window);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(formula.size()) + " characters");
}
BENCHMARK_CAPTURE(enterLongStatement, negations, negations())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterLongStatement, nested_left, nestedLeft())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterLongStatement, nested_right, nestedRight())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterLongStatement, quantifier_chain, quantifierChain())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterLongStatement, nested_functions, nestedFunctions())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(enterLongStatement, doubling_term, doublingTerm())->Unit(benchmark::kMillisecond);

}  // namespace
