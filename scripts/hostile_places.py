"""Hostile places, for scripts/hostile-profiles.py: data directories, entries in them and outputs
that are not plain files where plain files should be, or cannot be written (full and read-only
storage, loops of links, directories, devices and pipes, paths the system refuses, a second copy
of the game). Each row of the table says how its place is made, the program's flags, the exit
code it must end with, a line its standard error must hold, and what each name must be left as.
"""

import fcntl
import json
import os
import resource
import signal
import stat
import time
from pathlib import Path

import harnesslib as h

FRAMES = 30
# The music switch saves the profile on its frame, the shake switch the settings.
SCRIPT = ["5 click GameManager.changeMusic", "6 toggle PlayerSettings.shakeToggle off"]


class Place:
    """`make(case)` builds the place inside the case's own directory, which holds `data`, a data
    directory with a profile and a settings file. Flags name it as {data} and {case}; without a
    --data-dir of their own they get `--data-dir {data}`. `leaves` maps a name under the case's
    directory to what must stand there after the run (see `check_leaves`)."""

    def __init__(self, name, make, flags, code, says, leaves, nobody=False, full_after=None, umask=None,
                 second_copy=False, stdout=None):
        self.name, self.make, self.flags, self.code, self.says, self.leaves = name, make, flags, code, says, leaves
        self.nobody, self.full_after, self.umask, self.second_copy, self.stdout = \
            nobody, full_after, umask, second_copy, stdout


def nothing(case):
    pass


def link(name, to):
    return lambda case: os.symlink(to, case / name)


def fifo(name):
    return lambda case: os.mkfifo(case / name)


def directory(name):
    def make(case):
        (case / name).mkdir()
        (case / name / "inside").write_text("not the game's")
    return make


def mode(name, bits):
    return lambda case: (case / name).chmod(bits)


def both(*makes):
    def make(case):
        for m in makes:
            m(case)
    return make


def fresh_data(case):
    """The data directory is made by the program itself."""
    for entry in (case / "data").iterdir():
        entry.unlink()
    (case / "data").rmdir()


def deep_path(case):
    return str(case.joinpath(*["b" * 100] * 60))


DUMP = ["--dump-state", "{case}/out"]
PLAY = ["--input", "{script}"]

# What must stand at a name after the run: "same": byte for byte and of the same kind as before;
# "profile": a profile the game's reader reads; "json": a state dump; "file": a regular file;
# ("link", to); "fifo"; "device"; "directory"; "absent"; ("mode", bits): exactly those permission bits.
TABLE = [
    # Storage that cannot take a save: the profile stays as it was, and the run says so.
    Place("full-storage", nothing, PLAY, 1, "Could not save",
          {"data/player.dat": "same", "data/settings.json": "same"}, full_after=100),
    Place("read-only-storage", mode("data", 0o555), PLAY, 1, "Could not save",
          {"data/player.dat": "same", "data/settings.json": "same"}, nobody=True),
    # Data directories the system refuses.
    Place("data-dir-loop-of-links", link("loop", "loop"), ["--data-dir", "{case}/loop/data"], 1,
          "Too many levels of symbolic links", {"loop": ("link", "loop")}),
    Place("data-dir-a-file", nothing, ["--data-dir", "{data}/player.dat"], 1, "not a directory",
          {"data/player.dat": "same"}),
    Place("data-dir-name-of-5000-bytes", nothing, ["--data-dir", "{case}/" + "a" * 5000], 1, "File name too long",
          {}),
    Place("data-dir-path-of-6-kb", nothing, ["--data-dir", "{deep}"], 1, "File name too long", {}),
    Place("data-dir-below-a-directory-that-cannot-be-searched",
          both(lambda case: (case / "locked" / "inner").mkdir(parents=True), mode("locked", 0)),
          ["--data-dir", "{case}/locked/inner/data"], 1, "Permission denied", {}, nobody=True),
    Place("data-dir-made-by-the-program", nothing, ["--data-dir", "{case}/new/data"], 0, "",
          {"new/data/player.dat": "profile"}),
    # Entries of the data directory that are not plain files.
    Place("settings-a-directory", both(lambda case: (case / "data" / "settings.json").unlink(),
                                       directory("data/settings.json")), PLAY, 0, "settings.json.unreadable",
          {"data/settings.json.unreadable": "directory", "data/settings.json.unreadable/inside": "file",
           "data/settings.json": "file"}),
    Place("lock-a-directory", directory("data/glidefire.lock"), PLAY, 0, "",
          {"data/glidefire.lock/inside": "file", "data/player.dat": "profile"}),
    Place("lock-a-pipe", fifo("data/glidefire.lock"), PLAY, 0, "",
          {"data/glidefire.lock": "fifo", "data/player.dat": "profile"}),
    Place("lock-links-outside", both(lambda case: (case / "outside").mkdir(),
                                     link("data/glidefire.lock", "../outside/made")), PLAY, 0, "",
          {"data/glidefire.lock": ("link", "../outside/made"), "outside/made": "absent",
           "data/player.dat": "profile"}),
    Place("lock-links-to-the-null-device", link("data/glidefire.lock", "/dev/null"), PLAY, 0, "",
          {"data/glidefire.lock": ("link", "/dev/null")}),
    Place("profile-links-to-a-file-outside",
          both(lambda case: (case / "synced").mkdir(),
               lambda case: (case / "data" / "player.dat").rename(case / "synced" / "player.dat"),
               link("data/player.dat", "../synced/player.dat")), PLAY, 0, "",
          {"data/player.dat": ("link", "../synced/player.dat"), "synced/player.dat": "profile"}),
    # Outputs: a device or a pipe is written in place, a link's target is written, a failed write says why.
    Place("dump-onto-a-link-to-the-full-device", link("out", "/dev/full"), DUMP, 1, "No space left on device",
          {"out": ("link", "/dev/full")}),
    Place("dump-onto-a-link-to-the-null-device", link("out", "/dev/null"), DUMP, 0, "", {"out": ("link", "/dev/null")}),
    Place("dump-onto-a-device-node", lambda case: os.mknod(case / "out", 0o666 | stat.S_IFCHR, os.makedev(1, 7)),
          DUMP, 1, "No space left on device", {"out": "device"}),
    Place("dump-onto-a-pipe-without-a-reader", fifo("out"), DUMP, 1, "no process reads the pipe", {"out": "fifo"}),
    Place("dump-onto-a-link-to-a-file", both(lambda case: (case / "real.json").write_text("old"),
                                             link("out", "real.json")), DUMP, 0, "",
          {"out": ("link", "real.json"), "real.json": "json"}),
    Place("dump-onto-a-loop-of-links", link("out", "out"), DUMP, 1, "Too many levels of symbolic links",
          {"out": ("link", "out")}),
    Place("dump-onto-a-directory", directory("out"), DUMP, 1, "is a directory", {"out": "directory"}),
    Place("dump-onto-the-profile", nothing, ["--dump-state", "{data}/player.dat"], 1,
          "would replace a file of the data directory", {"data/player.dat": "same"}),
    Place("dump-to-standard-output-on-the-full-device", nothing, ["--dump-state", "-"], 1,
          "cannot write standard output: No space left on device", {}, stdout="/dev/full"),
    Place("screenshot-onto-a-link-to-the-full-device", link("shot.png", "/dev/full"),
          ["--screenshot", "{case}/shot.png"], 1, "No space left on device", {"shot.png": ("link", "/dev/full")}),
    # Whatever the umask, nothing is made writable by others.
    Place("open-umask", fresh_data, DUMP, 0, "",
          {"data/player.dat": ("mode", 0o644), "data/settings.json": ("mode", 0o644),
           "data/glidefire.lock": ("mode", 0o644), "data": ("mode", 0o755), "out": ("mode", 0o644)}, umask=0),
    # A second copy on the same data directory plays without saving.
    Place("second-copy", nothing, PLAY, 1, "another copy of the game", {"data/player.dat": "same"}, second_copy=True),
]


def snapshot(path):
    info = os.lstat(path)
    if stat.S_ISREG(info.st_mode):
        return info.st_mode, path.read_bytes()
    return info.st_mode, os.readlink(path) if stat.S_ISLNK(info.st_mode) else None


def check_leaves(exe, case, place, before):
    """What is wrong with what the run left, or None."""
    for name, want in place.leaves.items():
        path = case / name
        if want == "absent":
            if os.path.lexists(path):
                return f"{name} was made"
            continue
        if not os.path.lexists(path):
            return f"{name} is gone"
        info = os.lstat(path)
        kind = want[0] if isinstance(want, tuple) else want
        if kind == "same" and snapshot(path) != before[name]:
            return f"{name} changed"
        if kind == "link" and (not stat.S_ISLNK(info.st_mode) or os.readlink(path) != want[1]):
            return f"{name} is no longer the link to {want[1]}"
        if kind == "fifo" and not stat.S_ISFIFO(info.st_mode):
            return f"{name} is no longer a pipe"
        if kind == "device" and not stat.S_ISCHR(info.st_mode):
            return f"{name} is no longer a device"
        if kind == "directory" and not stat.S_ISDIR(info.st_mode):
            return f"{name} is no longer a directory"
        if kind == "file" and not stat.S_ISREG(info.st_mode):
            return f"{name} is not a regular file"
        if kind == "mode" and stat.S_IMODE(info.st_mode) != want[1]:
            return f"{name} has mode {oct(stat.S_IMODE(info.st_mode))}, not {oct(want[1])}"
        if kind == "json" and json.loads(path.read_text()).get("frame") != FRAMES:
            return f"{name} holds no state dump"
        if kind == "profile":
            read, reason = h.read_profile(exe, path)
            if read is None:
                return f"{name} does not read as a profile: {reason}"
    for root, dirs, files in os.walk(case):
        for leftover in [n for n in files + dirs if ".tmp." in n]:
            return f"a temporary file was left: {Path(root, leftover).relative_to(case)}"
    return None


def holder(exe, data):
    """A first copy of the game on `data`, once it holds the data directory."""
    first = h.start(exe, ["--headless", "--frames", "100000000", "--data-dir", str(data)],
                    stdout=h.subprocess.DEVNULL, stderr=h.subprocess.DEVNULL)
    deadline = h.clock() + 120
    while h.clock() < deadline and first.poll() is None:
        try:
            with open(data / "glidefire.lock") as lock:
                fcntl.flock(lock, fcntl.LOCK_SH | fcntl.LOCK_NB)
        except BlockingIOError:
            return first
        except FileNotFoundError:
            pass
        time.sleep(0.02)
    h.kill(first)
    h.fail("second-copy: the first copy never took the data directory")


def run_place(exe, nobody, work, base, place):
    """Plays the row; returns None, or why it failed."""
    case = work / place.name
    data = case / "data"
    data.mkdir(parents=True)
    case.chmod(0o755)
    for name, content in base.items():
        (data / name).write_bytes(content)
        (data / name).chmod(0o644)  # for the rows played as nobody
    place.make(case)
    before = {name: snapshot(case / name) for name, want in place.leaves.items() if want == "same"}
    values = {"data": str(data), "case": str(case), "script": str(work / "places.txt"), "deep": deep_path(case)}
    flags = [f.format(**values) for f in place.flags]
    if "--data-dir" not in flags:
        flags += ["--data-dir", str(data)]
    as_nobody = place.nobody and os.geteuid() == 0
    exe_of_run = nobody.exe if as_nobody else exe

    def preexec():
        if place.full_after is not None:
            # As a full storage: a write past the limit fails (EFBIG) instead of ending the program.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (place.full_after, place.full_after))
        if place.umask is not None:
            os.umask(place.umask)
        if as_nobody:
            h.as_nobody()

    first = holder(exe, data) if place.second_copy else None
    try:
        with open(place.stdout or os.devnull, "w") as out:
            code, _, err = h.run(exe_of_run, ["--headless", "--frames", str(FRAMES), *flags], timeout=300,
                                 preexec=preexec, env=nobody.env if as_nobody else None, stdout=out)
    finally:
        if first:
            h.kill(first)
        for entry in case.rglob("*"):
            if not entry.is_symlink() and entry.is_dir() and stat.S_IMODE(entry.lstat().st_mode) == 0:
                entry.chmod(0o755)  # so the case can be cleared
    if report := h.sanitizer_report(err):
        return f"{report}\n{err[-3000:]}"
    if code != place.code:
        return f"exit code {code}, expected {place.code}: {err[-2000:]}"
    if place.says not in err:
        return f"standard error does not say {place.says!r}: {err[-2000:]}"
    return check_leaves(exe, case, place, before)


def run_table(exe, nobody, work, base, pool):
    """Plays every row, `pool` a few at a time; fails on the first that does not hold."""
    h.write_script(work / "places.txt", SCRIPT)
    (work / "places.txt").chmod(0o644)
    rows = TABLE
    if nobody.exe is None:
        skipped = [p.name for p in rows if p.nobody]
        h.say(f"hostile-places: skipping {', '.join(skipped)}: the user nobody cannot run the program ({nobody.why})")
        rows = [p for p in rows if not p.nobody]
    if os.geteuid() != 0:
        rows = [p for p in rows if p.name != "dump-onto-a-device-node"]
        h.say("hostile-places: skipping dump-onto-a-device-node: only root may make a device node")
    failures = []
    for place, failure in zip(rows, pool.map(lambda p: run_place(exe, nobody, work, base, p), rows)):
        if failure:
            failures.append(f"{place.name}: {failure}")
    if failures:
        h.fail("hostile-places: " + "\n".join(failures))
    h.say(f"hostile-places: {len(rows)} places passed, each with its exit code and the files it left")
