// The assistant on the corpus (tests/fixtures/assistant_corpus.txt): for each statement what
// tessaro-prove answers (no time bound) and what the window's "Tipp" answers (the search with
// the window's time bound of one second, then the reason there is no proof), how long the Tipp
// takes (wall time, and the processor time the process spent on it, which the load of other
// programs on the machine hardly changes), and how many statements each kind leaves open. Prints
// Markdown tables; with -v also every statement the search gave up on. A measuring program, run by
// no test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "assistant/corpus.h"
#include "assistant/counterexample.h"
#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "level_formulas.h"

namespace {

using namespace tessaro;
using Clock = std::chrono::steady_clock;

enum Outcome { Proof, NotValid, TooLong, TimedOut, GaveUp, Outcomes };
const char* const OutcomeNames[Outcomes] = {"Beweis", "Gegenbeispiel/-modell",
                                            "passt nicht aufs Blatt", "Zeitgrenze", "aufgegeben"};

Outcome outcomeOf(const std::optional<std::vector<ProofStep>>& steps, const std::string& text) {
    if (steps) return Proof;
    if (text == searchGaveUpText()) return GaveUp;
    if (text == validButTooLongText()) return TooLong;
    if (text == validButTimedOutText()) return TimedOut;
    return NotValid;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double processorMillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

struct Tally {
    int count = 0;
    int prove[Outcomes] = {};
    int tipp[Outcomes] = {};
    std::vector<double> tippMs;
    std::vector<double> tippProcessorMs;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at =
        static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void printRow(const std::string& name, const Tally& t) {
    std::printf("| %s | %d |", name.c_str(), t.count);
    for (int o = 0; o < Outcomes; ++o) std::printf(" %d |", t.prove[o]);
    std::printf(" %d (%.1f %%) | %.1f | %.1f | %.1f | %.1f | %.1f |\n", t.tipp[GaveUp],
                100.0 * t.tipp[GaveUp] / std::max(1, t.count), percentile(t.tippMs, 0.5),
                percentile(t.tippMs, 0.95), percentile(t.tippMs, 1.0),
                percentile(t.tippProcessorMs, 0.95), percentile(t.tippProcessorMs, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    const bool verbose = argc > 1 && std::strcmp(argv[1], "-v") == 0;
    std::map<std::string, Tally> kinds;
    Tally all;
    std::vector<std::string> gaveUp;
    int differing = 0;  // the Tipp answers otherwise than tessaro-prove: the time bound cut in
    for (const fixtures::CorpusStatement& entry : fixtures::assistantCorpus()) {
        const ProofSheet sheet = statementSheet(entry.statement);
        // tessaro-prove: the work bound only.
        const auto proof = findContinuation(sheet);
        const Outcome proved =
            outcomeOf(proof, proof ? std::string() : noProofText(entry.statement));
        // The Tipp on the empty sheet, as the window's search job computes it.
        const std::clock_t processorStart = std::clock();
        const Clock::time_point start = Clock::now();
        const SearchStop stop{nullptr, start + std::chrono::seconds(1)};
        const auto hint = findContinuation(sheet, stop);
        const Outcome hinted = outcomeOf(hint, hint ? std::string() : noProofText(entry.statement));
        const double ms = millisecondsSince(start);
        const double processorMs = processorMillisecondsSince(processorStart);
        for (Tally* t : {&kinds[entry.kind], &all}) {
            ++t->count;
            ++t->prove[proved];
            ++t->tipp[hinted];
            t->tippMs.push_back(ms);
            t->tippProcessorMs.push_back(processorMs);
        }
        differing += proved != hinted ? 1 : 0;
        if (proved == GaveUp || hinted == GaveUp)
            gaveUp.push_back(entry.kind + " " + entry.statement +
                             (proved == GaveUp ? "" : " (nur im Fenster)"));
    }
    std::printf("| Art | Aussagen |");
    for (const char* name : OutcomeNames) std::printf(" tessaro-prove: %s |", name);
    std::printf(
        " Tipp: aufgegeben | Tipp Median ms | Tipp 95 %% ms | Tipp max ms | Tipp 95 %% CPU-ms |"
        " Tipp max CPU-ms |\n|---|");
    for (int i = 0; i < Outcomes + 7; ++i) std::printf("---:|");
    std::printf("\n");
    for (const auto& [name, tally] : kinds) printRow(name, tally);
    printRow("alle", all);
    std::printf("\nTipp answers otherwise than tessaro-prove: %d\n", differing);

    // The statements the search alone gave up on, the new strategies' hardest cases: the
    // Tipp's time on each, and what it answers.
    std::printf("\n| Aussage | Tipp ms | Tipp CPU-ms | Tipp |\n|---|---:|---:|---|\n");
    for (const char* statement :
         {"((AsA)b(As(As((AsA)bA))))", "((n((AaA)kB)b(((BbA)aA)b((BsA)aB)))aB)",
          "(((((DbC)sA)bB)b(nCbA))b(((DbC)sA)b(Bb(nCbA))))",
          "((((AbB)bC)b(Ab(BbC)))k((AbB)b((AbC)b(BbC))))", "(F(0)sqxF(x))",
          "(E(0,1,2)sqxqyqzE(x,y,z))", "((0=0)bqx((x=0)k(x=x)))", "Qxqy(y=f(x))",
          "(Qx(f(f(x))=x)sQxqy(f(y)=x))"}) {
        const std::clock_t processorStart = std::clock();
        const Clock::time_point start = Clock::now();
        const SearchStop stop{nullptr, start + std::chrono::seconds(1)};
        const auto hint = findContinuation(statementSheet(statement), stop);
        const Outcome hinted = outcomeOf(hint, hint ? std::string() : noProofText(statement));
        std::printf("| `%s` | %.1f | %.1f | %s |\n", statement, millisecondsSince(start),
                    processorMillisecondsSince(processorStart), OutcomeNames[hinted]);
    }

    // The level formulas in one process, as the benchmark proves them.
    const std::clock_t levelsProcessorStart = std::clock();
    const Clock::time_point levelsStart = Clock::now();
    int lines = 0, longest = 0, unproven = 0;
    for (const fixtures::LevelFormula& level : fixtures::levelFormulas()) {
        const auto steps = findProof(level.formula);
        if (!steps) ++unproven;
        const int n = steps ? static_cast<int>(steps->size()) : 0;
        lines += n;
        longest = std::max(longest, n);
    }
    std::printf(
        "\nLevel formulas: %d unproven, %d lines in all, %d the longest, %.0f ms (%.0f "
        "CPU-ms)\n",
        unproven, lines, longest, millisecondsSince(levelsStart),
        processorMillisecondsSince(levelsProcessorStart));
    if (verbose)
        for (const std::string& statement : gaveUp)
            std::printf("aufgegeben: %s\n", statement.c_str());
    return 0;
}
