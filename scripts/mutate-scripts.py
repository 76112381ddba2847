#!/usr/bin/env python3
"""Mutated input scripts against the real program: the scripts in fuzz/input-seeds (the cases that
once crashed the game among them) and a session as a player's goes are changed at random (lines
dropped, doubled, moved onto another line's frame, events added, numbers set to extremes, words
swapped for others of the language, bytes damaged) and played headless by the sanitizer build,
now and then with a screenshot or on a screen of another shape. Each must end by itself, without
a sanitizer report, with exit code 0 and its state dump, or 2 before the first frame, naming the
line and writing no dump. A script that fails is kept, with the command that plays it.

    scripts/mutate-scripts.py --short          # 40 scripts (CI)
    scripts/mutate-scripts.py --long           # 3000 scripts (release checks)
    scripts/mutate-scripts.py --scripts N [--seed S] [--jobs J] [--keep DIR]
"""

import argparse
import json
import re
import shlex
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import harnesslib as h

SEEDS = h.ROOT / "fuzz" / "input-seeds"
MOST_FRAMES = 2400  # a mutated frame number past it is refused (exit 2), which is a case too
NUMBERS = ["0", "-0", "1", "-1", "0.5", "1e-30", "-1e-30", "1e-45", "1e30", "-1e30", "3.4e38", "-3.4e38", "1e308",
           "16384", "16385", "1000000", "1000001", "9999999999", "18446744073709551615", "nan", "inf", "0x10"]
PHASES = ["began", "moved", "stationary", "ended", "canceled"]
WORDS = PHASES + ["touch", "click", "toggle", "slider", "pointer", "key", "back", "app", "leave", "return",
                  "elapsed", "screen", "on", "off", "down", "up", "#"]
SCREENS = ["1950x1080", "2400x1080", "1440x1080", "1x16384", "16384x1", "640x480"]


def seed_scripts(rng):
    """(name, lines) of every seed, and a short session as a player's goes."""
    scripts = [(p.stem, p.read_bytes().decode("utf-8", "replace").splitlines()) for p in sorted(SEEDS.iterdir())]
    scripts.append(("session", h.play_lines(5, 1500, rng, watch_ad=True)))
    return scripts


def controls_of(scripts):
    """The control names the scripts use, for events made up anew."""
    names = set()
    for _, lines in scripts:
        for line in lines:
            words = line.split("#")[0].split()
            if len(words) >= 3 and words[1] in ("click", "toggle", "slider"):
                names.add((words[1], words[2]))
            if len(words) >= 4 and words[1] == "pointer":
                names.add(("pointer", words[3]))
    return sorted(names)


def new_event(rng, frame, controls):
    kind = rng.randrange(8)
    if kind <= 2:
        x, y = (rng.choice(NUMBERS) if rng.random() < 0.2 else f"{rng.uniform(-200, 2600):.1f}" for _ in range(2))
        return f"{frame} touch {rng.randrange(4)} {rng.choice(PHASES)} {x} {y}"
    if kind == 3:
        return f"{frame} app {rng.choice(['leave', 'return'])}"
    if kind == 4:
        seconds = rng.choice(NUMBERS) if rng.random() < 0.3 else f"{rng.uniform(0, 3):.3f}"
        return f"{frame} elapsed {seconds}"
    if kind == 5:
        w, h_ = rng.choice([("1", "16384"), ("16384", "1"), ("2400", "1080"), ("1300", "720"), ("640", "480"),
                            ("1", "1"), (rng.choice(NUMBERS), rng.choice(NUMBERS))])
        return f"{frame} screen {w} {h_}"
    if kind == 6:
        return f"{frame} key back"
    verb, name = rng.choice(controls)
    if verb == "toggle":
        return f"{frame} toggle {name} {rng.choice(['on', 'off'])}"
    if verb == "slider":
        return f"{frame} slider {name} {rng.choice(NUMBERS + ['0.25', '0.75'])}"
    if verb == "pointer":
        return f"{frame} pointer {rng.choice(['down', 'up'])} {name}"
    return f"{frame} click {name}"


def frame_of(line):
    words = line.split()
    return int(words[0]) if words and words[0].isdigit() else None


def mutate(rng, lines, controls):
    """`lines` changed a few times over, as text; sometimes with damaged bytes."""
    lines = [line for line in lines if line.strip() and not line.lstrip().startswith("#")] or ["0 key back"]
    frames = [f for f in map(frame_of, lines) if f is not None] or [0]
    for _ in range(rng.randint(1, 4)):
        i = rng.randrange(len(lines))
        # Most changes keep the line one the game takes, so that most mutants are played.
        op = rng.choices(range(8), weights=[2, 3, 4, 1, 3, 1, 3, 5])[0]
        words = lines[i].split()
        if op == 0 and len(lines) > 1:
            del lines[i]
        elif op == 1:
            lines.insert(i, lines[i])  # twice in its frame: a finger down twice, a tap in one frame
        elif op == 2 and words:
            words[0] = str(rng.choice(frames))  # onto another event's frame
            lines[i] = " ".join(words)
        elif op == 3 and words:
            words[0] = str(max(0, (frame_of(lines[i]) or 0) + rng.choice([-1, 1, 60, 100000])))
            lines[i] = " ".join(words)
        elif op == 4 and len(words) > 2:
            numbers = [k for k, w in enumerate(words[2:], 2) if re.fullmatch(r"-?[0-9.e+-]+", w)]
            # A screen's side past the bounds is refused: mostly the bounds themselves.
            sides = ["1", "16384", "1080", "7"] if words[1] == "screen" and rng.random() < 0.8 else NUMBERS
            if numbers:
                words[rng.choice(numbers)] = rng.choice(sides)
                lines[i] = " ".join(words)
        elif op == 5 and len(words) > 1:
            words[rng.randrange(1, len(words))] = rng.choice(WORDS)
            lines[i] = " ".join(words)
        elif op == 6 and len(words) > 3 and words[1] == "touch":
            words[3] = rng.choice(PHASES)
            lines[i] = " ".join(words)
        else:
            lines.insert(rng.randrange(len(lines) + 1), new_event(rng, rng.choice(frames), controls))
    data = bytearray("\n".join(lines).encode() + b"\n")
    if rng.random() < 0.05:
        for _ in range(rng.randint(1, 4)):
            data[rng.randrange(len(data))] = rng.randrange(256)
    return bytes(data)


def play(exe, work, n, name, data, rng):
    """Plays one mutated script; returns "played" or "refused", or (problem, command) when it failed."""
    case = work / f"{n:05d}-{name}"
    case.mkdir()
    script = case / "input.txt"
    script.write_bytes(data)
    frames = [f for f in map(frame_of, data.decode("utf-8", "replace").splitlines()) if f is not None]
    dump = case / "dump.json"
    args = ["--headless", "--frames", str(min(MOST_FRAMES, max(frames, default=0) + 30)), "--seed", str(n),
            "--data-dir", str(case / "data"), "--input", str(script), "--dump-state", str(dump)]
    shot = case / "shot.png"
    if rng.random() < 0.3:
        args += ["--screenshot", str(shot)]
    if rng.random() < 0.2:
        args += ["--screen", rng.choice(SCREENS)]
    command = shlex.join([str(exe), *args])
    try:
        code, _, err = h.run(exe, args, timeout=600)
    except h.subprocess.TimeoutExpired:
        return "did not end within ten minutes", command
    if report := h.sanitizer_report(err):
        return f"{report}\n{err[-3000:]}", command
    if code == 2:
        if dump.exists() or not re.search(r"input\.txt:\d+: ", err):
            return f"exit code 2 without the line that says why, or after frames ran: {err[-1000:]}", command
        shutil.rmtree(case)
        return "refused"
    if code != 0:
        return f"exit code {code}: {err[-2000:]}", command
    json.loads(dump.read_text())
    if "--screenshot" in args and not shot.exists():
        return "no screenshot", command
    shutil.rmtree(case)
    return "played"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--short", action="store_true", help="40 scripts (the default)")
    mode.add_argument("--long", action="store_true", help="3000 scripts")
    mode.add_argument("--scripts", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--keep", type=Path, help="where failing scripts are kept (default: a new directory)")
    args = parser.parse_args()
    count = args.scripts or (3000 if args.long else 40)
    h.raise_core_limit_off()
    exe = h.program("sanitize")
    rng = h.new_rng(args.seed)
    bases = seed_scripts(rng)
    controls = controls_of(bases)
    # The seeds as they are first, then mutants; each with its own generator, so a case plays the
    # same whatever the number of jobs.
    cases = [(name, "\n".join(lines).encode() + b"\n", h.new_rng(rng.random())) for name, lines in bases]
    while len(cases) < count:
        name, lines = rng.choice(bases)
        mutant_rng = h.new_rng(rng.random())
        cases.append((name, mutate(mutant_rng, lines, controls), mutant_rng))

    work = Path(tempfile.mkdtemp(prefix="glidefire-mutants-", dir=args.keep))
    h.say(f"mutate-scripts: {len(cases)} scripts, {args.jobs} at a time")
    tally = {"played": 0, "refused": 0}
    failures = []
    began = h.clock()
    with ThreadPoolExecutor(args.jobs) as pool:
        outcomes = pool.map(lambda c: play(exe, work, c[0], *c[1]), enumerate(cases))
        for done, outcome in enumerate(outcomes, 1):
            if isinstance(outcome, tuple):
                failures.append(outcome)
            else:
                tally[outcome] += 1
            if done % 500 == 0:
                h.say(f"mutate-scripts: {done}/{len(cases)} scripts, {(h.clock() - began) / 60:.1f} min")
    if failures:
        for problem, command in failures[:5]:
            print(f"  {command}\n    {problem}", flush=True)
        h.fail(f"{len(failures)} of {len(cases)} scripts failed; they are kept in {work}")
    shutil.rmtree(work)
    h.say(f"mutate-scripts: {len(cases)} scripts in {(h.clock() - began) / 60:.1f} min: {tally['played']} played, "
          f"{tally['refused']} refused with their line")
    h.say("mutate-scripts: passed")


if __name__ == "__main__":
    main()
