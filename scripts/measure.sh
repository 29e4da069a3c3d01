#!/usr/bin/env bash
# Measures every figure of docs/performance.md in one run on this machine: a Release build of
# the benchmarks, then each benchmark program and the start-up probes one after another.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/build_cache.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target window_bench engine_bench check_bench formula_bench \
  assistant_bench undo_bench startup_bench tessaro_probe bare_dialog_probe text_dialog_probe
export QT_QPA_PLATFORM=offscreen
uname -srm
grep -m1 'model name' /proc/cpuinfo || true
nproc
uptime
build-release/bench/window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build-release/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build-release/bench/check_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build-release/bench/formula_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build-release/bench/assistant_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build-release/bench/undo_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build-release/bench/startup/startup_bench 30 2>/dev/null
# The browser edition: the page's Enter from the key event to the updated elements, and the
# WebAssembly command against window_bench's native one from the build above.
scripts/web.sh --build >/dev/null
/usr/bin/python3 tests/web/measure_page.py build-release/bench/window_bench
