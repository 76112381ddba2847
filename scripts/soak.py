#!/usr/bin/env python3
"""Soak: a headless process of the sanitizer build plays cycle after cycle (shop, a run to the full
difficulty, a short run, pauses, back to the main menu each time) for a long time, its resident
memory sampled every second. A soak longer than one input script can hold (the game takes at most
64 MiB) is played as several such processes one after the other on the same data directory, until
the time asked for is spent. Passes when each process ends cleanly (no sanitizer report, no leak),
its object counts back on the main menu match those of a fresh start of the program on the
profile and settings it ended with, and its resident memory at the end is not above what it was in
its first cycle.

    scripts/soak.py --short          # under a minute (CI)
    scripts/soak.py --long           # an hour (release checks)
    scripts/soak.py --minutes 20 [--seed S] [--keep DIR]
"""

import argparse
import json
import math
import shutil
import tempfile
import time
from pathlib import Path

import harnesslib as h

# Frames of a cycle: a ten-minute run that lives on to the full difficulty and its peak load of
# hazards, then a short one as a player's usually goes.
LONG, SHORT = 36000, 2400
CYCLE = LONG + SHORT
# A process's script stays well under the game's 64 MiB cap for an input script.
SCRIPT_BYTES = 32 << 20
SHORTEST_PROCESS = 30  # seconds


def session_script(cycles, seed):
    rng = h.new_rng(seed)
    lines = []
    for c in range(cycles):
        lines += h.play_lines(5 + c * CYCLE, LONG, rng, immortal=True, every=240)
        lines += h.play_lines(5 + c * CYCLE + LONG, SHORT, rng, watch_ad=True)
    return lines, 5 + cycles * CYCLE + 60  # a second on the menu after the last reload


def script_bytes(lines):
    return sum(len(line) + 1 for line in lines)


def most_cycles(seed):
    """The most cycles one process's script of SCRIPT_BYTES holds."""
    # A later cycle's lines have longer frame numbers: up to four more digits each.
    one = session_script(1, seed)[0]
    return SCRIPT_BYTES // (script_bytes(one) + 4 * len(one))


def process_cycles(left, per_cycle, most):
    """The cycles of the next process with `left` seconds to go: as many as the time asks and the
    script holds, and enough for its memory to be judged: two cycles, the first its baseline,
    and SHORTEST_PROCESS seconds."""
    return int(min(most, max(2, math.ceil(SHORTEST_PROCESS / per_cycle), round(left / per_cycle))))


def play(exe, directory, name, cycles, seed, sample, data):
    """Runs `cycles` cycles in one process on the data directory `data`; returns (dump, seconds,
    rss samples in KiB as (second, kb))."""
    lines, frames = session_script(cycles, seed)
    if script_bytes(lines) > SCRIPT_BYTES:
        h.fail(f"{name}: a script of {cycles} cycles is {script_bytes(lines)} bytes, past {SCRIPT_BYTES}")
    script = directory / f"{name}.txt"
    h.write_script(script, lines)
    data.mkdir(exist_ok=True)
    dump = directory / f"{name}.json"
    began = h.clock()
    process = h.start(exe, ["--headless", "--frames", str(frames), "--seed", str(seed), "--data-dir", str(data),
                            "--input", str(script), "--dump-state", str(dump)],
                      stdout=open(directory / f"{name}.out", "w"), stderr=open(directory / f"{name}.err", "w"))
    samples = []
    while process.poll() is None:
        kb = h.rss_kb(process.pid)
        if kb is not None and sample:
            samples.append((h.clock() - began, kb))
        time.sleep(1)
    seconds = h.clock() - began
    err = (directory / f"{name}.err").read_text(errors="replace")
    if report := h.sanitizer_report(err):
        h.fail(f"{name}: {report} (see {directory / (name + '.err')})")
    # Exit code 1 is the profile's trouble, which a fresh data directory never has.
    if process.returncode != 0:
        h.fail(f"{name}: exit code {process.returncode}: {err[-2000:]}")
    return json.loads(dump.read_text()), seconds, samples


def fresh_menu(exe, directory, data, name):
    """The main menu's state dump from a fresh start on a copy of the data directory `data`, once
    the stand-in's rewarded ad has loaded (1.5 s), as it had on the soak's menu."""
    copy = directory / f"{name}-fresh-data"
    shutil.copytree(data, copy)
    dump = directory / f"{name}-fresh.json"
    code, _, err = h.run(exe, ["--headless", "--frames", "120", "--data-dir", str(copy), "--dump-state", str(dump)],
                         timeout=600)
    if report := h.sanitizer_report(err):
        h.fail(f"fresh start: {report}")
    if code != 0:
        h.fail(f"fresh start: exit code {code}: {err[-2000:]}")
    return json.loads(dump.read_text())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--short", action="store_true", help="under a minute (the default)")
    mode.add_argument("--long", action="store_true", help="an hour")
    mode.add_argument("--minutes", type=float)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", type=Path, help="keep the scripts, dumps and logs in this directory")
    args = parser.parse_args()
    minutes = args.minutes or (60 if args.long else 0.6)
    h.raise_core_limit_off()
    exe = h.program("sanitize")

    with tempfile.TemporaryDirectory(prefix="glidefire-soak-") as temp:
        directory = args.keep or Path(temp)
        directory.mkdir(parents=True, exist_ok=True)
        began = h.clock()
        # The first minutes: one cycle, which also tells how fast this machine plays them.
        _, per_cycle, _ = play(exe, directory, "first", 1, args.seed, False, directory / "first-data")
        most = most_cycles(args.seed)
        data = directory / "soak-data"
        total_cycles = session = 0
        # Processes one after the other until the time asked for is spent.
        while session == 0 or minutes * 60 - (h.clock() - began) >= SHORTEST_PROCESS:
            session += 1
            cycles = process_cycles(minutes * 60 - (h.clock() - began), per_cycle, most)
            name = f"soak-{session}"
            h.say(f"soak: process {session}: {cycles} cycles of {CYCLE} frames, about {cycles * per_cycle / 60:.1f} "
                  f"min ({per_cycle:.0f} s a cycle)")
            soak, seconds, samples = play(exe, directory, name, cycles, args.seed + session - 1, True, data)
            per_cycle = seconds / cycles
            total_cycles += cycles
            check_session(exe, directory, name, data, cycles, soak, seconds, samples, per_cycle)
        h.say(f"soak: {(h.clock() - began) / 60:.1f} min in all, {total_cycles} cycles in {session} processes")
        h.say("soak: passed")


def check_session(exe, directory, name, data, cycles, soak, seconds, samples, per_cycle):
    # The profile moves on over the cycles (levels, upgrades, a sound switched off by a stray
    # touch), and with it what the menu shows: a fresh start on the same files is what the menu
    # must look like when nothing from earlier cycles lingers.
    fresh = fresh_menu(exe, directory, data, name)
    if fresh["counts"] != soak["counts"]:
        h.fail(f"{name}: objects on the main menu after {cycles} cycles differ from a fresh start on the same "
               f"profile:\n  fresh: {json.dumps(fresh['counts'], sort_keys=True)}\n"
               f"  soak:  {json.dumps(soak['counts'], sort_keys=True)}")
    # Resident memory settles once the allocator and the sanitizer's quarantine are warm: the
    # first cycle, a peak load included, is the baseline; the last tenth is the end.
    warm = [kb for t, kb in samples if t <= per_cycle]
    end = [kb for t, kb in samples if t >= seconds * 0.9]
    if not warm or not end:
        h.fail(f"{name}: too few memory samples; run longer")
    baseline, final = max(warm), max(end)
    h.say(f"soak: {name}: {seconds / 60:.1f} min, {cycles} cycles, {soak['frame']} frames; resident memory "
          f"{baseline / 1024:.1f} MiB in the first cycle, {final / 1024:.1f} MiB at the end; "
          f"{sum(soak['counts']['components'].values())} components on the menu as on a fresh start; "
          f"log {len(soak['log'])} lines kept, {soak['logDropped']} dropped")
    # A little slack for the allocator's own bookkeeping; a leak of a session's objects or
    # log lines grows far past it over an hour.
    if final > baseline * 1.05 + 8 * 1024:
        h.fail(f"{name}: resident memory grew from {baseline} KiB to {final} KiB")


if __name__ == "__main__":
    main()
