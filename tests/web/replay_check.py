#!/usr/bin/env python3
"""The web build plays the same game as the native one: each input script below, run headless
with the same seed from a fresh data directory by both builds (the web build's under node), must
give the same state dump, byte for byte, the same exit code and the same standard error; so must
a second session on the data directory each left, which reads back what was saved.

Usage: tests/web/replay_check.py [--native EXE] [--web JS] [--node NODE]
    EXE defaults to build/ci/glidefire, JS to build/web/glidefire.js.
Exits 1 when any run differs, naming the first lines that do.
"""

import argparse
import difflib
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = Path(__file__).resolve().parent / "scripts"

# name: frames. Between them: the menus and settings, a run with steering, guns, shield, boost
# and laser, an ad for emeralds and the shop, the pause view with a leave and a return, and an ad
# for a life after a lost run.
CASES = {"menu": 150, "run": 900, "shop": 650, "pause": 400, "ad": 3200}
SEED = 7
# The second session: a different seed, a few frames on the main menu.
AFTER_SEED, AFTER_FRAMES = 3, 30


def run(command, data_dir, seed, frames, script=None):
    args = [*command, "--headless", "--seed", str(seed), "--frames", str(frames), "--data-dir", str(data_dir),
            "--dump-state", "-"]
    if script:
        args += ["--input", str(script)]
    done = subprocess.run(args, capture_output=True, timeout=600)
    return done.returncode, done.stdout, done.stderr


def session(command, name, frames):
    """The dumps, exit codes and standard error of the scripted session and of the one after it."""
    with tempfile.TemporaryDirectory(prefix=f"replay-{name}-") as data:
        first = run(command, data, SEED, frames, SCRIPTS / f"{name}.txt")
        after = run(command, data, AFTER_SEED, AFTER_FRAMES)
    return {"scripted": first, "after": after}


def differences(native, web):
    found = []
    for part in native:
        for what, a, b in zip(("exit code", "state dump", "standard error"), native[part], web[part]):
            if a == b:
                continue
            if isinstance(a, int):
                found.append(f"  {part} session: {what} {a} natively, {b} on the web")
                continue
            diff = difflib.unified_diff(a.decode(errors="replace").splitlines(), b.decode(errors="replace").splitlines(),
                                        "native", "web", lineterm="", n=1)
            found.append(f"  {part} session: {what} differs:\n" + "\n".join(list(diff)[:30]))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", default=str(ROOT / "build" / "ci" / "glidefire"))
    parser.add_argument("--web", default=str(ROOT / "build" / "web" / "glidefire.js"))
    parser.add_argument("--node", default="node")
    options = parser.parse_args()
    for program in (options.native, options.web):
        if not Path(program).is_file():
            sys.exit(f"replay check: {program} is not built")
    native_command = [options.native]
    # Node's own fetch would have the runtime fetch its wasm by URL rather than read the file.
    web_command = [options.node, "--no-experimental-fetch", options.web]

    passed = failed = 0
    for name, frames in CASES.items():
        native = session(native_command, name, frames)
        if native["scripted"][0] != 0 or not native["scripted"][1]:
            print(f"replay {name}: the native run failed (exit {native['scripted'][0]}):\n"
                  f"{native['scripted'][2].decode(errors='replace')}")
            failed += 1
            continue
        found = differences(native, session(web_command, name, frames))
        if found:
            print(f"replay {name}: DIFFERENT\n" + "\n".join(found))
            failed += 1
        else:
            print(f"replay {name}: the same ({frames} frames, then {AFTER_FRAMES} on what it saved)")
            passed += 1
    print(f"replay check: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
