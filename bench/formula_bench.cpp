// Well-formedness and free variables on the longest level formula and on field-sized
// strings built to be hard: deep nesting, long prefix chains, a doubling term.
#include <benchmark/benchmark.h>

#include <string>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "formula/long_formulas.h"

namespace {

using namespace tessaro;
using namespace tessaro::fixtures;

const std::string LongestLevelFormula = "((Qx(F(x)sG(x))kQx(G(x)s(x>x)))sQx(F(x)s(x>x)))";

// (((...(x+y)+y)...+y)=x): a term nested as deep as the field allows, in an identity.
std::string nestedTermIdentity() {
    const int depth = (FieldCapacity - 5) / 4;
    return "(" + std::string(depth, '(') + "x" + repeated("+y)", depth) + "=x)";
}

void wellFormed(benchmark::State& state, const std::string& f) {
    for (auto _ : state) benchmark::DoNotOptimize(isWellFormedFormula(f));
    state.SetLabel(std::to_string(f.size()) + " characters");
}

void free(benchmark::State& state, const std::string& f) {
    for (auto _ : state) benchmark::DoNotOptimize(freeVariables(f, ""));
    state.SetLabel(std::to_string(f.size()) + " characters");
}

#define FORMULA_BENCHMARKS(name, text)                                        \
    BENCHMARK_CAPTURE(wellFormed, name, text)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(free, name, text)->Unit(benchmark::kMicrosecond)

FORMULA_BENCHMARKS(longest_level_formula, LongestLevelFormula);
FORMULA_BENCHMARKS(negations, negations());
FORMULA_BENCHMARKS(nested_left, nestedLeft());
FORMULA_BENCHMARKS(nested_right, nestedRight());
FORMULA_BENCHMARKS(nested_functions, nestedFunctions());
FORMULA_BENCHMARKS(quantifier_chain, quantifierChain());
FORMULA_BENCHMARKS(nested_arguments, nestedArguments());
FORMULA_BENCHMARKS(nested_term_identity, nestedTermIdentity());
FORMULA_BENCHMARKS(doubling_term, doublingTerm());

}  // namespace
