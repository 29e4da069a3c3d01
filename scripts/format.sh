#!/usr/bin/env bash
# Formats every C++ source of the project with its .clang-format. With --check it changes
# nothing and fails when a file is not formatted (CI runs it so).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
mapfile -t files < <(find src tests bench fuzz -name '*.h' -o -name '*.cpp' | sort)
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${files[@]}"
  echo "format: ${#files[@]} files formatted as .clang-format asks"
else
  clang-format -i "${files[@]}"
fi
