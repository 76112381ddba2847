#!/usr/bin/env python3
"""Runs scripts/check-includes.py against small planted trees: one include per case."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-includes.py"

# A skeleton with one header in every layer; the engine's frame loop is marked internal.
SKELETON = {
    "src/platform/app/Engine.h": "#pragma once\n\n// Engine-internal: the frame loop.\n",
    "src/platform/app/EngineCalls.h": "#pragma once\n",
    "src/platform/app/EngineParts.h": "#pragma once\n\n// Engine-internal: the running engine's parts.\n",
    "src/platform/scene/Component.h": "#pragma once\n",
    "src/platform/physics/PhysicsWorld.cpp": "#include <box2d/box2d.h>\n",
    "src/platform/sdl/SdlBackend.h": "#pragma once\n",
    "src/platform/sdl/SdlBackend.cpp": "#include <SDL.h>\n",
    "src/platform/headless/HeadlessBackend.h": "#pragma once\n",
    "src/game/GameManager.h": "#pragma once\n",
    "src/ship/Player.h": "#pragma once\n",
    "src/scene/GameScene.h": "#pragma once\n",
    "src/app/App.h": "#pragma once\n",
    "src/compat/web/FloatChars.h": "#pragma once\n",
}

# (file planted, its include line, the reason expected in the report or None when allowed)
CASES = [
    ("src/ship/Bad.cpp", '#include "scene/GameScene.h"', "the game's components may not include the scene"),
    ("src/menus/Bad.cpp", '#include "../scene/GameScene.h"', "the game's components may not include the scene"),
    ("src/ads/Bad.cpp", "#include <scene/GameScene.h>", "the game's components may not include the scene"),
    ("src/hazards/Bad.cpp", "#include <SDL.h>", "SDL is included only in src/platform/sdl/"),
    ("src/hazards/Bad.cpp", '#include "SDL_mixer.h"', "SDL is included only in src/platform/sdl/"),
    ("src/game/Bad.cpp", "#include <box2d/box2d.h>", "Box2D is included only in src/platform/physics/"),
    ("src/game/Bad.cpp", '#include "platform/app/Engine.h"', "may not include an engine-internal header"),
    ("src/game/Bad.cpp", '#include "platform/sdl/SdlBackend.h"', "the game's components may not include the backends"),
    ("src/game/Bad.cpp", '#include "app/App.h"', "the game's components may not include the app"),
    ("src/platform/scene/Bad.cpp", '#include "game/GameManager.h"', "the engine may not include the game's components"),
    ("src/platform/scene/Bad.cpp", '#include "scene/GameScene.h"', "the engine may not include the scene"),
    ("src/platform/app/Bad.cpp", '#include "platform/headless/HeadlessBackend.h"', "the engine may not include the backends"),
    ("src/platform/time/Bad.cpp", '#include "platform/app/Engine.h"', "the frame loop's header is only for src/platform/app/"),
    ("src/platform/render/Bad.h", '#include "../app/Engine.h"', "the frame loop's header (platform/app/Engine.h) is only for"),
    ("src/platform/render/Bad.cpp", "#include <SDL_render.h>", "SDL is included only in src/platform/sdl/"),
    ("src/platform/scene/Bad.cpp", "#include <box2d/b2_body.h>", "Box2D is included only in src/platform/physics/"),
    ("src/platform/headless/Bad.cpp", "#include <SDL.h>", "SDL is included only in src/platform/sdl/"),
    ("src/platform/sdl/Bad.cpp", '#include "ship/Player.h"', "the backends may not include the game's components"),
    ("src/scene/Bad.cpp", '#include "app/App.h"', "the scene may not include the app"),
    ("src/scene/Bad.cpp", '#include "platform/app/Engine.h"', "may not include an engine-internal header"),
    ("src/scene/Bad.cpp", "#  include <SDL2/SDL.h>", "SDL is included only in src/platform/sdl/"),
    ("src/app/Bad.cpp", "#include <SDL.h>", "SDL is included only in src/platform/sdl/"),
    ("src/compat/web/Bad.h", '#include "platform/app/EngineCalls.h"', "the standard library's stand-ins may not include the engine"),
    ("src/game/Bad.cpp", '#include "compat/web/FloatChars.h"', "the game's components may not include the standard library's stand-ins"),
    ("src/tools/Bad.cpp", "#include <vector>", "is in no layer"),
    ("src/Loose.h", '#include "ship/Player.h"', "is in no layer"),
    # Allowed: each layer on itself and below, and the libraries where they belong.
    ("src/ship/Good.cpp", '#include "game/GameManager.h"', None),
    ("src/ship/Good.cpp", '#include "platform/app/EngineCalls.h"', None),
    ("src/scene/Good.cpp", '#include "ship/Player.h"', None),
    ("src/platform/sdl/Good.cpp", "#include <SDL_ttf.h>", None),
    ("src/platform/headless/Good.cpp", '#include "platform/sdl/SdlBackend.h"', None),
    ("src/platform/physics/Good.cpp", "#include <box2d/box2d.h>", None),
    ("src/platform/app/Good.cpp", '#include "platform/app/Engine.h"', None),
    ("src/platform/time/Good.cpp", '#include "platform/app/EngineParts.h"', None),
    ("src/platform/sdl/Good.cpp", '#include "platform/app/Engine.h"', None),
    ("src/platform/headless/Good.cpp", '#include "platform/app/Engine.h"', None),
    ("src/app/Good.cpp", '#include "platform/app/Engine.h"', None),
    ("src/app/Good.cpp", '#include "platform/sdl/SdlBackend.h"', None),
    ("src/compat/web/Good.h", '#include "FloatChars.h"', None),
    ("src/game/Good.cpp", "#include <nlohmann/json.hpp>", None),
    ("src/game/Good.cpp", '// #include "scene/GameScene.h" was here once', None),
]


def plant(root, files):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def check(root):
    return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    def test_the_skeleton_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            plant(Path(tmp), SKELETON)
            result = check(Path(tmp))
            self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_planted_include(self):
        for rel, line, reason in CASES:
            with self.subTest(file=rel, include=line), tempfile.TemporaryDirectory() as tmp:
                plant(Path(tmp), {**SKELETON, rel: f"#pragma once\n\n{line}\n"})
                result = check(Path(tmp))
                if reason is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{rel}:{1 if 'no layer' in reason else 3}: ", result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertIn("1 problem(s)", result.stderr)

    def test_an_include_of_a_file_in_no_layer_reports_only_that_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            plant(Path(tmp), {**SKELETON, "src/Loose.h": "#pragma once\n", "src/ship/Uses.cpp": '#include "Loose.h"\n'})
            result = check(Path(tmp))
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/Loose.h:1: ", result.stderr)
            self.assertIn("1 problem(s)", result.stderr)

    def test_every_upward_include_is_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            bad = '#include "scene/GameScene.h"\n#include <vector>\n#include <box2d/box2d.h>\n'
            plant(Path(tmp), {**SKELETON, "src/ship/Bad.cpp": bad})
            result = check(Path(tmp))
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/ship/Bad.cpp:1: ", result.stderr)
            self.assertIn("src/ship/Bad.cpp:3: ", result.stderr)
            self.assertIn("2 problem(s)", result.stderr)

    def test_a_tree_without_sources_is_an_error(self):
        with tempfile.TemporaryDirectory() as tmp:
            result = check(Path(tmp))
            self.assertEqual(result.returncode, 2)
            self.assertIn("no src/ folder", result.stderr)


if __name__ == "__main__":
    unittest.main()
