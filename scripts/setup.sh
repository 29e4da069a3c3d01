#!/usr/bin/env bash
# Installs what Tessaro needs to build, test and run, from Debian's packages.
# Does nothing when everything is already there. Works as root and through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-dejavu-core fontconfig
  clang libclang-rt-14-dev clang-format
  debhelper lintian desktop-file-utils appstream man-db
  emscripten python3-fonttools python3-brotli chromium chromium-driver python3-selenium
)

# One query for all of them: the build scripts each call this, so it must cost next to nothing.
# A package dpkg has never heard of makes it fail, and is missing like the others.
listed=$(dpkg-query -W -f='${Package}:${Status} ' "${packages[@]}" 2>/dev/null || true)
installed=" $(grep -o '[^ ]*:install ok installed' <<<"$listed" | cut -d: -f1 | tr '\n' ' ' || true) "
missing=()
for p in "${packages[@]}"; do
  if [[ "$installed" != *" $p "* ]]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
