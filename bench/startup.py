#!/usr/bin/env python3
"""Start-up benchmark: the app against an empty 390x844 Qt Widgets window.

Both are started the same way (fresh home, settings and data folders, same display), N times each,
interleaved, and quit on the turn after their first painted frame, having printed when that frame
was shown (CLOCK_MONOTONIC, the clock of time.monotonic_ns). Reported per run: the time from exec
to that first frame, and peak resident memory (wait4); the app's first frame must show its first
screen in place (x=0), as the frame that stays. Prints the medians and their ratio for a returning
learner (main menu) and a first launch (onboarding), the fastest and slowest runs, and the load
average before and after.

usage: bench/startup.py BUILD_DIR [N]     (the display: DISPLAY, or QT_QPA_PLATFORM=offscreen)
"""
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

FIRST_FRAME = re.compile(
    rb"first frame at (\d+) ns \(monotonic clock\)(, top screen at x=(-?\d+))?")


def run(argv, env):
    """Exec to the first frame (ms) and peak resident memory (MiB) of one run."""
    read, write = os.pipe()
    start = time.monotonic_ns()
    pid = os.posix_spawn(argv[0], argv, env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write, 1),
                                       (os.POSIX_SPAWN_DUP2, write, 2)])
    os.close(write)
    printed = b""
    while chunk := os.read(read, 65536):
        printed += chunk
    os.close(read)
    _, status, usage = os.wait4(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"{argv[0]} failed ({status})")
    frame = FIRST_FRAME.search(printed)
    if not frame:
        sys.exit(f"{argv[0]} printed no first frame:\n{printed.decode(errors='replace')}")
    if frame.group(3) not in (None, b"0"):
        sys.exit(f"{argv[0]}: the first screen stood at x={frame.group(3).decode()} in the first"
                 " frame, not in place")
    return (int(frame.group(1)) - start) / 1e6, usage.ru_maxrss / 1024


def fresh_env(home, returning):
    shutil.rmtree(home, ignore_errors=True)
    for sub in ("config/permit-study", "data", "cache", "run"):
        os.makedirs(os.path.join(home, sub))
    os.chmod(os.path.join(home, "run"), 0o700)
    if returning:
        with open(os.path.join(home, "config/permit-study/permit-study.conf"), "w") as f:
            f.write("[General]\nlanguage_selected=en\nlanguage_selected_flag=true\n")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               XDG_CACHE_HOME=home + "/cache", XDG_RUNTIME_DIR=home + "/run",
               PERMIT_QUIT_AFTER_FIRST_FRAME="1", QT_LOGGING_RULES="qt.multimedia*=false")
    return env


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def spread(values):
    return f"min {min(values):.0f}, max {max(values):.0f}"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    print(f"load average before: {load_average()}")
    app = os.path.join(build, "bin", "permit-study")
    empty = os.path.join(build, "bench", "bench_empty_window")
    with tempfile.TemporaryDirectory() as work:
        home = os.path.join(work, "home")
        for label, returning in (("returning learner (main menu)", True),
                                 ("first launch (onboarding)", False)):
            times = {"app": [], "empty": []}
            memory = {"app": [], "empty": []}
            run([empty], fresh_env(home, False))  # warm the caches for both
            run([app], fresh_env(home, returning))
            for _ in range(n):
                for name, binary in (("app", app), ("empty", empty)):
                    elapsed, rss = run([binary], fresh_env(home, returning and name == "app"))
                    times[name].append(elapsed)
                    memory[name].append(rss)
            t = {k: statistics.median(v) for k, v in times.items()}
            m = {k: statistics.median(v) for k, v in memory.items()}
            print(f"{label}, {n} interleaved runs each, medians:")
            print(f"  exec to first frame: app {t['app']:.0f} ms, empty window {t['empty']:.0f} ms,"
                  f" ratio {t['app'] / t['empty']:.2f} (app {spread(times['app'])} ms,"
                  f" empty window {spread(times['empty'])} ms)")
            print(f"  peak resident memory: app {m['app']:.0f} MiB, empty window {m['empty']:.0f}"
                  f" MiB, ratio {m['app'] / m['empty']:.2f}")
    print(f"load average after: {load_average()}")


if __name__ == "__main__":
    main()
