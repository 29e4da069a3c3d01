#!/usr/bin/env bash
# Builds Tessaro for the browser and serves it: the commands compiled to WebAssembly with
# Debian's emscripten, and a static site in build-web/site/ (the page, its script and .wasm, the
# style sheet, the help, the glyph font, the manifest, the icons, the service worker, an example
# exercise sheet, and the licences of what it takes from others).
#   scripts/web.sh           build, then serve the site at http://localhost:8080 until stopped
#   scripts/web.sh --build   build only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

build_only=false
case "${1:-}" in
  --build) build_only=true ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build]" >&2; exit 2 ;;
esac

# Debian's packages: the compiler, the font and what cuts it, and what the page's tests drive.
packages=(emscripten fonts-dejavu-core python3-fonttools python3-brotli chromium chromium-driver
          python3-selenium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  echo "web: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# em++ runs its JavaScript tools with the machine's node, which finds Debian's node modules
# (acorn) only through NODE_PATH. Debian's cache of the system libraries is read-only; a copy
# that may grow lives in the user's cache folder, outside the tree, so that a clean clone
# copies nothing.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_CACHE="${TESSARO_EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaro/emscripten}"
export EM_FROZEN_CACHE=
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$(dirname "$EM_CACHE")"
  copy="$EM_CACHE.new.$$"
  cp -a /usr/share/emscripten/cache "$copy"
  mv -T "$copy" "$EM_CACHE" 2>/dev/null || rm -rf "$copy"  # another build was quicker
fi
. scripts/build_cache.sh

emcmake cmake -S . -B build-web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/cmake --target tessaro_core -j2

site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/style.css web/*.js web/print.html web/manifest.webmanifest "$site/"
cp build-web/cmake/src/web/tessaro_core.js build-web/cmake/src/web/tessaro_core.wasm "$site/"
cp help/hilfe.html "$site/"
# An example sheet, which index.html?blatt=blaetter/blatt3.txt opens, for a teacher to link and copy.
mkdir -p "$site/blaetter"
cp data/blatt3.txt "$site/blaetter/blatt3.txt"
# The glyph font, cut to the characters the page can show (26 KB of the font's 760 KB).
/usr/bin/python3 scripts/font_subset.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  "$site/DejaVuSans.woff2" "$root"
# The same cut as TrueType, which "Als PDF speichern" embeds: fetched only for the first PDF.
/usr/bin/python3 scripts/font_subset.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  "$site/DejaVuSans-pdf.ttf" "$root"
# What the site takes from others carries its licence beside it: the font, and the runtime and
# system libraries (libc, libc++) that emscripten compiles into tessaro_core.js and .wasm.
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/DejaVuSans-LICENSE.txt"
cp /usr/share/doc/emscripten/copyright "$site/tessaro_core-LICENSE-emscripten.txt"
icons=data/icons/hicolor
cp "$icons/scalable/apps/io.github.tessaro_trainer.Tessaro.svg" "$site/icon.svg"
for size in 64 128 256; do
  cp "$icons/${size}x${size}/apps/io.github.tessaro_trainer.Tessaro.png" "$site/icon-$size.png"
done

version=$(sed -n 's/^project(Tessaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
sed -i "s/@VERSION@/$version/" "$site/index.html"
# The service worker's cache is named after the site's contents: a new build is a new cache.
contents=$(cd "$site" && find . -type f ! -name service_worker.js -print0 | LC_ALL=C sort -z |
           xargs -0 cat | sha256sum | cut -c1-16)
sed -i "s/@SITE_VERSION@/$contents/" "$site/service_worker.js"

echo "web: the site is in $site"
if $build_only; then exit 0; fi
echo "web: serving http://localhost:8080 (Ctrl+C stops)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
