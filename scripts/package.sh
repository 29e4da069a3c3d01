#!/usr/bin/env bash
# Builds the Debian package of Tessaro, of the version in CMakeLists.txt, with dpkg-buildpackage
# and the debian/ folder:
#
#   scripts/package.sh                  build-package/tessaro_<version>_<arch>.deb
#   scripts/package.sh --with-tests     the same, and the tests run inside the package build
#   sudo apt install ./build-package/tessaro_*.deb
#
# dpkg-buildpackage builds inside the tree it is given, so it gets a copy: the files git keeps
# and the new ones it would take. Without --with-tests
# the build leaves the tests out (DEB_BUILD_OPTIONS=nocheck), since scripts/test.sh runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

with_tests=false
case "${1:-}" in
  "") ;;
  --with-tests) with_tests=true ;;
  *) echo "Aufruf: scripts/package.sh [--with-tests]" >&2; exit 2 ;;
esac

scripts/setup.sh

version=$(sed -n 's/^project(Tessaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
packaged=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ -z "$version" ] || [ "$version" != "$packaged" ]; then
  echo "package: CMakeLists.txt has version '$version', debian/changelog '$packaged':" \
       "add an entry for $version to debian/changelog (dch -v $version)" >&2
  exit 1
fi

out=$PWD/build-package
# The copy is built at one path outside the clone: the compiler flags name the build's path
# (dpkg's -ffile-prefix-map), so ccache finds a clone's objects only when every build uses the
# same one. The .deb files go to build-package/.
place=${XDG_CACHE_HOME:-$HOME/.cache}/tessaro/package-build
tree=$place/tessaro-$version
mkdir -p "$place"
exec 9>"$place/.lock"
flock 9  # one package build at a time uses the place
rm -rf "$tree" "$place"/tessaro_* "$place"/tessaro-dbgsym_* "$out"/tessaro_* "$out"/tessaro-dbgsym_*
mkdir -p "$tree" "$out"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -f "$file" ]; then printf '%s\0' "$file"; fi  # not a file deleted but not yet committed
  done |
  tar --null --files-from=- -cf - | tar -xf - -C "$tree"

# debhelper gives the build a HOME of its own, so ccache is told where its cache is.
if command -v ccache >/dev/null 2>&1; then
  CCACHE_DIR=$(ccache -k cache_dir)
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$tree CCACHE_DIR CCACHE_NOHASHDIR=1
fi
options=(-b -us -uc -J"$(nproc)")
if ! $with_tests; then
  export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
  options+=(-Pnocheck)
fi
(cd "$tree" && dpkg-buildpackage "${options[@]}")
rm -rf "$tree"
mv "$place"/tessaro_* "$place"/tessaro-dbgsym_* "$out"/ 2>/dev/null || true

deb=$out/tessaro_${version}_$(dpkg --print-architecture).deb
test -f "$deb"
echo "package: $deb"
