#!/usr/bin/env bash
# Installs what is missing, builds Tessaro and starts it. Tessaro needs a graphical session.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/build_cache.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tessaro
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no graphical display (DISPLAY or WAYLAND_DISPLAY is unset); start Tessaro from a desktop session" >&2
  exit 1
fi
exec build/src/qt/tessaro
