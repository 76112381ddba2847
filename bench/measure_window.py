#!/usr/bin/env python3
"""Measures the game's window beside the bare SDL window it is held against.

Run under a display, for example:
    xvfb-run -s "-screen 0 1920x1080x24" python3 bench/measure_window.py BUILD_DIR [RUNS]

For each program: the time from launch to the first presented frame (both print a "RENDER: "
line to standard error right after it), the resident memory two seconds later, the CPU time of
all its threads per frame over the next five seconds, and the frame rate over a 600-frame run.
The game runs twice: left on its main menu, and in a run started at frame 30 (asteroids and
enemies on the move, every frame drawn). Prints the median of RUNS runs (default 5).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FRAMES = 600
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime, all threads


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def measure(command):
    start = time.monotonic()
    proc = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    first = {}
    seen = threading.Event()

    def read():
        for line in proc.stderr:
            if line.startswith("RENDER: ") and not seen.is_set():
                first["time"] = time.monotonic()
                first["renderer"] = line.strip()
                seen.set()

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    if not seen.wait(30):
        proc.kill()
        raise RuntimeError(f"{command[0]}: no frame within 30 s")
    time.sleep(2.0)
    rss = resident_mb(proc.pid)
    cpu0, t0 = cpu_seconds(proc.pid), time.monotonic()
    time.sleep(5.0)
    cpu1, t1 = cpu_seconds(proc.pid), time.monotonic()
    proc.wait()
    end = time.monotonic()
    fps = (FRAMES - 1) / (end - first["time"])
    return {
        "launch_ms": (first["time"] - start) * 1000,
        "rss_mb": rss,
        "cpu_ms_per_frame": (cpu1 - cpu0) / ((t1 - t0) * fps) * 1000,
        "fps": fps,
        "renderer": first["renderer"],
    }


def summary(name, runs):
    med = {k: statistics.median(r[k] for r in runs) for k in ("launch_ms", "rss_mb", "cpu_ms_per_frame", "fps")}
    print(f"{name:16} launch {med['launch_ms']:6.0f} ms   resident {med['rss_mb']:6.1f} MB   "
          f"CPU {med['cpu_ms_per_frame']:5.2f} ms/frame   {med['fps']:5.1f} fps   ({runs[0]['renderer']})")
    return med


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    bare = [os.path.join(build, "bench", "bare_sdl_window"), str(FRAMES)]
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "start.txt")
        with open(script, "w") as f:
            f.write("30 click GameManager.startGame\n")
        game = [os.path.join(build, "glidefire"), "--frames", str(FRAMES), "--data-dir", data]
        floor = summary("bare SDL window", [measure(bare) for _ in range(runs)])
        menu = summary("glidefire menu", [measure(game) for _ in range(runs)])
        play = summary("glidefire play", [measure(game + ["--input", script]) for _ in range(runs)])
    for name, ours in (("menu", menu), ("play", play)):
        print(name, "  ".join(f"{label} {ours[key] / floor[key]:.2f}x" for key, label in
                              (("launch_ms", "launch"), ("rss_mb", "resident"), ("cpu_ms_per_frame", "CPU/frame"))))


if __name__ == "__main__":
    main()
