#!/usr/bin/env python3
"""Fails on an #include under src/ that points up the layers.

    app -> scene -> components (game, ship, hazards, menus, ads) -> engine (platform)
    app -> backends (platform/sdl, platform/headless) -> engine

A folder includes its own layer and the layers below it. compat/ (what one build's standard
library lacks, found by the standard headers' own names) includes only itself. Beyond that:
  - SDL headers only in platform/sdl/, Box2D headers only in platform/physics/;
  - headers that say "// Engine-internal:" are for the engine, the backends and the app,
    never for the components or the scene;
  - the frame loop's header, platform/app/Engine.h, only in platform/app/, the backends and
    the app: the engine's lower floors (time, input, camera, physics, ...) reach the running
    engine's parts through platform/app/EngineParts.h, so touching one part rebuilds only
    what uses it.

Usage: scripts/check-includes.py [--root DIR]   (DIR defaults to this checkout)
Prints one line per upward include (file:line: what and why) and exits 1 if there is any.
"""

import argparse
import os
import re
import sys
from pathlib import Path

COMPONENT_FOLDERS = ("game", "ship", "hazards", "menus", "ads")
BACKEND_FOLDERS = ("platform/sdl", "platform/headless")

# What each layer may include of the project, besides itself.
MAY_INCLUDE = {
    "engine": {"engine"},
    "backends": {"engine", "backends"},
    "components": {"engine", "components"},
    "scene": {"engine", "components", "scene"},
    "app": {"engine", "backends", "components", "scene", "app"},
    "compat": {"compat"},
}
# Read as "the <layer> may not include ..." in the messages.
LAYER_WORDS = {
    "engine": "the engine",
    "backends": "the backends",
    "components": "the game's components",
    "scene": "the scene",
    "app": "the app",
    "compat": "the standard library's stand-ins",
}

ENGINE_HEADER = "platform/app/Engine.h"
ENGINE_FOLDER = "platform/app"
SDL_FOLDER = "platform/sdl"
BOX2D_FOLDER = "platform/physics"
INTERNAL_MARK = re.compile(r"^// Engine-internal:", re.MULTILINE)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def in_folder(rel, folder):
    return rel == folder or rel.startswith(folder + "/")


def layer_of(rel):
    """The layer of a path relative to src/, or None for a folder in no layer."""
    if any(in_folder(rel, f) for f in BACKEND_FOLDERS):
        return "backends"
    if in_folder(rel, "platform"):
        return "engine"
    if any(in_folder(rel, f) for f in COMPONENT_FOLDERS):
        return "components"
    if in_folder(rel, "scene"):
        return "scene"
    if in_folder(rel, "app"):
        return "app"
    if in_folder(rel, "compat"):
        return "compat"
    return None


def is_sdl(name):
    return name.startswith("SDL")  # <SDL.h>, <SDL_ttf.h>, <SDL2/SDL.h>


def is_box2d(name):
    return name.startswith("box2d/")


class Checker:
    def __init__(self, root):
        self.src = (root / "src").resolve()
        self.internal = {}

    def project_header(self, including, kind, name):
        """The included file relative to src/ when it is in one of our layers, else None.

        Resolved as the compiler does: a quoted name next to the including file first, then
        on the include path (src/). A name that points into a layer folder counts even if the
        file does not exist, so a typo cannot hide an upward include.
        """
        candidates = []
        if kind == '"':
            candidates.append(including.parent / name)
        candidates.append(self.src / name)
        for c in candidates:
            path = Path(os.path.normpath(c))
            if path.is_file() and path.is_relative_to(self.src):
                rel = path.relative_to(self.src).as_posix()
                return rel if layer_of(rel) else None  # a file in no layer is reported itself
        rel = os.path.normpath(name).replace(os.sep, "/")
        return rel if layer_of(rel) else None

    def is_internal(self, rel):
        if rel not in self.internal:
            path = self.src / rel
            text = path.read_text(errors="replace") if path.is_file() else ""
            self.internal[rel] = bool(INTERNAL_MARK.search(text))
        return self.internal[rel]

    def problem(self, rel, layer, kind, name, including):
        """Why this include points up the layers, or None."""
        target = self.project_header(including, kind, name)
        if target is None:
            if is_sdl(name) and not in_folder(rel, SDL_FOLDER):
                return f"SDL is included only in src/{SDL_FOLDER}/"
            if is_box2d(name) and not in_folder(rel, BOX2D_FOLDER):
                return f"Box2D is included only in src/{BOX2D_FOLDER}/"
            return None
        target_layer = layer_of(target)
        shown = "" if target == name else f" ({target})"
        if target_layer not in MAY_INCLUDE[layer]:
            return f"{LAYER_WORDS[layer]} may not include {LAYER_WORDS[target_layer]}{shown}"
        if layer in ("components", "scene") and self.is_internal(target):
            return (f"{LAYER_WORDS[layer]} may not include an engine-internal header{shown}; "
                    "use the engine's public headers, e.g. platform/app/EngineCalls.h")
        if target == ENGINE_HEADER and layer == "engine" and not in_folder(rel, ENGINE_FOLDER):
            return (f"the frame loop's header{shown} is only for src/{ENGINE_FOLDER}/, the backends and the app; "
                    "the engine's lower floors reach its parts through platform/app/EngineParts.h")
        return None

    def check_file(self, path):
        rel = path.relative_to(self.src).as_posix()
        shown = f"src/{rel}"
        layer = layer_of(rel)
        if layer is None:
            where = f"src/{rel.split('/')[0]}/" if "/" in rel else shown
            return [f"{shown}:1: {where} is in no layer; move it into one or add its folder to scripts/check-includes.py"]
        found = []
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), start=1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.group(1), m.group(2).strip()
            why = self.problem(rel, layer, kind, name, path)
            if why:
                found.append(f"{shown}:{number}: #include {kind}{name}{'>' if kind == '<' else kind}: {why}")
        return found

    def run(self):
        if not self.src.is_dir():
            print(f"check-includes: no src/ folder under {self.src.parent}", file=sys.stderr)
            return 2
        files = sorted(p for p in self.src.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)
        found = [line for p in files for line in self.check_file(p)]
        for line in found:
            print(line, file=sys.stderr)
        if found:
            print(f"check-includes: {len(found)} problem(s); includes must point down the layers", file=sys.stderr)
            return 1
        print(f"check-includes: {len(files)} files, every include points down the layers")
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="the checkout to check (default: this one)")
    args = parser.parse_args()
    return Checker(args.root).run()


if __name__ == "__main__":
    sys.exit(main())
