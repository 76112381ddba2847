#!/usr/bin/env python3
"""Fails on a use of the C library's transcendental functions under src/, outside the renderer.

The game, the scene's transforms, the physics shapes, the art and the sounds use the engine's
own (src/platform/core/FloatMath.h): C libraries round sinf, cosf, tanf, atan2f, hypotf and the
like differently in the last place, and glibc picks other code by CPU, so the same replay would
run differently on another machine or in the browser. Only src/platform/sdl/, which turns a
frame into pixels and decides nothing, may use the library's. sqrt, floor, ceil, round, fmod and
the like are exact in IEEE arithmetic and are fine anywhere.

Usage: scripts/check-float-math.py [--root DIR]   (DIR defaults to this checkout)
Prints one line per use (file:line: what and what to use instead) and exits 1 if there is any.
"""

import argparse
import re
import sys
from pathlib import Path

# Where the library's may stay: the pixels of a frame are not the game.
EXEMPT_FOLDERS = ("platform/sdl",)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}

# The engine's function for each library function it has; the others have none yet.
OWN = {"sin": "gf::Sin", "cos": "gf::Cos", "tan": "gf::Tan", "atan2": "gf::Atan2", "exp": "gf::Exp", "pow": "gf::Pow"}
LIBRARY = ("sin cos tan asin acos atan atan2 sinh cosh tanh asinh acosh atanh sincos exp exp2 expm1 exp10 "
           "log log2 log10 log1p logb pow hypot cbrt erf erfc tgamma lgamma").split()
NAMES = "|".join(sorted(LIBRARY, key=len, reverse=True))
# std::sin, std::sinf, ::sinf and __builtin_sinf, called or not (a function passed along counts);
# a bare sin( or sinf( only as a call. A member (x.sin(), p->sin()) or another namespace's
# (audio::sin) is not the library's.
QUALIFIED = re.compile(rf"(?<![\w:])(?:std\s*::\s*|::\s*|__builtin_)({NAMES})([fl]?)\b")
BARE_CALL = re.compile(rf"(?<![\w:.>])({NAMES})([fl]?)\s*\(")
# Comments, and string and character literals, blanked to spaces with their line breaks kept.
COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)


def code_only(text):
    return COMMENT_OR_LITERAL.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def advice(name):
    if name in OWN:
        return f"use {OWN[name]} (platform/core/FloatMath.h)"
    return "the engine has no such function yet: add one to platform/core/FloatMath.h"


def check_file(path, rel):
    found = []
    for number, line in enumerate(code_only(path.read_text(errors="replace")).splitlines(), start=1):
        uses = [(m.start(), m.group(1), re.sub(r"\s+", "", m.group(0))) for m in QUALIFIED.finditer(line)]
        uses += [(m.start(), m.group(1), m.group(1) + m.group(2)) for m in BARE_CALL.finditer(line)]
        for _, name, spelled in sorted(uses):
            found.append(f"src/{rel}:{number}: {spelled}: the C library's rounding differs between machines; {advice(name)}")
    return found


def run(root):
    src = (root / "src").resolve()
    if not src.is_dir():
        print(f"check-float-math: no src/ folder under {root}", file=sys.stderr)
        return 2
    found = []
    files = 0
    for path in sorted(p for p in src.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES):
        rel = path.relative_to(src).as_posix()
        if any(rel.startswith(folder + "/") for folder in EXEMPT_FOLDERS):
            continue
        files += 1
        found += check_file(path, rel)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"check-float-math: {len(found)} use(s) of the C library's float maths", file=sys.stderr)
        return 1
    print(f"check-float-math: {files} files, none uses the C library's float maths")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="the checkout to check (default: this one)")
    return run(parser.parse_args().root)


if __name__ == "__main__":
    sys.exit(main())
