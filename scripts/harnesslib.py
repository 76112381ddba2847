"""What the reliability harness scripts share: building the program, running it, reading profiles.

The scripts run the real program as a player's shell would; nothing here knows the game's code.
"""

import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Sanitizer findings get an exit code of their own, apart from the program's 1 and 2.
SANITIZER_EXIT = 86
SANITIZER_ENV = {
    "ASAN_OPTIONS": f"exitcode={SANITIZER_EXIT}:detect_leaks=1:quarantine_size_mb=16:abort_on_error=0",
    "UBSAN_OPTIONS": f"exitcode={SANITIZER_EXIT}:print_stacktrace=1:halt_on_error=1",
    "LSAN_OPTIONS": f"exitcode={SANITIZER_EXIT}:suppressions={ROOT / 'tests' / 'lsan.supp'}",
}
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")


def say(text):
    print(text, flush=True)


def fail(text):
    print(f"FAILED: {text}", file=sys.stderr, flush=True)
    sys.exit(1)


def program(preset):
    """Builds the glidefire target of a CMake preset (jobs: HARNESS_JOBS, default 2) and returns it.
    GLIDEFIRE_EXE names a program to use as it is instead."""
    if os.environ.get("GLIDEFIRE_EXE"):
        return Path(os.environ["GLIDEFIRE_EXE"])
    jobs = os.environ.get("HARNESS_JOBS", "2")
    say(f"building the {preset} preset's glidefire ({jobs} jobs)")
    subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", preset, "--target", "glidefire", "-j", jobs], cwd=ROOT,
                   check=True, stdout=subprocess.DEVNULL)
    return ROOT / "build" / preset / "glidefire"


def environment(extra=None):
    env = dict(os.environ)
    env.update(SANITIZER_ENV)
    env.update(extra or {})
    return env


def sanitizer_report(stderr):
    """The first line of a sanitizer's report in `stderr`, or None."""
    for line in stderr.splitlines():
        if any(mark in line for mark in SANITIZER_MARKS):
            return line
    return None


def run(exe, args, timeout=None, preexec=None, env=None, stdout=subprocess.PIPE):
    """Runs the program to its end; returns (exit code, stdout, stderr). `env` is added to the
    environment; `stdout` may name a file object to write to instead."""
    done = subprocess.run([str(exe), *args], stdout=stdout, stderr=subprocess.PIPE, text=True, errors="replace",
                          env=environment(env), timeout=timeout, preexec_fn=preexec)
    return done.returncode, done.stdout or "", done.stderr


def start(exe, args, **kwargs):
    return subprocess.Popen([str(exe), *args], env=environment(), **kwargs)


def read_profile(exe, path):
    """The profile at `path` as the game's own reader prints it, or None with the reason."""
    code, out, err = run(exe, ["--print-profile", str(path)], timeout=60)
    if code != 0:
        return None, err.strip()
    return json.loads(out), ""


def write_script(path, lines):
    Path(path).write_text("".join(f"{line}\n" for line in lines))


def rss_kb(pid):
    """Resident memory of a running process in KiB, or None once it is gone."""
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        return None
    return None


def as_nobody():
    """For preexec_fn: drop to the user "nobody" when running as root, who passes every permission check."""
    if os.geteuid() == 0:
        os.setgroups([])
        os.setgid(65534)
        os.setuid(65534)


class Nobody:
    """What a case run as the user "nobody" needs: the checkout may lie in a directory nobody may
    not enter (a home directory of mode 0700), so the program and the leak checker's suppressions
    are linked (or copied) into `work`, which must be open to everyone. `exe` is None, with the
    reason in `why`, when nobody cannot run the copy either; as anyone but root nothing is
    copied and the cases run as that user."""

    def __init__(self, exe, work):
        self.exe, self.env, self.why = Path(exe), {}, ""
        if os.geteuid() != 0:
            return
        place = Path(work) / "for-nobody"
        place.mkdir(mode=0o755)
        place.chmod(0o755)
        self.exe = place / Path(exe).name
        if Path(exe).stat().st_mode & 0o005 == 0o005:  # a link spares a copy where anyone may run the program
            try:
                os.link(exe, self.exe)
            except OSError:
                pass
        if not self.exe.exists():
            shutil.copyfile(exe, self.exe)
            self.exe.chmod(0o755)
        suppressions = place / "lsan.supp"
        shutil.copyfile(ROOT / "tests" / "lsan.supp", suppressions)
        suppressions.chmod(0o644)
        self.env = {"LSAN_OPTIONS": f"exitcode={SANITIZER_EXIT}:suppressions={suppressions}"}
        try:
            code, _, err = run(self.exe, ["--version"], timeout=60, preexec=as_nobody, env=self.env)
            if code != 0:
                self.why = f"exit code {code}: {err.strip()[-300:]}"
        except OSError as e:
            self.why = str(e)
        if self.why:
            self.exe = None


def play_lines(first, frames, rng, immortal=False, every=120, watch_ad=False):
    """Input for `frames` frames from `first` on, as a player's session would go: a rewarded ad on the
    main menu when `watch_ad` (its stand-in loads in 1.5 s and shows for 5), the shop, a run with
    steering, shots, shield, boost and laser, pauses, then back to the main menu (a scene reload)
    whether the ship is still flying or the game-over view is up. An immortal session switches the
    pause view's test immortality on, so the run lives on to the full difficulty and its peak of
    hazards. A gesture (steer, shoot, and maybe a shield, a boost, the laser or a pause) starts every
    `every` frames. Clicks that find their control off are ignored by the game with a log line, as a
    player's tap would be."""
    lines = [f"{first + 100} click GameManager.rewardAdButton"] if watch_ad else []
    f = first + 430 if watch_ad else first
    lines += [f"{f} click GameManager.upgradesButton",
             f"{f + 5} click UpgradesView.upgradesButtons[{rng.randrange(8)}]",
             f"{f + 10} click UpgradesView.buyBtn",
             f"{f + 15} click UpgradesView.backBtn",
             f"{f + 20} click GameManager.startGame"]
    if immortal:
        lines += [f"{f + 25} key back", f"{f + 30} toggle PauseView.immortalTestTog on",
                  f"{f + 35} click PauseView.resumeBtn"]
    end = first + frames
    t = f + 40
    while t + every <= end - 110:  # clear of the closing presses below
        x, y = rng.uniform(100, 1850), rng.uniform(100, 1000)
        lines.append(f"{t} touch 0 began {x:.1f} {y:.1f}")
        for step in range(1, 4):
            lines.append(f"{t + 5 * step} touch 0 moved {x + 40 * step:.1f} {y - 20 * step:.1f}")
        lines.append(f"{t + 25} touch 0 ended {x + 120:.1f} {y - 60:.1f}")
        for shot in range(t + 30, t + 90, 12):
            lines.append(f"{shot} click Controls.openFireBtn")
        choice = rng.randrange(6)
        if choice == 0:
            lines.append(f"{t + 92} click Controls.useShieldBtn")
        elif choice == 1:
            lines.append(f"{t + 92} click Controls.useBoostBtn")
        elif choice == 2:
            lines += [f"{t + 92} pointer down LaserBtnScript", f"{t + 110} pointer up LaserBtnScript"]
        elif choice == 3:
            lines += [f"{t + 92} key back", f"{t + 110} click PauseView.resumeBtn"]
        t += every
    lines += [f"{end - 100} key back", f"{end - 90} click PauseView.backToMainMenuBtn",
              f"{end - 60} click GameManager.restartGameBtn"]
    return lines


def new_rng(seed):
    return random.Random(seed)


def raise_core_limit_off():
    """No core files from the programs the harness kills or that abort."""
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def kill(process):
    if process.poll() is None:
        process.send_signal(signal.SIGKILL)
    process.wait()


def clock():
    return time.monotonic()
