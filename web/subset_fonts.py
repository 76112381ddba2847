#!/usr/bin/env python3
"""Cuts the interface's fonts down to the characters the game can draw, for the web page.

The set is Latin-1 (every text of the strings table in English, Spanish and German, and room
for names typed later), the typographic marks a text may hold, and every other character that
appears anywhere in the game's sources, so a new text brings its own characters along.

Usage: subset_fonts.py SOURCE_DIR OUT_DIR FONT.ttf...
Needs fontTools (Debian's python3-fonttools).
"""

import sys
from pathlib import Path

from fontTools import subset

LATIN_1 = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
# Quotes, dashes, ellipsis, arrows, the multiplication and minus signs: marks texts use.
MARKS = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x2022, 0x2190, 0x2191, 0x2192, 0x2193,
         0x00D7, 0x2212, 0x20AC}


def source_characters(source_dir):
    found = set()
    for path in Path(source_dir).rglob("*"):
        if path.suffix in {".cpp", ".h"} and path.is_file():
            found |= {ord(c) for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F}
    return found


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    source_dir, out_dir, fonts = argv[1], Path(argv[2]), argv[3:]
    unicodes = sorted(LATIN_1 | MARKS | source_characters(source_dir))
    out_dir.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["kern", "liga"]  # what SDL_ttf's plain rendering uses
    options.hinting = True
    options.name_IDs = ["*"]
    for font_path in fonts:
        font = subset.load_font(font_path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        out = out_dir / Path(font_path).name
        subset.save_font(font, str(out), options)
        print(f"fonts: {Path(font_path).name}: {Path(font_path).stat().st_size} -> {out.stat().st_size} bytes, "
              f"{len(unicodes)} characters")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
