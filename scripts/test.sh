#!/usr/bin/env bash
# Sets up, configures, builds and runs every test (also under ASan+UBSan), then the browser
# edition's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/build_cache.sh
# ctest starts the longest tests first, by the times of the build folder's last run; a fresh
# folder takes them from tests/test_costs.txt, so that the longest does not start last.
seed_test_costs() {
  local record="$1/Testing/Temporary/CTestCostData.txt"
  if [ ! -f "$record" ]; then
    mkdir -p "$(dirname "$record")"
    cp tests/test_costs.txt "$record"
  fi
}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
seed_test_costs build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_BENCHMARKS=OFF
cmake --build build-asan
seed_test_costs build-asan
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2
scripts/web_test.sh  # the browser edition, end to end in headless Chromium
