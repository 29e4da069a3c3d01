#!/usr/bin/env bash
# Sets up, builds and starts Tessaro.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tessaro
exec build/src/window/qt/tessaro "$@"
