#!/usr/bin/env python3
"""Broken and hostile profiles (and settings files): each one is put in a fresh data directory as
player.dat (or settings.json) and the sanitizer build plays a session on it (a rewarded ad, the
shop, a run, a pause, back to the main menu, which loads the profile again). Every case must
end cleanly with a state dump; a broken file must be kept aside byte for byte and a fresh one
written; one that cannot be read must be left exactly as it was, with exit code 1; a well-formed
one with extreme values must play without undefined behaviour. Then the table of hostile places
(scripts/hostile_places.py): full and read-only storage, loops of links, directories, devices and
pipes where files should be, outputs of every kind, a second copy; each row with its exit code
and the files it must leave. Cases played as the user "nobody" (when run as root) run a copy of
the program that nobody can reach, or are skipped with a line that says why.

    scripts/hostile-profiles.py --short          # a few of each kind (CI)
    scripts/hostile-profiles.py --long           # every truncation, many damaged bytes
    scripts/hostile-profiles.py --dir DIR        # also every file in DIR (each counts as broken
                                                 # or well-formed by what the game's reader says)
"""

import argparse
import json
import math
import os
import shutil
import stat
import struct
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import harnesslib as h
import hostile_places

FRAMES = 1500
INT_MIN, INT_MAX = -2**31, 2**31 - 1
# The profile's 19 values, in file order, end just before the one-byte end record.
VALUES = [("level", "i"), ("experience", "i"), ("emeralds", "i"), ("timeRecord", "f"), ("pointRecord", "i"),
          ("boostAmmount", "i"), ("shieldsAmmount", "i"), ("startLife", "i"), ("slowTimeLvl", "i"),
          ("shieldLvl", "i"), ("boostLvl", "i"), ("movementLvl", "i"), ("laser", "i"), ("missili", "i"),
          ("wtf", "i"), ("musicOn", "?"), ("soundOn", "?"), ("pullMovement", "?"), ("speedMovement", "f")]
VALUES_SIZE = sum(1 if kind == "?" else 4 for _, kind in VALUES)


class Case:
    """One thing in the place of `target` (player.dat or settings.json). `kind`: "broken" (set
    aside, defaults), "unreadable" (left alone, exit 1) or "profile" (loads and plays)."""

    def __init__(self, name, kind, make, as_nobody=False, target="player.dat"):
        self.name, self.kind, self.make, self.as_nobody, self.target = name, kind, make, as_nobody, target


def patched(base, member, value):
    """`base` with one value replaced by raw bytes or a number."""
    offset = len(base) - 1 - VALUES_SIZE
    for name, kind in VALUES:
        size = 1 if kind == "?" else 4
        if name == member:
            raw = value if isinstance(value, bytes) else struct.pack("<" + kind.replace("?", "B"), value)
            return base[:offset] + raw + base[offset + size:]
        offset += size
    raise KeyError(member)


def file_case(name, kind, data, target="player.dat"):
    return Case(name, kind, lambda path: path.write_bytes(data), target=target)


def cases(base, long, rng, extra):
    out = []
    # Broken: cut short, damaged, padded, not a profile at all.
    cuts = range(len(base)) if long else sorted(rng.sample(range(len(base)), 6)) + [0]
    out += [file_case(f"cut-at-{n}", "broken", base[:n]) for n in cuts]
    flips = [(i, b) for i in range(len(base)) for b in (0x00, 0xFF, 0x80)] if long else \
        [(rng.randrange(len(base)), rng.randrange(256)) for _ in range(8)]
    for i, b in flips:
        damaged = base[:i] + bytes([b]) + base[i + 1:]
        if damaged != base:
            out.append(file_case(f"byte-{i}-is-{b:02x}", "maybe", damaged))
    at = base.index(b"PlayerData")
    out += [
        file_case("class-name-not-utf8", "broken", base[:at] + b"\xff\xfe\n\x1b[2Jyer" + base[at + 10:]),
        file_case("trailing-bytes", "broken", base + b"\x00" * 3),
        file_case("text", "broken", b"level=100\nemeralds=999999\n"),
        file_case("random-bytes", "broken", bytes(rng.randrange(256) for _ in range(400))),
        file_case("larger-than-any-profile", "broken", base + b"\x00" * (64 * 1024)),
        Case("directory", "broken", lambda p: (p.mkdir(), (p / "inside").write_text("x"))),
        Case("fifo", "broken", lambda p: os.mkfifo(p)),
        Case("link-to-dev-zero", "broken", lambda p: p.symlink_to("/dev/zero")),
        Case("link-loop", "unreadable", lambda p: p.symlink_to(p.name)),
        Case("link-to-nothing", "unreadable", lambda p: p.symlink_to("/media/card/player.dat")),
        Case("no-permission", "unreadable", lambda p: (p.write_bytes(base), p.chmod(0)), as_nobody=True),
    ]
    # Well-formed, with values no shop ever sells.
    extremes = {"i": [INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 3, INT_MAX],
                "f": [math.nan, math.inf, -math.inf, -0.0, 1e-45, 3.4e38, -3.4e38],
                "?": [b"\x02", b"\xff"]}
    # The short run keeps to the values the game adds to or multiplies.
    summed = {"level", "experience", "emeralds", "startLife", "shieldLvl", "boostAmmount"}
    for member, kind in VALUES:
        if long or member in summed:
            values = extremes[kind] if long else [extremes[kind][0], extremes[kind][-1]]
            out += [file_case(f"{member}-{v!r}", "profile", patched(base, member, v)) for v in values]
    for end, picks in (("top", {"i": INT_MAX, "f": math.inf, "?": b"\x07"}),
                       ("bottom", {"i": INT_MIN, "f": -math.inf, "?": b"\x00"})):
        everything = base
        for member, kind in VALUES:
            everything = patched(everything, member, picks[kind])
        out.append(file_case(f"every-value-at-the-{end}", "profile", everything))
    # The settings file beside the profile is read and saved the same way.
    out += [
        file_case("settings-cut-short", "broken", b'{"musicVolume": 0.5', "settings.json"),
        file_case("settings-not-utf8", "broken", b'{"shake": "\xff\xfe"}', "settings.json"),
        file_case("settings-nested-deep", "broken", b"[" * 60000, "settings.json"),
        file_case("settings-larger-than-any", "broken", b'{"x": "' + b"y" * (64 * 1024) + b'"}', "settings.json"),
        file_case("settings-odd-values", "profile",
                  b'{"musicVolume": 1e308, "effectsVolume": -5, "shake": "yes", "hintsDone": [1], "x": {"y": null}}',
                  "settings.json"),
        Case("settings-fifo", "broken", lambda p: os.mkfifo(p), target="settings.json"),
        Case("settings-no-permission", "unreadable", lambda p: (p.write_bytes(b"{}"), p.chmod(0)), as_nobody=True,
             target="settings.json"),
    ]
    for path in sorted(extra.iterdir() if extra else []):
        out.append(file_case(f"given-{path.name}", "maybe", path.read_bytes()))
    return out


def snapshot(path):
    """What stands at `path`, to tell whether it was left exactly as it was."""
    info = os.lstat(path)
    content = os.readlink(path) if stat.S_ISLNK(info.st_mode) else None
    if stat.S_ISREG(info.st_mode):
        content = None if info.st_mode & 0o777 == 0 else path.read_bytes()
    return info.st_mode, info.st_ino, info.st_size, info.st_mtime_ns, content


def check(exe, nobody, work, case, script, seed):
    data = work / case.name
    data.mkdir()
    target = data / case.target
    case.make(target)
    original = snapshot(target)
    content = target.read_bytes() if stat.S_ISREG(original[0]) and original[0] & 0o777 else None
    if case.as_nobody:
        data.chmod(0o777)
    dump = data / "dump.json"  # beside the profile: the no-permission case's user may write there
    as_nobody = case.as_nobody and os.geteuid() == 0
    code, _, err = h.run(nobody.exe if as_nobody else exe,
                         ["--headless", "--frames", str(FRAMES), "--seed", str(seed), "--data-dir", str(data),
                          "--input", str(script), "--dump-state", str(dump)],
                         timeout=600, preexec=h.as_nobody if as_nobody else None, env=nobody.env if as_nobody else None)
    if report := h.sanitizer_report(err):
        h.fail(f"{case.name}: {report}\n{err[-3000:]}")
    if not dump.exists():
        h.fail(f"{case.name}: no state dump (exit code {code}): {err[-2000:]}")
    json.loads(dump.read_text())
    aside = data / f"{case.target}.unreadable"
    kind = case.kind
    if kind == "maybe":
        # Damaged bytes may still form a profile; the game's own reader decides which it is.
        kind = "broken" if os.path.lexists(aside) else "profile"
    if kind == "unreadable":
        if code != 1 or f"Cannot read {'save' if case.target == 'player.dat' else 'settings'} file" not in err:
            h.fail(f"{case.name}: exit code {code}, expected 1 with its line: {err[-2000:]}")
        if snapshot(target) != original or os.path.lexists(aside):
            h.fail(f"{case.name}: the file that could not be read was touched")
        return kind
    if code != 0:
        h.fail(f"{case.name}: exit code {code}: {err[-2000:]}")
    if kind == "broken":
        if not os.path.lexists(aside):
            h.fail(f"{case.name}: the broken file was not kept aside")
        kept = snapshot(aside)
        if kept[0] != original[0] or kept[1] != original[1] or (content is not None and aside.read_bytes() != content):
            h.fail(f"{case.name}: the file kept aside is not the broken one")
    read, reason = h.read_profile(exe, data / "player.dat")
    if read is None:
        h.fail(f"{case.name}: the profile after the session does not read: {reason}")
    return kind


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--short", action="store_true", help="a few of each kind (the default)")
    mode.add_argument("--long", action="store_true", help="every truncation and many damaged bytes")
    parser.add_argument("--dir", type=Path, help="a directory of profiles to run as well")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    h.raise_core_limit_off()
    exe = h.program("sanitize")
    rng = h.new_rng(args.seed)

    with tempfile.TemporaryDirectory(prefix="glidefire-hostile-") as temp:
        work = Path(temp)
        first = work / "first"
        first.mkdir()
        code, _, err = h.run(exe, ["--headless", "--frames", "2", "--data-dir", str(first)])
        if code != 0:
            h.fail(f"cannot make a profile to start from: {err}")
        base = (first / "player.dat").read_bytes()
        script = work / "session.txt"
        h.write_script(script, h.play_lines(5, FRAMES - 5, rng, watch_ad=True))
        # Open to "nobody", who plays the no-permission cases.
        work.chmod(0o755)
        script.chmod(0o644)
        nobody = h.Nobody(exe, work)
        all_cases = cases(base, args.long, rng, args.dir)
        if nobody.exe is None:
            skipped = [c.name for c in all_cases if c.as_nobody]
            h.say(f"hostile-profiles: skipping {', '.join(skipped)}: the user nobody cannot run the program "
                  f"({nobody.why})")
            all_cases = [c for c in all_cases if not c.as_nobody]
        h.say(f"hostile-profiles: {len(all_cases)} cases, {args.jobs} at a time")
        kinds = []
        began = h.clock()
        with ThreadPoolExecutor(args.jobs) as pool:
            for kind in pool.map(lambda c: check(exe, nobody, work, c, script, args.seed), all_cases):
                kinds.append(kind)
                if len(kinds) % 100 == 0:
                    h.say(f"hostile-profiles: {len(kinds)}/{len(all_cases)} cases, {(h.clock() - began) / 60:.1f} min")
            tally = {k: kinds.count(k) for k in sorted(set(kinds))}
            h.say(f"hostile-profiles: {len(kinds)} cases passed: " + ", ".join(f"{n} {k}" for k, n in tally.items()))
            places = work / "places"
            places.mkdir(mode=0o755)
            places.chmod(0o755)
            hostile_places.run_table(exe, nobody, places, {"player.dat": base,
                                                           "settings.json": (first / "settings.json").read_bytes()},
                                     pool)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
