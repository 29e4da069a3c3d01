// The Tipp's search beside the window: how soon a stopped search gives its thread back. The
// search polls the stop once per line and subgoal; the figure is the time from the flag being
// set to the thread's end, for a search that would otherwise run to its work bound.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "assistant/prover.h"
#include "commands/hint_search.h"

namespace {

using namespace tessaro;
using Clock = std::chrono::steady_clock;

// Twelve quantifiers over six known terms: a search of about half a second without a stop.
const FormulaText LongSearch = "((QxQyQzQuQvQwQrQcQdQjQlQm((x=y)k(z=u))k((1=2)k(3=4)))s(5=6))";

void BM_StoppedSearchEnds(benchmark::State& state) {
    const HintJob job = hintJobOf(statementSheet(LongSearch));
    for (auto _ : state) {
        std::atomic<bool> cancelled{false};
        std::thread search([&] { benchmark::DoNotOptimize(runHintSearch(job, &cancelled)); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // well inside the search
        const Clock::time_point stop = Clock::now();
        cancelled = true;
        search.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - stop).count());
    }
}
BENCHMARK(BM_StoppedSearchEnds)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
