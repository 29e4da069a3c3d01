// What undo and the recovery file cost a command: the snapshot the history takes after a
// command on a full sheet with 50 collected statements and after one Enter, the memory of a
// hundred steps, and the recovery file written after a command.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commands/collect.h"
#include "commands/event_table.h"
#include "commands/line_entry.h"
#include "commands/model_driver.h"
#include "commands/recovery.h"

namespace {

using namespace tessaro;
using namespace tessaro::fixtures;

const std::string P = "(As(BaC))";
const std::string Q = "n(DknA)";
const std::string Conjunction = "(" + P + "k" + Q + ")";
const std::string Swapped = "(" + Q + "k" + P + ")";
const std::string Claim = "(" + Conjunction + "s" + Swapped + ")";

// All 99 lines entered (a statement, then cycles of assumption, two KB, KE and the closing SE),
// 25 schemas and 25 theorems collected, and the window showing all of it.
std::unique_ptr<TessaroState> fullWindow() {
    auto state = std::make_unique<TessaroState>();
    enter(*state, "Es-gilt", Claim, "Beh");
    while (state->sheet.lineCount < MaxLines) {
        const int k = state->sheet.lineCount;
        const bool admitted =
            enter(*state, "Sei", Conjunction, "AR") && enter(*state, "Also", P, "KB", {k}) &&
            (state->sheet.lineCount == MaxLines || enter(*state, "Also", Q, "KB", {k})) &&
            (state->sheet.lineCount == MaxLines ||
             enter(*state, "Also", Swapped, "KE", {k + 2, k + 1})) &&
            (state->sheet.lineCount == MaxLines || enter(*state, "Also", Claim, "SE", {k, k + 3}));
        assert(admitted);
        (void)admitted;
    }
    for (int i = 0; i < 25; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        addEntry(state->schemaCollection, "((" + letter + "k" + P + ")s" + letter + ")");
        addEntry(state->theoremCollection, "Qx(F(x)s(F(x)a" + letter + "))");
    }
    showCollections(*state);
    return state;
}

// A change of the work between the history's hooks, as a command makes: the formula field
// alternates between two texts.
void changeWork(TessaroState& state, long long step) {
    state.window.setText(ids::Formula, step % 2 ? u"(AsB)" : u"(BsA)");
    while (state.window.takeChangedField() != 0) {
    }
}

void step(TessaroState& state, long long n) {
    state.history.beginCommand(state);
    changeWork(state, n);
    state.history.endCommand(state);
}

// What the history takes before each command: what typing changed since the last one, so that
// an undo brings it back.
void typingBeforeCommand(benchmark::State& bench) {
    const auto state = fullWindow();
    for (long long n = 0; n <= UndoSteps; ++n) step(*state, n);
    for (auto _ : bench) state->history.beginCommand(*state);
}
BENCHMARK(typingBeforeCommand)->Unit(benchmark::kMicrosecond);

// All the history does around a command that changes the work: the typing before it, the
// comparison of the work, and the new step's snapshot, written over the oldest one once the
// ring holds a hundred steps.
void stepAfterCommand(benchmark::State& bench) {
    const auto state = fullWindow();
    long long n = 0;
    for (; n <= UndoSteps; ++n) step(*state, n);
    for (auto _ : bench) step(*state, n++);
}
BENCHMARK(stepAfterCommand)->Unit(benchmark::kMicrosecond);

// The history's own work around one Enter on line 98 of that sheet: the typing before it, the
// comparison of the work and the new step's snapshot, which shares the 98 lines before with
// the step before. The Enter itself and its settling are not timed. The time is the wall
// clock's, whose mean takes in every switch to another program that falls into a timed part on
// a busy machine; the median of the timed parts, ns_median, is what a step costs when none
// does, close to its CPU time.
void stepAfterEnter(benchmark::State& bench) {
    const auto state = fullWindow();
    state->sheet.lineCount = MaxLines - 1;  // line 98 free again, its rows gone
    for (int list : {ids::NumberList, ids::FormulaList, ids::RuleList})
        state->window.deleteRow(list, MaxLines - 1);
    noteSheetChanged(*state, MaxLines - 1);
    state->history.restart(*state);
    for (long long n = 0; n <= UndoSteps; ++n) step(*state, n);
    const int k = MaxLines - 1;
    std::vector<double> timed;
    for (auto _ : bench) {
        type(*state, ids::Performator, "Also");
        type(*state, ids::Formula, Q);
        type(*state, ids::Rule, "KB");
        type(*state, ids::ApplicationLine1, std::to_string(k - 2));
        const auto start = std::chrono::steady_clock::now();
        state->history.beginCommand(*state);
        const auto entering = std::chrono::steady_clock::now();
        enterLine(*state);
        settle(*state);
        const auto entered = std::chrono::steady_clock::now();
        state->history.endCommand(*state);
        const auto end = std::chrono::steady_clock::now();
        const double seconds =
            std::chrono::duration<double>((entering - start) + (end - entered)).count();
        bench.SetIterationTime(seconds);
        timed.push_back(seconds);
        assert(state->sheet.lineCount == MaxLines);
        state->sheet.lineCount = k;  // take the line back without a step
        for (int list : {ids::NumberList, ids::FormulaList, ids::RuleList})
            state->window.deleteRow(list, k);
        noteSheetChanged(*state, k);
    }
    if (timed.empty()) return;
    const auto middle = timed.begin() + static_cast<std::ptrdiff_t>(timed.size() / 2);
    std::nth_element(timed.begin(), middle, timed.end());
    bench.counters["ns_median"] = *middle * 1e9;
}
BENCHMARK(stepAfterEnter)->UseManualTime()->Unit(benchmark::kNanosecond);

// The first hundred steps of a full window, each into a snapshot of its own, and the heap they
// hold: glibc's count of bytes in use after them minus before, with the history kept alive and
// started afresh on the full window, so that no step reuses or frees the memory of one before.
void firstHundredSteps(benchmark::State& bench) {
    double bytes = 0;
    double seconds = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        const auto state = fullWindow();
        state->history = UndoHistory{};
        state->history.restart(*state);
        const auto before = static_cast<double>(mallinfo2().uordblks);
        const auto start = std::chrono::steady_clock::now();
        bench.ResumeTiming();
        for (long long n = 0; n < UndoSteps; ++n) step(*state, n);
        bench.PauseTiming();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += static_cast<double>(mallinfo2().uordblks) - before;
        bench.ResumeTiming();
    }
    const double runs = static_cast<double>(bench.iterations());
    bench.counters["MB"] = bytes / runs / 1e6;
    bench.counters["us_per_step"] = seconds / runs / UndoSteps * 1e6;
}
BENCHMARK(firstHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

// The memory of the hundred steps a student leaves behind by entering a full sheet line by line:
// every step holds a sheet and three columns one line longer than the step before. The heap in
// use with the history of those steps, minus the same window with a history of one step.
void hundredEnteredLines(benchmark::State& bench) {
    double bytes = 0;
    for (auto _ : bench) {
        const auto state = fullWindow();
        const auto withSteps = static_cast<double>(mallinfo2().uordblks);
        state->history = UndoHistory{};
        state->history.restart(*state);
        bytes += withSteps - static_cast<double>(mallinfo2().uordblks);
    }
    bench.counters["MB"] = bytes / static_cast<double>(bench.iterations()) / 1e6;
}
BENCHMARK(hundredEnteredLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// The recovery file's text for the full window, and the file written after a command.
void recoveryTextOfFullWindow(benchmark::State& bench) {
    const auto state = fullWindow();
    for (auto _ : bench) benchmark::DoNotOptimize(recoveryText(*state));
    bench.counters["bytes"] = static_cast<double>(recoveryText(*state).size());
}
BENCHMARK(recoveryTextOfFullWindow)->Unit(benchmark::kMicrosecond);

void recoveryFileAfterCommand(benchmark::State& bench) {
    std::string folder = (std::filesystem::temp_directory_path() / "tessaro-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return bench.SkipWithError("no temporary folder");
    const auto state = fullWindow();
    startRecoveryFile(*state, std::filesystem::path(folder) / "sitzung.txt");
    long long n = 0;
    for (auto _ : bench) {
        changeWork(*state, n++);
        keepRecoveryFile(*state);
    }
    endRecoveryFile(*state);
    std::filesystem::remove_all(folder);
    bench.SetLabel(folder);
}
BENCHMARK(recoveryFileAfterCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
