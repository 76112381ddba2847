#!/usr/bin/env python3
"""Kills during saves: the real program saves its profile every frame (the music switch) and is
killed with SIGKILL at a random moment, over and over on one data directory; now and then a
second copy runs beside it. After each kill the profile must read with the game's own reader,
nothing else may have been lost, and the leftovers of killed saves must not pile up.

    scripts/kill-saves.py --short    # 10 kills (CI)
    scripts/kill-saves.py --long     # 1000 kills (release checks)
    scripts/kill-saves.py --kills N [--preset P] [--seed S]
"""

import argparse
import tempfile
import time
from pathlib import Path

import harnesslib as h

def inode(path):
    """Which file the profile is: a save renames a new one over it (inode numbers alone get reused)."""
    try:
        info = path.stat()
        return info.st_ino, info.st_mtime_ns
    except FileNotFoundError:
        return None


FRAMES = 20000  # far more than any round lives: a save takes a flush to disk


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--short", action="store_true", help="10 kills (the default)")
    mode.add_argument("--long", action="store_true", help="1000 kills")
    mode.add_argument("--kills", type=int)
    parser.add_argument("--preset", default="sanitize", help="the build to run (default: sanitize)")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    kills = args.kills or (1000 if args.long else 10)
    h.raise_core_limit_off()
    exe = h.program(args.preset)
    rng = h.new_rng(args.seed)

    with tempfile.TemporaryDirectory(prefix="glidefire-kills-") as temp:
        temp = Path(temp)
        script = temp / "saves.txt"
        # Music off, on, off, ...: one save a frame, from the first frame on.
        h.write_script(script, [f"{f} click GameManager.changeMusic" for f in range(1, FRAMES)])
        data = temp / "data"
        data.mkdir()
        profile = data / "player.dat"
        args_of = ["--headless", "--frames", str(FRAMES), "--data-dir", str(data), "--input", str(script)]

        saved = changed = pairs = most_leftovers = 0
        last = None
        began = h.clock()
        for kill in range(1, kills + 1):
            before = inode(profile)
            first = h.start(exe, args_of, stdout=h.subprocess.DEVNULL, stderr=h.subprocess.DEVNULL)
            second = None
            if kill % 10 == 0:
                # A player who starts the game twice: the second copy must save nothing.
                second = h.start(exe, args_of, stdout=h.subprocess.DEVNULL, stderr=h.subprocess.PIPE, text=True)
            # Each save renames a new file over the profile: once this copy's first save is in,
            # kill it any time in the next half second, most likely in the middle of a save.
            deadline = h.clock() + 120
            while inode(profile) == before and first.poll() is None and h.clock() < deadline:
                time.sleep(0.005)
            time.sleep(rng.uniform(0, 0.5))
            if first.poll() is not None:
                h.fail(f"kill {kill}: the program ended by itself with exit code {first.returncode}")
            h.kill(first)
            if second:
                h.kill(second)
                pairs += 1

            saved += inode(profile) != before
            read, reason = h.read_profile(exe, profile)
            if read is None:
                h.fail(f"kill {kill}: the profile does not read after the kill: {reason}")
            if read["musicOn"] not in (True, False) or read["level"] != 1:
                h.fail(f"kill {kill}: the profile reads with values no save wrote: {read}")
            changed += read != last
            last = read
            aside = sorted(p.name for p in data.iterdir() if p.name.startswith("player.dat.unreadable"))
            if aside:
                h.fail(f"kill {kill}: a profile was set aside: {aside}")
            leftovers = [p.name for p in data.iterdir() if p.name.startswith("player.dat.tmp")]
            most_leftovers = max(most_leftovers, len(leftovers))
            # The next copy to hold the directory clears what this kill left.
            if len(leftovers) > 3:
                h.fail(f"kill {kill}: leftovers of killed saves pile up: {leftovers}")
            if kill % 100 == 0 or kill == kills:
                h.say(f"kill-saves: {kill}/{kills} kills, {(h.clock() - began) / 60:.1f} min")

        h.say(f"kill-saves: {kills} kills ({pairs} with a second copy beside) after {saved} rounds of saves; the "
              f"profile read after every one and changed with {changed} of them; at most {most_leftovers} "
              f"leftover temporary files at once")
        h.say("kill-saves: passed")


if __name__ == "__main__":
    main()
