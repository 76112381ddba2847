#!/usr/bin/env python3
"""The web build plays the same game as the native one: each input script below, run headless
with the same seed from a fresh data directory by both builds (the web build's under node), must
give the same state dump, byte for byte, the same exit code and the same standard error; so must
a second session on the data directory each left, which reads back what was saved. And every
picture, asteroid outline and sound must be the same to the bit: the scene tests beside each
program (tests/scene_tests in its build folder) fingerprint them, and the fingerprints must agree.

Usage: tests/web/replay_check.py [--native EXE] [--web JS] [--node NODE]
    EXE defaults to build/ci/glidefire, JS to build/web/glidefire.js.
Exits 1 when any run differs, naming the first lines that do.
"""

import argparse
import difflib
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = Path(__file__).resolve().parent / "scripts"

# name: frames. Between them: the menus and settings, a run with steering, guns, shield, boost
# and laser, an ad for emeralds and the shop, the pause view with a leave and a return, an ad for
# a life after a lost run, and a long run of shots meeting spinning asteroids of every kind.
CASES = {"menu": 150, "run": 900, "shop": 650, "pause": 400, "ad": 3200, "asteroids": 6000}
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


# The test that records a fingerprint of every picture, asteroid outline and sound as its
# properties (tests/scene/MediaFingerprints_test.cpp), and the properties' names.
FINGERPRINT_TESTS = "MediaFingerprints.*"
FINGERPRINT_KINDS = ("picture ", "outline ", "sound ")


def fingerprints(command):
    """Each fingerprint by its name, or the test program's output when it failed."""
    with tempfile.TemporaryDirectory(prefix="fingerprints-") as tmp:
        report = Path(tmp) / "report.json"
        done = subprocess.run([*command, f"--gtest_filter={FINGERPRINT_TESTS}", f"--gtest_output=json:{report}"],
                              capture_output=True, timeout=600)
        if done.returncode != 0 or not report.is_file():
            return None, (done.stdout + done.stderr).decode(errors="replace")
        tests = [t for suite in json.loads(report.read_text())["testsuites"] for t in suite["testsuite"]]
    found = {key: value for t in tests for key, value in t.items() if key.startswith(FINGERPRINT_KINDS)}
    return found, ""


def compare_media(native_command, web_command):
    """True when both builds' pictures, outlines and sounds are the same, saying which are not."""
    native, why = fingerprints(native_command)
    if native is None:
        print(f"replay media: the native fingerprints failed:\n{why}")
        return False
    web, why = fingerprints(web_command)
    if web is None:
        print(f"replay media: the web fingerprints failed:\n{why}")
        return False
    if not native:
        print("replay media: no fingerprint was recorded")
        return False
    differing = sorted(name for name in native.keys() | web.keys() if native.get(name) != web.get(name))
    if differing:
        print("replay media: DIFFERENT\n" + "\n".join(f"  {name}" for name in differing))
        return False
    print(f"replay media: the same ({len(native)} pictures, outlines and sounds)")
    return True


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
    native_tests = Path(options.native).parent / "tests" / "scene_tests"
    web_tests = Path(options.web).parent / "tests" / "scene_tests.js"
    if compare_media([str(native_tests)], [options.node, "--no-experimental-fetch", str(web_tests)]):
        passed += 1
    else:
        failed += 1
    print(f"replay check: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
