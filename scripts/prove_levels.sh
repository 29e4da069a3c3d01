#!/usr/bin/env bash
# Proves every level formula with tessaro-prove and checks each proof with tessaro-check.
# Prints one Markdown table row per formula (level, formula, lines after line 0, verdict) and
# ends with status 0 only when every proof is complete.
# Usage: scripts/prove_levels.sh [BUILD_DIR]   (default: build-release, built in Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
if [ ! -x "$build/src/cli/tessaro-prove" ] || [ ! -x "$build/src/cli/tessaro-check" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" -j2 --target tessaro-prove tessaro-check > /dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=0
number=0
echo "| Nr. | Level | Formel | Zeilen | tessaro-check |"
echo "|---:|---:|---|---:|---|"
while read -r level formula; do
  number=$((number + 1))
  file="$work/beweis$number.txt"
  if "$build/src/cli/tessaro-prove" "$formula" > "$file" 2> "$work/stderr"; then
    lines=$(( $(head -n 1 "$file" | tr -d '\r') - 1 ))
    if "$build/src/cli/tessaro-check" "$file" > /dev/null; then verdict="vollständig"; else verdict="FEHLER"; failed=1; fi
  else
    lines="-"
    verdict="kein Beweis: $(cat "$work/stderr")"
    failed=1
  fi
  echo "| $number | $level | \`$formula\` | $lines | $verdict |"
done < tests/fixtures/level_formulas.txt
exit "$failed"
