#!/usr/bin/env python3
"""Signals at random moments of a window session: the sanitizer build plays a session in a real
window (SDL's dummy video and audio drivers, so no display is needed) and gets SIGHUP (a closed
terminal, a logout), SIGINT, SIGQUIT or SIGTERM at a random moment of one stretch of it: on the
main menu, in a run, while a volume is dragged, while every frame saves the profile, while an ad
is shown, in the shop. Each case of the table must end as a closed window does: exit code 0, no
sanitizer report, the recording finished, and the files it names left behind.

    scripts/signals.py --short    # each stretch once, the signals taking turns (CI)
    scripts/signals.py --long     # every stretch with every signal, five times over
    scripts/signals.py --rounds N [--seed S] [--jobs J]
"""

import argparse
import json
import signal
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import harnesslib as h

FRAMES = 100000  # far past any stretch: the session ends by the signal
SIGNALS = [signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGTERM]
SETTLE_SECONDS = 120


def last_value(recording, prefix):
    """The number after the last `prefix` in the recording (a control event as it was played)."""
    lines = [line for line in recording.splitlines() if prefix in line]
    return float(lines[-1].split()[-1]) if lines else None


def run_is_paused(case, dump, recording, data):
    game = dump["GameManager"]
    if game["inGame"] and not game["inPause"]:
        return "the run was left going, not paused as on leaving the app"
    return None


def dragged_volume_saved(case, dump, recording, data):
    dragged = last_value(recording, "slider PlayerSettings.musicSlider ")
    saved = json.loads((data / "settings.json").read_text()).get("musicVolume")
    if dragged is None or saved is None or abs(saved - dragged) > 1e-6:
        return f"the volume dragged to last ({dragged}) is not the one saved ({saved})"
    return None


def music_switch_saved(case, dump, recording, data):
    read, reason = h.read_profile(case.exe, data / "player.dat")
    if read["musicOn"] != dump["GameManager"]["musicOn"]:
        return f"the profile's music switch ({read['musicOn']}) is not the game's ({dump['GameManager']['musicOn']})"
    return None


class Stretch:
    """Where in the session the signal comes: the script, the frames between which it comes, at a
    random moment, and a check of what the files and the state must show afterwards."""

    def __init__(self, name, lines, first, last, check=None):
        self.name, self.lines, self.first, self.last, self.check = name, lines, first, last, check


def stretches(rng):
    drag = [f"{f} slider PlayerSettings.musicSlider {0.2 + (f % 120) / 200:.3f}" for f in range(20, 400)]
    saves = [f"{f} click GameManager.changeMusic" for f in range(20, 400)]
    return [
        Stretch("main-menu", [], 1, 240),
        Stretch("in-a-run", h.play_lines(5, 900, rng), 60, 800, run_is_paused),
        Stretch("dragging-a-volume", drag, 30, 380, dragged_volume_saved),
        Stretch("saving-every-frame", saves, 30, 380, music_switch_saved),
        Stretch("watching-an-ad", ["100 click GameManager.rewardAdButton"], 105, 400),
        Stretch("in-the-shop", ["10 click GameManager.upgradesButton", "20 click UpgradesView.upgradesButtons[1]",
                                "30 click UpgradesView.buyBtn"], 12, 120),
    ]


class Case:
    def __init__(self, exe, stretch, sig, seed):
        self.exe, self.stretch, self.signal, self.seed = exe, stretch, sig, seed
        self.name = f"{stretch.name}-{signal.Signals(sig).name}-{seed}"


def frames_recorded(recording):
    """The last frame whose elapsed time the recording holds, or -1. The recording takes its
    file's place only when the session ends, and is written meanwhile into a temporary file of its
    own beside it."""
    try:
        written = sorted(recording.parent.glob(recording.name + ".tmp.*")) or [recording]
        text = written[0].read_text(errors="replace")
    except OSError:
        return -1
    last = text.rfind(" elapsed ")
    if last < 0:
        return -1
    start = text.rfind("\n", 0, last) + 1
    return int(text[start:last])


def check(work, case):
    folder = work / case.name
    data = folder / "data"
    data.mkdir(parents=True)
    script, recording, dump = folder / "input.txt", folder / "session.txt", folder / "dump.json"
    h.write_script(script, case.stretch.lines)
    env = h.environment()
    env.update({"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"})
    rng = h.new_rng(case.seed)
    moment = rng.uniform(case.stretch.first, case.stretch.last)
    with open(folder / "err", "w") as err:
        process = h.subprocess.Popen(
            [str(case.exe), "--frames", str(FRAMES), "--seed", str(case.seed), "--data-dir", str(data), "--input",
             str(script), "--record", str(recording), "--dump-state", str(dump)],
            env=env, stdout=h.subprocess.DEVNULL, stderr=err)
        # Into the stretch, then a random moment within it: a frame's time is real time here.
        deadline = h.clock() + SETTLE_SECONDS
        while frames_recorded(recording) < case.stretch.first and process.poll() is None and h.clock() < deadline:
            time.sleep(0.005)
        time.sleep(max(0.0, moment - case.stretch.first) / 60)
        if process.poll() is not None:
            return f"ended by itself before the signal, exit code {process.returncode}"
        sent_at = frames_recorded(recording)
        process.send_signal(case.signal)
        try:
            code = process.wait(timeout=SETTLE_SECONDS)
        except h.subprocess.TimeoutExpired:
            h.kill(process)
            return f"still running {SETTLE_SECONDS} s after the signal"
    stderr = (folder / "err").read_text(errors="replace")
    if report := h.sanitizer_report(stderr):
        return f"{report}\n{stderr[-3000:]}"
    if code != 0:
        return f"exit code {code} after the signal at frame {sent_at}: {stderr[-2000:]}"
    text = recording.read_text(errors="replace")
    if "# frames" not in text or "app leave" not in text:
        return "the recording was not finished with a frame the player leaves in"
    left = sorted(p.name for p in data.iterdir() if ".tmp." in p.name or ".unreadable" in p.name)
    if left:
        return f"left behind: {left}"
    read, reason = h.read_profile(case.exe, data / "player.dat")
    if read is None:
        return f"the profile does not read: {reason}"
    try:
        json.loads((data / "settings.json").read_text())
        state = json.loads(dump.read_text())
    except (OSError, ValueError) as e:
        return f"the settings or the state dump do not read: {e}"
    if case.stretch.check and (problem := case.stretch.check(case, state, text, data)):
        return f"{problem} (signal at frame {sent_at})"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--short", action="store_true", help="each stretch once (the default)")
    mode.add_argument("--long", action="store_true", help="every stretch with every signal, five times")
    mode.add_argument("--rounds", type=int, help="every stretch with every signal, N times")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    h.raise_core_limit_off()
    exe = h.program("sanitize")
    rng = h.new_rng(args.seed)
    table = stretches(rng)
    rounds = args.rounds or (5 if args.long else 0)
    if rounds:
        cases = [Case(exe, s, sig, args.seed * 1000 + n) for n in range(rounds) for s in table for sig in SIGNALS]
    else:
        cases = [Case(exe, s, SIGNALS[i % len(SIGNALS)], args.seed * 1000 + i) for i, s in enumerate(table)]

    with tempfile.TemporaryDirectory(prefix="glidefire-signals-") as temp:
        work = Path(temp)
        h.say(f"signals: {len(cases)} window sessions, {args.jobs} at a time")
        began = h.clock()
        failures = []
        with ThreadPoolExecutor(args.jobs) as pool:
            for case, problem in zip(cases, pool.map(lambda c: check(work, c), cases)):
                if problem:
                    failures.append(f"{case.name}: {problem}")
        if failures:
            h.fail("\n".join(failures))
        h.say(f"signals: {len(cases)} sessions ended by a signal as a closed window does, exit code 0, files "
              f"whole, in {(h.clock() - began) / 60:.1f} min")
        h.say("signals: passed")


if __name__ == "__main__":
    main()
