// What undo and the recovery file cost a command: the snapshot the history takes after a
// command on a full sheet with 50 collected statements, the memory of a hundred steps, and the
// recovery file written after a command.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <cassert>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "commands/collect.h"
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

// The first hundred steps of a window, each into a snapshot of its own, and the heap they hold
// (glibc's count of bytes in use, before and after).
void firstHundredSteps(benchmark::State& bench) {
    double bytes = 0;
    double seconds = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        const auto state = fullWindow();
        const std::size_t before = mallinfo2().uordblks;
        const auto start = std::chrono::steady_clock::now();
        bench.ResumeTiming();
        for (long long n = 0; n < UndoSteps; ++n) step(*state, n);
        bench.PauseTiming();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += static_cast<double>(mallinfo2().uordblks - before);
        bench.ResumeTiming();
    }
    const double runs = static_cast<double>(bench.iterations());
    bench.counters["MB"] = bytes / runs / 1e6;
    bench.counters["us_per_step"] = seconds / runs / UndoSteps * 1e6;
}
BENCHMARK(firstHundredSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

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
