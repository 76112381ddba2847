#!/usr/bin/env python3
"""Measures the game beside the bare SDL window it is held against, and prints every figure
as a ratio: the window's to the bare window's, the others to their goals.

Run under a display, for example:
    xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/measure_window.py BUILD_DIR [RUNS]

In the window, for each program: the time from launch to the first presented frame (both
print a "RENDER: " line to standard error right after it), the resident memory two seconds
later, the CPU time of all its threads per frame over the next five seconds, and the frame
rate over a 600-frame run. The game runs twice: left on its main menu, and in a run started
at frame 30 (asteroids and enemies on the move, every frame drawn). Each round runs the bare
window and both games back to back, so that a busy machine weighs on all three alike.

Headless: the time from launch to the end of a one-frame run (start-up to the first frame,
and out) with its peak resident memory, and the peak resident memory of a 600-frame run.

The software renderer's busy frame at the field's size: glidefire_bench's BM_RenderPlayFrame,
CPU time. Prints the median of RUNS rounds (default 5).
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FRAMES = 600
TICKS = os.sysconf("SC_CLK_TCK")
# The goals, in the units printed.
HEADLESS_START_MS = 25.0
HEADLESS_RSS_MB = 20.0
BUSY_FRAME_MS = 6.0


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


def measure_window(command):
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


def measure_headless(command):
    """Wall time from launch to exit and peak resident memory of a headless run."""
    start = time.monotonic()
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        raise RuntimeError(f"{' '.join(command)}: exit status {status}")
    return {"ms": (time.monotonic() - start) * 1000, "rss_mb": usage.ru_maxrss / 1024}


def busy_frame_ms(bench, runs):
    out = subprocess.run([bench, "--benchmark_filter=^BM_RenderPlayFrame$", f"--benchmark_repetitions={runs}",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    times = [b["cpu_time"] for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    return statistics.median(times)


def median(runs, key):
    return statistics.median(r[key] for r in runs)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    game = os.path.join(build, "glidefire")
    bare = [os.path.join(build, "bench", "bare_sdl_window"), str(FRAMES)]
    results = {"bare": [], "menu": [], "play": [], "start": [], "headless": []}
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "start.txt")
        with open(script, "w") as f:
            f.write("30 click GameManager.startGame\n")
        window = [game, "--frames", str(FRAMES), "--data-dir", data]
        headless = [game, "--headless", "--data-dir", data, "--frames"]
        for _ in range(runs):
            results["bare"].append(measure_window(bare))
            results["menu"].append(measure_window(window))
            results["play"].append(measure_window(window + ["--input", script]))
            results["start"].append(measure_headless(headless + ["1"]))
            results["headless"].append(measure_headless(headless + [str(FRAMES), "--input", script]))
    busy = busy_frame_ms(os.path.join(build, "bench", "glidefire_bench"), runs)

    floor = {k: median(results["bare"], k) for k in ("launch_ms", "rss_mb", "cpu_ms_per_frame", "fps")}
    print(f"medians of {runs} rounds")
    for name, label in (("bare", "bare SDL window"), ("menu", "glidefire menu"), ("play", "glidefire play")):
        r = results[name]
        print(f"{label:16} launch {median(r, 'launch_ms'):6.0f} ms   resident {median(r, 'rss_mb'):6.1f} MB   "
              f"CPU {median(r, 'cpu_ms_per_frame'):5.2f} ms/frame   {median(r, 'fps'):5.1f} fps   ({r[0]['renderer']})")
    print("as ratios of the bare window (goals: launch <= 1.10x, resident <= 1.10x, CPU/frame <= 1.00x):")
    for name in ("menu", "play"):
        figures = "  ".join(f"{label} {median(results[name], key) / floor[key]:.2f}x" for key, label in
                            (("launch_ms", "launch"), ("rss_mb", "resident"), ("cpu_ms_per_frame", "CPU/frame"),
                             ("fps", "fps")))
        print(f"  {name:5} {figures}")
    start_ms, start_mb = median(results["start"], "ms"), median(results["start"], "rss_mb")
    run_mb = median(results["headless"], "rss_mb")
    print("as ratios of their goals:")
    print(f"  headless start-up to first frame (and out)  {start_ms:6.1f} ms   {start_ms / HEADLESS_START_MS:.2f}x of "
          f"{HEADLESS_START_MS:.0f} ms   peak resident {start_mb:5.1f} MB")
    print(f"  headless {FRAMES}-frame run peak resident         {run_mb:6.1f} MB   {run_mb / HEADLESS_RSS_MB:.2f}x of "
          f"{HEADLESS_RSS_MB:.0f} MB")
    print(f"  software renderer busy frame (CPU)          {busy:6.2f} ms   {busy / BUSY_FRAME_MS:.2f}x of "
          f"{BUSY_FRAME_MS:.0f} ms")


if __name__ == "__main__":
    main()
