#!/usr/bin/env bash
# Makes the PNG icons of every hicolor size from the SVG icon, once after the SVG changed; the
# PNGs are kept in the repository so that a build needs no SVG renderer. Needs rsvg-convert
# (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"
name=io.github.tessaro_trainer.Tessaro
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "scalable/apps/$name.svg" -o "${size}x${size}/apps/$name.png"
done
