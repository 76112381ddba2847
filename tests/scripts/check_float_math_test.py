#!/usr/bin/env python3
"""Runs scripts/check-float-math.py against small planted trees: one line of code per case."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-float-math.py"

# (file planted, its line of code, what the report must name or None when allowed)
CASES = [
    ("src/hazards/Bad.cpp", "float a = std::sin(r);", "std::sin: "),
    ("src/scene/art/Bad.cpp", "float a = std::atan2 (y, x);", "std::atan2: "),
    ("src/platform/scene/Bad.cpp", "float a = ::cosf(r);", "::cosf: "),
    ("src/scene/audio/Bad.cpp", "float g = tanf(x);", "tanf: "),
    ("src/ship/Bad.cpp", "double d = hypot(x, y);", "hypot: "),
    ("src/game/Bad.cpp", "float f = std::pow(2.0f, t) + std::exp(-t);", "std::exp: "),
    ("src/platform/tween/Bad.cpp", "std::transform(a, b, c, std::sin);", "std::sin: "),
    ("src/menus/Bad.h", "inline float F(float x) { return __builtin_sinf(x); }", "__builtin_sinf: "),
    ("src/app/Bad.cpp", "double l = std::log10(n);", "no such function yet"),
    ("src/ship/Bad.cpp", "float a = std::sin(r);", "use gf::Sin"),
    # Allowed: the engine's own, exact IEEE operations, members and other namespaces, the
    # renderer's pixels, and words in comments and texts.
    ("src/hazards/Good.cpp", "float a = gf::Sin(r) + gf::Atan2(y, x);", None),
    ("src/scene/art/Good.cpp", "float d = std::sqrt(x * x + y * y) + std::floor(u) + std::fmod(t, 60.0f);", None),
    ("src/game/Good.cpp", "float a = wave.sin(t) + p->cos(t) + synth::tan(t);", None),
    ("src/platform/sdl/Good.cpp", "const double c = std::cos(rad), s = std::sin(rad);", None),
    ("src/ship/Good.cpp", "float a = Cosine(r) + asinh_table[2]; // std::sin(r) was here", None),
    ("src/menus/Good.cpp", 'Log::Info("exp(x) and pow(x, y)");', None),
    ("src/hazards/Good.cpp", "/* std::cos(a)\n   std::sin(a) */ float a = 0;", None),
]


def check(root):
    return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)], capture_output=True, text=True)


def plant(root, rel, code):
    path = root / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"#include <cmath>\n\n{code}\n")


class FloatMathCheck(unittest.TestCase):
    def test_each_planted_line(self):
        for rel, code, named in CASES:
            with self.subTest(file=rel, code=code), tempfile.TemporaryDirectory() as tmp:
                plant(Path(tmp), rel, code)
                result = check(Path(tmp))
                if named is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{rel}:3: ", result.stderr)
                self.assertIn(named, result.stderr)

    def test_every_use_is_reported_with_its_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            plant(Path(tmp), "src/scene/art/Bad.cpp", "float a = std::cos(t) * std::sin(t);\n\nfloat b = powf(a, 2);")
            result = check(Path(tmp))
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/scene/art/Bad.cpp:3: std::cos: ", result.stderr)
            self.assertIn("src/scene/art/Bad.cpp:3: std::sin: ", result.stderr)
            self.assertIn("src/scene/art/Bad.cpp:5: powf: ", result.stderr)
            self.assertIn("3 use(s)", result.stderr)

    def test_a_tree_without_sources_is_an_error(self):
        with tempfile.TemporaryDirectory() as tmp:
            result = check(Path(tmp))
            self.assertEqual(result.returncode, 2)
            self.assertIn("no src/ folder", result.stderr)


if __name__ == "__main__":
    unittest.main()
