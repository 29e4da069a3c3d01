#!/usr/bin/python3
"""Cuts DejaVu Sans to the characters the page can show and writes it as WOFF2 (or, for an
OUT not ending in .woff2, as TrueType):
printable ASCII and Windows-1252 (every text inside is Windows-1252, whatever a student types or
a file holds), every character of the page, its script and the help, and the glyphs the
sources name as escapes (the display glyphs of both sets). Fails when the font lacks one of
them, so that the page never falls back to another font for a formula.

    font_subset.py FONT.ttf OUT.woff2|OUT.ttf ROOT
"""

import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def characters(root):
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    wanted |= set(bytes(range(0xA0, 0x100)).decode("cp1252"))
    wanted |= {bytes([b]).decode("cp1252", errors="ignore") for b in range(0x80, 0xA0)} - {""}
    texts = [*root.glob("web/*.html"), *root.glob("web/*.js"), *root.glob("web/*.css"),
             root / "help" / "hilfe.html"]
    for path in texts:
        wanted |= {c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x80}
    escape = re.compile(r"\\u([0-9A-Fa-f]{4})")
    for path in [*root.glob("src/**/*.cpp"), *root.glob("src/**/*.h"), *root.glob("web/*.js")]:
        wanted |= {chr(int(code, 16)) for code in escape.findall(path.read_text(errors="replace"))}
    wanted.add("\u22A2")  # ⊢, between premises and conclusion
    return {c for c in wanted if c.isprintable() or c == "\u00A0"}


def main():
    font_path, out_path, root = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    wanted = characters(root)
    cmap = TTFont(font_path).getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in cmap and c not in "\uFFFD\u00AD\u200B")
    shown = [c for c in missing if c.isprintable()]
    if shown:
        print(f"font_subset: {font_path} lacks {' '.join(f'U+{ord(c):04X}' for c in shown)}",
              file=sys.stderr)
        sys.exit(1)
    kept = "".join(sorted(c for c in wanted if ord(c) in cmap))
    options = subset.Options()
    options.flavor = "woff2" if out_path.endswith(".woff2") else None
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the licence and the copyright stay in the font
    options.notdef_outline = True
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=kept)
    subsetter.subset(font)
    subset.save_font(font, out_path, options)
    print(f"font_subset: {len(kept)} characters, {pathlib.Path(out_path).stat().st_size} bytes")


if __name__ == "__main__":
    main()
