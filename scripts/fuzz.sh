#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs each for SECONDS_PER_TARGET
# seconds (default 60), as many at a time as the machine has cores, on its seed corpus copied
# to a work folder, so the repository's corpus stays as it is. Fails when a target crashes; the
# reproducer is left in the work folder.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(formula_fuzz line_entry_fuzz derivation_file_fuzz list_file_fuzz window_commands_fuzz)

scripts/setup.sh
. scripts/build_cache.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARO_FUZZ=ON
cmake --build build-fuzz -j2

work="${FUZZ_WORK_DIR:-build-fuzz/work}"
rm -rf "$work"
mkdir -p "$work"
build-fuzz/fuzz/fuzz_seeds "$work/corpus"

# libFuzzer runs single-threaded: one target on each core.
jobs="${FUZZ_JOBS:-$(nproc)}"
run_target() {
  local target=$1
  local corpus="$work/corpus/$target"
  # Inputs that once broke a target stay in the repository as seeds.
  if [ -d "fuzz/corpus/$target" ]; then cp fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true; fi
  mkdir -p "$work/artifacts/$target"
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/$target/" \
    "$corpus" >"$work/$target.log" 2>&1
}

echo "fuzz: ${targets[*]}, ${seconds}s each, $jobs at a time"
pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log="$work/$target.log"
  if wait "${pids[$i]}"; then
    runs=$(grep -o '^stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $target passed, $runs executions"
  else
    echo "fuzz: $target FAILED; log $log, reproducer in $work/artifacts/$target/"
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
